// The resource updater's progress screen. Clearing it abandons the update.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string_view>

#include "core/base/Control.h"
#include "core/ui/Label.h"
#include "core/ui/Progress.h"

namespace moonharbor {

// Joins a label, a spinner and a bar into one screen, and announces the end of the update on a
// channel of its own. The updater's two records are only declared, which is enough for taking them
// by reference. The fields at the end carry the download from one report to the next: one pair
// serves the average speed, the other the current one.
struct UpdateCheck;
struct UpdateProgress;

struct UpdateEndedRecord {
    bool needUp = false;  ///< new files were installed
};

class LoadingBarUI : public Control {
public:
    static constexpr Channel<UpdateEndedRecord> UpdateEnded{"updateEnded"};

    LoadingBarUI();

    void startUpdate();
    void setBarString(std::string_view text);
    void setPercent(float percent);

    // Counts a megabyte as 1,048,576 bytes, so 1,572,864 give 1.5.
    static double b2MB(std::int64_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

    void addStage() override { setWinCenter(); }
    void onWindowResized() override { setWinCenter(); }
    void clear() override;

private:
    void init() override;
    void checkNeedUpdate(const UpdateCheck& check);
    void onLoad(const UpdateProgress& progress);
    void showProgress(std::int64_t received);
    void finish(std::string_view text, bool needUp);

    // Looked up while the object is being built, so the base constructor must already have
    // provided the child.
    Progress& loadingBar_ = child<Progress>("loadingBar");
    std::shared_ptr<Label> loadLabel_;
    engine::NodePtr flower_;

    std::int64_t totalSize_ = 0;
    std::time_t startTime_ = 0;
    std::int64_t lastSize_ = 0;
    std::time_t lastTime_ = 0;
    std::int64_t speed_ = 0;  ///< bytes received between the last two samples
};

}  // namespace moonharbor
