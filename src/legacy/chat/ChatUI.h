// The chat panel, which slides in from the left edge: channel tabs, the lines, the input line and the card
// of a line's sender. Its host keeps it as the child "Chat" of the scene's root screen.
#pragma once

#include "core/ui/Controls.h"
#include "legacy/chat/ChatInput.h"
#include "legacy/chat/ChatLogic.h"

namespace moonharbor::legacy {

class ChatUI : public Control {
public:
    using ChatType = ChatDefine::ChatType;

    ChatUI();

    /// The private partner of every panel; an open one shows it from its next onChat().
    static void setTarget(std::string account, std::string name);

    void doShow();
    void doHide();

    /// Shows a line that has just arrived, or marks its channel's tab.
    void addChat(const ChatItem& line);
    /// Refills the list from a channel's history, one line a frame.
    void refresh(ChatType type);
    /// Switches to the private channel.
    void onChat();
    void showPrivate();

    /// The panel is hidden each time it is attached or raised.
    void addStage() override;

private:
    void init() override;
    void initTabs();
    void initCard();

    /// The window's left edge, which is the host's only in a window of the design's width.
    float shownX() const;
    float hiddenX() const { return shownX() - open_.getPositionX(); }
    void slideTo(float x, void (ChatUI::*arrived)());
    void onShown();
    void onHidden();
    void onHandleTouch(const TouchRecord& record, bool opens);

    /// Null for a channel without a tab.
    RadioButton* tabOf(ChatType type) const;
    /// Of a channel of kTabs, which initTabs gives every one of them.
    RadioButton& tab(ChatType type) const;
    void onTabChanged(const SelectionRecord& record);
    void onMasterRefresh();

    void onFrame();
    void addRow(const ChatItem& line);
    void addNewRow(const ChatItem& line);
    void adoptAsTarget(const ChatItem& line);

    void onSend();

    void openCard(const ChatItem& line);
    void closeCard();
    void onSendFlower();

    List& list_ = child<List>("chatList");
    Control& tabs_ = child("channel");
    Control& open_ = child("open");
    Control& close_ = child("close");
    Control& card_ = child("detail");
    ChatInput input_{*this};
    SkinPtr rowSkin_ = shareSkin(list_.getItemSkin());

    ChatType channel_ = ChatDefine::TYPE_WORLD;
    bool dragging_ = false;

    bool refilling_ = false;
    ChatLines history_;   // what the refill has still to show
    ChatLines arrivals_;  // came during the refill, and follow it
};

}  // namespace moonharbor::legacy
