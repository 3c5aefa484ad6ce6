// A host for the chat, friends and settings: it registers their messages and has a main screen with the
// button bar and the chat panel.
#pragma once

#include "core/net/Network.h"
#include "core/utils/Widgets.h"
#include "engine/scene/Director.h"
#include "legacy/chat/ChatUI.h"
#include "legacy/ports/Dot.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::test {

class SocialTest : public LegacyTest {
protected:
    SocialTest() { game.registerProtos(); }

    legacy::ChatUI& showMainScreen() {
        auto& root = showEmptyScene();
        auto& bar = root.addChild(Common::createControl("mainBtn2", 200, 100));
        for (const char* button : {"chat", "friend"}) {
            bar.addChild(Common::createControl(button, 100, 100));
        }
        return root.addChild(make<legacy::ChatUI>());
    }

    static bool hasDot(std::string_view path) { return legacy::Dot::isPainted(find(path)); }

    static engine::EditBoxNode& boxIn(std::string_view path) { return boxOf(find(path)); }

    static engine::EditBoxNode& boxOf(const Control& parent) {
        for (const auto& node : parent.node().getChildren()) {
            if (auto* box = dynamic_cast<engine::EditBoxNode*>(node.get())) return *box;
        }
        fail("no edit box in " + parent.name);
    }

    /// Touches the control's edit box, and types over what it holds.
    void typeIn(std::string_view path, const std::string& text) {
        auto& box = boxIn(path);
        tap(box.convertToWorldSpace({20, box.getContentSize().height / 2}));
        box.setText({});
        type(text);
    }

    std::string lastToast() const { return toasts().empty() ? "" : toasts().back(); }

    /// The numbers of the messages, heartbeats aside, sent since the last call.
    std::vector<int> sent() {
        auto numbers = peer.numbers();
        std::erase(numbers, PacketID::CG_HEARTBEAT);
        peer.clear();
        return numbers;
    }
};

}  // namespace moonharbor::test
