#pragma once
// The shop's templates by address (entries of each kind, the reward row) and the builder of
// the shop panel that goes into the main menu's SHOP panel.
//
// Rules: register the templates once the runtime exists, before the panel or the offer
// popups are built.

namespace engine {
class SceneObject;
}

namespace game {

class UIShop;

namespace ShopTemplates {
inline constexpr char REWARD_ROW[] = "Assets/_Orvane/Prefabs/UI/Shop/UIShopReward.prefab";
inline constexpr char ENTRY[] = "Assets/_Orvane/Prefabs/UI/Shop/UIShopEntry.prefab";
inline constexpr char ENTRY_BUNDLE[] = "Assets/_Orvane/Prefabs/UI/Shop/UIShopEntryBundle.prefab";
inline constexpr char ENTRY_DAILY_FREE[] = "Assets/_Orvane/Prefabs/UI/Shop/UIShopEntryBundleFree.prefab";
inline constexpr char ENTRY_WEEKLY[] = "Assets/_Orvane/Prefabs/UI/Shop/UIShopEntryBundleWeekly.prefab";
inline constexpr char ENTRY_AD_CAPS[] = "Assets/_Orvane/Prefabs/UI/Shop/UIShopEntry_AdCaps.prefab";

void Register();
}  // namespace ShopTemplates

// Builds the shop into a_content (the SHOP menu panel's content area) and returns it.
UIShop* BuildShopPanel(engine::SceneObject& a_content);

}  // namespace game
