/*
 * Fills the invitation page from two sources as it is set up: Master gives the id and the number
 * of invited players, and the settings give the two contacts. The back button takes the page off
 * its parent.
 */
#include "modules/master/ui/MyInvite.h"

#include <fmt/core.h>

#include "core/ui/Controls.h"
#include "modules/master/Master.h"
#include "modules/master/ui/Backdrop.h"
#include "platform/Config.h"

namespace moonharbor {
namespace {

constexpr float kBackTouchMargin = 80;

// Keeps the label's layout text as a prefix, so a second call on the same label adds to the first.
void append(Label& label, const std::string& text) {
    label.setString(label.getString() + text);
}

}  // namespace

MyInvite::MyInvite() : Control("res/master/MyInviteSkin", {"res/master/MyInvite-0.plist"}) {}

void MyInvite::init() {
    fadeOrnaments(*this, "bg", 5);
    auto& back = child<Button>("top.back");
    back.adjustTouchBox(kBackTouchMargin);
    back.addEventListener(Event::Released, &MyInvite::removeFromParent, this);

    const Master& master = Master::getInstance();
    child<Label>("top.identifier").setString(fmt::format("我的邀请(ID: {})", master.getIdentifier()));
    child<Label>("top.invite.inviteCnt").setString(fmt::format("{}位", master.getInviteCnt()));
    // The server reports neither paying friends nor rewards, so those rows keep the layout's zeros.
    child("top.reward").setVisible(false);

    const Settings& settings = Config::getInstance().settings;
    // An empty setting leaves just the layout's text in its label.
    append(child<Label>("tips2"), settings.customerService);
    append(child<Label>("tips3"), settings.playersGroup);
}

}  // namespace moonharbor
