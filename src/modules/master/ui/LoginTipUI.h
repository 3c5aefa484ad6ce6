// The notice over the login screen of a closed server. Its buttons are hidden, so it stays for good.
#pragma once

#include "core/base/BaseSceneUI.h"

namespace moonharbor {

class LoginTipUI : public BaseSceneUI {
public:
    LoginTipUI();

    static LoginTipUI& show(Control& parent);

private:
    void initUI() override;
    void initUIEvent() override;

    static void onOK();
    void onClose();
};

}  // namespace moonharbor
