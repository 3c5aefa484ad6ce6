// The login screen. Phones offer WeChat, and iOS a quick login while the server is not online; desktops
// also offer a typed account and the server list. It shows nothing while a handshake runs.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/base/BaseSceneUI.h"
#include "core/ui/Button.h"
#include "core/ui/Label.h"
#include "core/ui/List.h"
#include "engine/input/EditBoxNode.h"
#include "platform/ServerEntry.h"

namespace moonharbor {

struct SdkResult;

class MasterLoginUI : public BaseSceneUI {
public:
    MasterLoginUI();

    /// Arranges and wires the screen for the device; the scene calls it once the screen is added.
    void start();

    /// Without an entry, the one that start-up would choose. Returns the entry chosen.
    const ServerEntry& setSvr(std::optional<ServerEntry> svr = {});

    // No control of this build leads to the operations below. They are the login paths of a build that
    // checks for new resources before it logs in (checkVersion, with a fresh server list while the chosen
    // server is down), and of a store channel's build, which takes the platform account from the channel's
    // own login (onSDKLogin; onReset logs out of it again).

    /// Fetches the server list anew, asking the player before each retry.
    void requestServerList();

    /// Runs the resource updater for the chosen server, and logs in if nothing needed updating.
    void checkVersion();

    /// Takes the platform account from the store channel's user SDK.
    void onSDKLogin();
    void onReset();

private:
    void initUI() override;
    void arrangeForPhone();
    void buildEditBox();
    void fillServerList();

    void onEditInput(engine::EditEvent event);
    void onShowServer();
    void onLogin();
    void doLogin();
    void onSDKLoginResult(const SdkResult& result);
    void setLoginStatus(std::string pAccount);
    void showAccount(const std::string& account);

    Button& weixin_ = child<Button>("weixin");
    Button& login_ = child<Button>("oldLogin.login");
    Label& account_ = child<Label>("oldLogin.account.account");
    Label& server_ = child<Label>("oldLogin.server.server");
    List& serverList_ = child<List>("oldLogin.serverList");

    std::shared_ptr<engine::EditBoxNode> editBox_;
    std::string lastChatTxt_;  ///< what the edit box held when editing last ended
    std::optional<ServerEntry> svr_;
};

}  // namespace moonharbor
