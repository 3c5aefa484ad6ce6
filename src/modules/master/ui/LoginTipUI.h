// The notice over the login screen of a closed server. Its buttons are hidden, so it stays for good.
#pragma once

#include <string_view>

#include "core/base/BaseSceneUI.h"

namespace moonharbor {

class LoginTipUI : public BaseSceneUI {
public:
    LoginTipUI();

    static LoginTipUI& show(Control& parent);

private:
    void initUI() override;
    void initUIEvent() override;
    /// The server's, which may be long: the panel grows upward to hold it.
    void showNotice(std::string_view notice);

    static void onOK();
    void onClose();
};

}  // namespace moonharbor
