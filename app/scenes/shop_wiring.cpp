/*
 * Registers the shop templates, then fills the SHOP panel's "Content" child and builds the offer
 * popups into the safe area, each skipped by itself when its place is absent.
 */
#include "app/scenes/shop_wiring.h"

#include "app/scenes/main_screen.h"
#include "framework/ui/ui_popups.h"
#include "game/core/interfaces/interface_ref.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/offers/ui/offer_templates.h"
#include "game/economy/offers/ui_main_offer_popups_controller.h"
#include "game/economy/shop/ui/shop_templates.h"
#include "platform/engine/core/scene_object.h"

namespace app {

void WireShopAndOffers(game::UIMain& a_ui) {
  game::ShopTemplates::Register();
  if (engine::SceneObject* panel = MenuPanel(a_ui, game::EMenuPanelTypes::SHOP)) {
    if (engine::SceneObject* content = panel->FindChild("Content")) game::BuildShopPanel(*content);
  }
  if (engine::SceneObject* safeArea = a_ui.SafeArea()) {
    // The child count below is read after this build, so it includes what was added: with nine
    // children the toasts move to index 8, the last.
    a_ui.m_offers = game::InterfaceRef<game::IOfferPopupsController>(game::BuildOfferPopups(*safeArea));
    // Messages of the entries inside a popup must show above it.
    if (Ferrule::UIPopUps* toasts = a_ui.m_popUps.Get()) toasts->Owner().SetSiblingIndex(safeArea->ChildCount() - 1);
  }
}

}  // namespace app
