#pragma once
// The offer popups of the main screen and the controller that opens them: the ads-free, VIP,
// raid and AFK bundle offers, the boxes, the weekly chain and the forge offer, each a dimmed
// full-screen popup with a window that scales in and out.
//
// Rules: register the shop's templates first (the boxes and weekly popups are made of shop
// entries); the popups start hidden.

namespace engine {
class SceneObject;
}

namespace game {

class UIMainOfferPopupsController;

namespace OfferTemplates {
// A view of one item of the forge offer: its icon and level.
inline constexpr char FORGE_ITEM_VIEW[] = "Assets/_Orvane/Prefabs/UI/Offers/ForgeOfferItem.prefab";
// The product id of the forge offer.
inline constexpr char FORGE_OFFER_SKU[] = "velmora.forge_offer";

void Register();
}  // namespace OfferTemplates

// Builds every offer popup under a_parent (the main screen's safe area) with the controller
// on an object of its own, and returns the controller.
UIMainOfferPopupsController* BuildOfferPopups(engine::SceneObject& a_parent);

}  // namespace game
