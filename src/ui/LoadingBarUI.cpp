/*
 * Shows how the resource update goes. startUpdate() subscribes to the download manager;
 * checkNeedUpdate() turns the results of the check into text or an end, and onLoad() turns
 * download reports into the bar and the speed. The end is told through UpdateEnded, with needUp
 * true only after an installation. When a new game package is needed, UpdateEnded is not sent: a
 * dialog asks for it, and confirming restarts the game.
 */
#include "ui/LoadingBarUI.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/base/Stage.h"
#include "core/managers/AsyncDownloadManager.h"
#include "core/utils/Decorations.h"
#include "engine/base/WallClock.h"
#include "platform/Config.h"
#include "ui/TipsUI.h"

namespace moonharbor {

namespace {

constexpr float kTextSize = 20;
constexpr float kSpinnerGap = 20;
constexpr float kLightFromPercent = 97;
constexpr double kKilobyte = 1024;
constexpr std::string_view kFailedText = "网络异常";

std::time_t now() {
    return WallClock::getInstance().now();
}

}  // namespace

LoadingBarUI::LoadingBarUI() : Control("res/common/LoadingbarSkin", {"res/common/Loadingbar.plist"}) {}

void LoadingBarUI::init() {
    const Vec2 center = child<DisplayObject>("loadLabelBg").getBoundingBox().center();
    loadLabel_ = make<Label>(labelSkin("loadLabel", "", kTextSize));
    loadLabel_->setAnchorPoint(0.5, 0.5);
    addChild(loadLabel_).setPosition(center);

    flower_ = Common::getRotateFlower();
    flower_->setPosition(center);
    node().addChild(flower_);
    setPercent(0);
}

void LoadingBarUI::clear() {
    AsyncDownloadManager::getInstance().destroyInstance();
    Control::clear();
}

void LoadingBarUI::startUpdate() {
    lastSize_ = speed_ = 0;
    lastTime_ = now();
    setBarString("正在检查更新...");
    // With the check switched off, the update ends at once and needUp keeps its default, false.
    if (!Config::getInstance().CheckVersion) return dispatchEvent(UpdateEnded, {});

    auto& updater = AsyncDownloadManager::getInstance();
    // Taken off first, so that calling startUpdate() again does not register them twice. Both are
    // in place before start(), so no early event is missed.
    updater.removeEventListener(AsyncDownloadManager::NeedUpdate, &LoadingBarUI::checkNeedUpdate);
    updater.removeEventListener(AsyncDownloadManager::OnLoad, &LoadingBarUI::onLoad);
    updater.addEventListener(AsyncDownloadManager::NeedUpdate, &LoadingBarUI::checkNeedUpdate, this);
    updater.addEventListener(AsyncDownloadManager::OnLoad, &LoadingBarUI::onLoad, this);
    updater.start();
}

void LoadingBarUI::setBarString(std::string_view text) {
    loadLabel_->setString(text);
    // The label is centred on its position, so its left edge moves with the length of the text.
    // The spinner is placed beside the new edge, which is why this follows setString().
    flower_->setPosition({loadLabel_->getBoundingBox().x - kSpinnerGap, loadLabel_->getPositionY()});
}

void LoadingBarUI::setPercent(float percent) {
    child<DisplayObject>("loadLight").setVisible(percent >= kLightFromPercent);
    loadingBar_.setPercent(percent);
}

void LoadingBarUI::checkNeedUpdate(const UpdateCheck& check) {
    using enum UpdateCheck::Kind;
    using enum UpdateCheck::Status;
    if (check.etype == CheckVersion) setBarString("正在检查版本...");
    if (check.etype == CheckFile) setBarString("正在检查文件列表...");
    if (check.etype != NeedUpdate) return;

    if (check.ret) {
        totalSize_ = check.totalSize;
        // The average speed in onLoad() counts from here, leaving out the time spent checking.
        startTime_ = now();
        setBarString(fmt::format("有新版本需要更新,大小{:.14g}", b2MB(totalSize_)));
    } else if (check.status == needUpCore) {
        setBarString("需要下载最新游戏包");
        TipsUI::showTopTipsOnlyConfirm("请先下载最新游戏包").addEventListener(Event::Confirm, [] {
            Stage::getInstance().hooks.restartGame();
        });
    } else {
        // Any status other than these two failures counts as being up to date. Neither case
        // installed anything, hence false.
        finish(check.status == lostConnect || check.status == error ? kFailedText : "当前已是最新版本",
               false);
    }
}

void LoadingBarUI::onLoad(const UpdateProgress& progress) {
    // A single failed file changes nothing on screen; the outcome is judged at FinishAll.
    if (progress.etype == UpdateProgress::Kind::FailedFile) return;
    if (progress.etype != UpdateProgress::Kind::FinishAll) return showProgress(progress.downloadedSize);
    if (!progress.installed) return finish(kFailedText, false);

    // Counts at least one second, so an update that ends within the second it began does not
    // divide by zero: 3,145,728 bytes then show as 3072.00 kb/s.
    const auto seconds = std::max<std::time_t>(now() - startTime_, 1);
    setPercent(totalSize_ > 0 ? 100 : 0);
    finish(fmt::format("更新完成，平均速度{:.2f} kb/s", totalSize_ / kKilobyte / seconds), true);
}

void LoadingBarUI::showProgress(std::int64_t received) {
    // Takes a new sample only when the clock has moved on, and shows the last speed in between.
    // With samples a second apart, going from 1,048,576 to 1,572,864 bytes gives 524,288, shown as
    // 512.0 kb/s.
    if (now() > lastTime_) {
        speed_ = received - lastSize_;
        lastSize_ = received;
        lastTime_ = now();
    }
    setBarString(fmt::format("正在下载{:.2f}/{:.2f}MB,速度：{:.1f} kb/s", b2MB(received), b2MB(totalSize_),
                             speed_ / kKilobyte));
    // An unknown or empty total leaves the bar at zero instead of dividing by it.
    setPercent(totalSize_ > 0 ? 100.0 * received / totalSize_ : 0);
}

void LoadingBarUI::finish(std::string_view text, bool needUp) {
    setBarString(text);
    dispatchEvent(UpdateEnded, {needUp});
}

}  // namespace moonharbor
