/*
 * Drives the shared shop window through a small subclass that supplies a balance and records what
 * the window asks of it. Tests open it with ten fixed wares, tap cells and buttons by name, and
 * then compare the texts shown with the recorded purchases, queries and refreshes.
 */
#include "core/ui/List.h"
#include "core/utils/Calendar.h"
#include "legacy/config/ItemConfig.h"
#include "legacy/ui/CommonGrid.h"
#include "legacy/ui/CommonShopUI.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::test {
namespace {

using namespace legacy;
using ::testing::ElementsAre;

class ArenaShop : public CommonShopUI {
public:
    // Left empty by most tests, which can then open the panel of a ware at any price.
    std::optional<int> balance;
    std::vector<int> bought;
    int queries = 0;
    int refreshes = 0;

private:
    void init() override {
        CommonShopUI::init();
        setTitle("arena");
    }

    std::optional<int> getOwnMoney() const override { return balance; }
    void setShopItemCoin(DisplayObject& picture, int) override { CommonGrid::setCoinIcon(picture, "arena"); }
    void onBuy(int shopId) override { bought.push_back(shopId); }
    void refreshQuery() override { ++queries; }
    void onRefresh() override { ++refreshes; }
};

class CommonShopTest : public LegacyTest {
protected:
    CommonShopTest() { showEmptyScene(); }

    // Ten wares make lines of four, four and two. The fourth value of a row is its price, the one
    // that a balance is held against.
    ArenaShop& openShop() {
        auto& shop = open<ArenaShop>();
        shop.refreshShopData({{11, 1001, 5, 80},
                              {12, 1002, 1, 600},
                              {13, 2008, 3, 450, 1},
                              {14, ItemConfig::kSkillRage, 20, 120},
                              {15, 1007, 1, 1500},
                              {16, 1008, 2, 300},
                              {17, 2010, 5, 750},
                              {18, 1010, 1, 980},
                              {19, 1005, 4, 260},
                              {20, 4001, 1, 200}});
        return shop;
    }

    // Lines and columns count from 1, so cell(2, 1) is ware (2 - 1) * 4 + 1 = 5, and cell(3, 2) is
    // the tenth and last.
    static Control& cell(int line, int column) {
        return find<List>("shopList").getItem(line, "grid" + std::to_string(column));
    }

    void choose(int line, int column) {
        tap(cell(line, column));
        settle();
    }
};

TEST_F(CommonShopTest, LaysWaresOutFourToALine) {
    auto& shop = openShop();
    step(1);
    saveScreen("CommonShop");
    EXPECT_TRUE(shown("bg.arena"));
    EXPECT_FALSE(shown("bg.guild"));
    EXPECT_EQ(cell(2, 1).child<Label>("txtname").getString(), "沉船宝箱");
    EXPECT_TRUE(cell(3, 2).isVisible());
    EXPECT_FALSE(cell(3, 3).isVisible());

    // The count rounds up: five wares need a second line, while eight fill two and must not add an
    // empty third.
    for (const auto& [wares, lines] : {std::pair{0, 0}, {5, 2}, {8, 2}}) {
        shop.refreshShopData(std::vector<ShopRow>(wares, {.id = 1, .itemId = 424242}));
        EXPECT_EQ(find<List>("shopList").getItemCount(), lines);
    }
    tap("shuaxin");
    EXPECT_EQ(shop.refreshes, 1);
    tap("back");
    EXPECT_FALSE(shown("CommonShop"));
}

TEST_F(CommonShopTest, BuysTheWareThatThePanelShowsOnce) {
    auto& shop = openShop();
    choose(1, 1);
    EXPECT_EQ(textOf("uprice.tabsz"), "12");
    // Compared again after another ware is chosen, so that a panel which shifts this text further
    // at each opening is caught.
    const float extraY = find<Label>("txtsm").getPositionY();
    step(1);
    saveScreen("CommonShopPanel");
    tap(Vec2{540, 100});
    settle();

    choose(1, 4);
    EXPECT_EQ(textOf("uprice.tabsz"), "40");
    EXPECT_EQ(textOf("dprice.tabsz"), "120");
    EXPECT_EQ(find<Label>("txtsm").getPositionY(), extraY);
    // Nothing settles between the two taps, so the second comes before the panel has had time to
    // go, and must not buy again.
    tap("buy");
    tap("buy");
    settle();
    EXPECT_THAT(shop.bought, ElementsAre(14));
    EXPECT_FALSE(shown("shoptips"));
}

TEST_F(CommonShopTest, RefusesWhatIsSoldOrTooDear) {
    auto& shop = openShop();
    // One short of the first ware's price of 80; the exact price is enough further down.
    shop.balance = 79;
    shop.setShopItemBuyState(12);
    // No ware has this id, and the call must leave the others as they are.
    shop.setShopItemBuyState(99);
    EXPECT_TRUE(cell(1, 2).child<DisplayObject>("shouxinicon").isVisible());
    for (const int column : {1, 2, 3}) {
        tap(cell(1, column));
    }
    EXPECT_THAT(toasts(), ElementsAre("积分不足", "已经购买过"));
    EXPECT_FALSE(shown("shoptips"));

    shop.balance = 80;
    choose(1, 1);
    EXPECT_TRUE(shown("shoptips"));
}

TEST_F(CommonShopTest, AnUnknownItemHasNeitherPictureNorText) {
    auto& shop = openShop();
    // A known ware fills the panel first, so that texts or a picture left over from it would show
    // up below.
    choose(1, 1);
    tap("buy");
    settle();
    shop.refreshShopData({{.id = 1, .itemId = 424242}});
    choose(1, 1);
    EXPECT_EQ(textOf("shoptips.txtname"), "");
    EXPECT_EQ(textOf("txtDesc"), "");
    EXPECT_FALSE(shown("shoptips.grid"));
}

TEST_F(CommonShopTest, CountsDownToMidnightAndAsksOnce) {
    // Five seconds before the day ends. After 0.3 and 3 seconds more than one second is left, so
    // no query is due; the next 3 pass midnight, where the text stays at zero and one query goes
    // out.
    setWallTime(static_cast<double>(Common::GetTodayTime(24) - 5));
    auto& shop = openShop();
    EXPECT_EQ(textOf("txtsj"), "");
    choose(1, 1);
    step(0.3);
    EXPECT_EQ(textOf("txtsj"), "00:00:04后自动刷新");
    step(3);
    EXPECT_EQ(shop.queries, 0);
    step(3);
    EXPECT_EQ(textOf("txtsj"), "00:00:00后自动刷新");
    EXPECT_EQ(shop.queries, 1);
}

TEST_F(CommonShopTest, RepliesAfterTheShopHasClosedChangeNothing) {
    // Shared ownership keeps the shop alive after it closes, so that the late replies reach a real
    // object.
    const auto shop = share(openShop());
    tap("back");
    shop->setShopItemBuyState(11);
    shop->refreshShopData({{21, 1001, 5, 80}});
    EXPECT_FALSE(shown("shopList"));
}

}  // namespace
}  // namespace moonharbor::test
