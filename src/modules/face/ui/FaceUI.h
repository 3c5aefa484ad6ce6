// The avatar editor. The rules of dressing are FaceDresser's; this screen passes the player's touches on,
// shows the result, and saves, pays and leaves.
#pragma once

#include <optional>

#include "core/base/BaseSceneUI.h"
#include "core/ui/Label.h"
#include "modules/face/Face.h"
#include "modules/face/FaceDresser.h"
#include "modules/face/FaceScreen.h"
#include "modules/face/ui/FaceCatalogueView.h"
#include "modules/face/ui/FacePreview.h"
#include "modules/recharge/BalanceScreen.h"

namespace moonharbor {

class FaceUI : public BaseSceneUI, public FaceScreen, public ShopHost {
public:
    FaceUI();

    /// Starts editing the own look, or asks for it. A look that arrives again replaces the one being edited.
    void showFace() override;
    void showBuySuccess() override;

    void buildMoneyInfo() override;
    void showRecharge(Currency currency) override;

    /// Pays for what the open checkout has ticked; nothing without one.
    void goBuy() override;

    void changeColorX(FacePart part, const PaletteColor& colour);

    /// Drops what is not saved and returns to the lobby.
    void goBack();

    /// Claims touches of several fingers and ignores them.
    void openTouches();

    /// A game can also take the player away from the editor; what is not saved is dropped all the same.
    void clear() override;

private:
    void initUI() override;
    void initUIEvent() override;

    void onPageShown(FacePart part);
    void onCellTapped(const FaceItemUI& cell);
    void onMove(const TouchRecord& touch);
    void onChangeColor();
    void onRecharge() { showRecharge(Currency::Diamonds); }
    void onRechargeBySi() { showRecharge(Currency::Silver); }
    void onSave();
    void onBack();
    void onFrame();

    void doSaveInfo();
    void dropEdits();
    void setNeedSave(bool needed);
    void showChangedLook();
    void showCells();
    void showOperationArea();
    void showCart();

    /// For the selected part.
    FaceDresser::Tools tools() const;
    // NOLINTBEGIN(bugprone-unchecked-optional-access): every edit comes from the catalogue, which shows
    // only once the own look is known
    FaceDresser& dresser() { return *dresser_; }
    const FaceDresser& dresser() const { return *dresser_; }
    // NOLINTEND(bugprone-unchecked-optional-access)

    Face& face_ = Face::getInstance();
    FaceSex sex_;
    FaceCatalogue catalogue_{sex_};
    DisplayObject& header_ = child<DisplayObject>("header");
    FacePreview preview_{*this, header_};
    FaceCatalogueView catalogueView_;

    std::optional<FaceDresser> dresser_;  // once the own look is known
    std::optional<Vec2> startP_;          // where the present touch on the preview began
    bool isNeedSave_ = false;
};

}  // namespace moonharbor
