/*
 * Puts the texts of kServerTexts into the places where a server's words reach the player: the
 * server description, the notice of a closed server and the refusal of a gift code. For the first
 * two the description has to be set before the client starts, while the third needs a logged-in
 * player. Each test then measures the text against its panel and saves a screen per text.
 */
#include <nlohmann/json.hpp>

#include "modules/master/Protocol.h"
#include "support/client/ClientTest.h"
#include "support/ui/ServerTexts.h"
#include "ui/TipsUI.h"

namespace moonharbor::test {
namespace {

class ServerTextsTest : public ClientTest {
protected:
    // Waits until the dialog is on screen before looking it up, because it need not be there right
    // after the call that causes it.
    TipsUI& awaitDialog(std::string_view name) {
        waitUntil([name] { return shown<TipsUI>(name) != nullptr; });
        return find<TipsUI>(name);
    }
};

TEST_F(ServerTextsTest, TheDescriptorsNoticesLieInsideTheirDialogAndAMessageIsConfirmed) {
    for (const auto& [name, text] : kServerTexts) {
        const std::string json = nlohmann::json(text).dump();
        // The flag says whether the notice ends the start: a plain msg has a confirm button that
        // leads on to the login scene, while the other two leave no button to go on with.
        for (const auto& [member, stops] : {std::pair{R"("msg": )", false},
                                            {R"("warnMsg": )", true},
                                            {R"("isForce": 0, "clientDesc": )", true}}) {
            describeServer(member + json);
            start();
            TipsUI& dialog = awaitDialog("Tips");
            expectFitted(dialog, "tipBg", kTipsPanelBand, dialog.txtneirong, name + " in " + member);
            if (stops) {
                EXPECT_FALSE(dialog.confirm.isVisible());
                saveScreen("LogoStopped" + name);
            } else {
                saveScreen("LogoMessage" + name);
                tap(dialog.confirm);
                waitForScene("login");
            }
        }
    }
}

TEST_F(ServerTextsTest, AClosedServersNoticeLiesInsideItsPanelUnderItsTitle) {
    for (const auto& [name, text] : kServerTexts) {
        describeServer(R"("isOpen": 0, "openMsg": )" + nlohmann::json(text).dump());
        startToLogin();
        const auto& notice = find("LoginTip.commonPop");
        const Rect panel = boxOf(notice.child<DisplayObject>("tipBg"));
        // The strip that the title takes from the panel: from the panel's top edge down to the
        // title's lower edge. The notice has to stay below it.
        const float title = panel.top() - boxOf(notice.child<DisplayObject>("title")).y;
        expectFitted(notice, "tipBg", title, notice.child<Label>("tipTxt"), name);
        saveScreen("LoginTip" + name);
    }
}

TEST_F(ServerTextsTest, AGiftCodesRefusalLiesInsideItsDialogAndIsConfirmed) {
    logIn();
    for (const auto& [name, text] : kServerTexts) {
        send(GCGiftCode{2, text});
        TipsUI& dialog = awaitDialog("TopTips");
        expectFitted(dialog, "tipBg", kTipsPanelBand, dialog.txtneirong, name);
        saveScreen("GiftCode" + name);
        tap(dialog.confirm);
        EXPECT_FALSE(shown("TopTips")) << name;
    }
}

}  // namespace
}  // namespace moonharbor::test
