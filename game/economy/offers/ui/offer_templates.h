#pragma once
// The offer popups of the main screen and the controller that opens them: the ads-free, VIP,
// raid and AFK bundle offers, the boxes, the weekly chain and the forge offer, each a dimmed
// full-screen popup with a window that scales in and out.
//
// Rules: register the shop's and the board's templates before the popups are shown (the
// boxes and weekly popups are made of shop entries, the forge offer of cell item views);
// the popups start hidden.

namespace engine {
class SceneObject;
}

namespace game {

class UIMainOfferPopupsController;

namespace OfferTemplates {
// The product id of the forge offer.
inline constexpr char FORGE_OFFER_SKU[] = "velmora.forge_offer";
}  // namespace OfferTemplates

// Builds every offer popup under a_parent (the main screen's safe area) with the controller
// on an object of its own, and returns the controller.
UIMainOfferPopupsController* BuildOfferPopups(engine::SceneObject& a_parent);

}  // namespace game
