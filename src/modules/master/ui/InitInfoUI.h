// The new-player setup: a nickname, a sex and, if the player was invited, the inviter's code. It waits for
// nothing; the main scene replaces it when the server accepts the name.
#pragma once

#include <optional>

#include "core/base/BaseSceneUI.h"
#include "engine/input/EditBoxNode.h"
#include "modules/master/ui/SexPicker.h"

namespace moonharbor {

class InitInfoUI : public BaseSceneUI {
public:
    InitInfoUI();

    /// Shows why the server refused the name.
    void showTip(std::string_view text);

    /// Without a sex, takes the one that the server proposed.
    void setSex(std::optional<MasterDefine::Sex> sex = {});

    /// Fills in a random nickname.
    void onDice();

    void addStage() override { onWindowResized(); }
    void onWindowResized() override;

private:
    void initUI() override;
    void initName();
    void initShare();
    void setName(const std::string& nickname);
    void showName();
    void onNameEdit(engine::EditEvent event);
    void showShare(bool shown);
    void onFinish();

    Label& nameInput_ = child<Label>("roleName.nameInput");
    Label& nameTips_ = child<Label>("roleName.nameTips");
    Control& share_ = child("share");
    std::shared_ptr<engine::EditBoxNode> nameEditBox_;
    std::shared_ptr<engine::EditBoxNode> shareIdEditBox_;
    SexPicker sexPicker_{*this};
};

}  // namespace moonharbor
