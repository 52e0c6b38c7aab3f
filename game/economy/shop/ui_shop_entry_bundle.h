#pragma once
// UIShopEntryBundle: a shop entry whose first reward is a bundle item ("INAPP"/"ADS_FREE",
// "VIP", "RAID" or "AFK"): it adds the bundle's title picture, its description and, for an
// owned timed bundle, the days left. An owned timed bundle stays buyable (its end moves 30
// days further); an owned ads-free bundle hides its cost and answers clicks with a message.
// The daily free and weekly entries build on it. As IShopEntryBundleView it is the offer
// that the idle-drop window embeds and begins each time it opens.

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/economy/shop/ui_shop_entry.h"
#include "game/progression/idle/ui/shop_entry_bundle_view.h"

namespace game {

class UIShopEntryBundle : public UIShopEntry, public IShopEntryBundleView {
 public:
  // Positions of m_titleTextImages.
  enum ETitle : int { TITLE_ADS_FREE = 0, TITLE_VIP = 1, TITLE_RAID = 2 };

  engine::Ref<engine::Label> m_description;
  engine::Ref<engine::SceneObject> m_activeADSFREEText;  // shown while ads-free is owned
  engine::Ref<engine::Label> m_remainedDaysText;         // its parent object is the days block
  engine::Ref<engine::Image> m_titleTextImage;
  std::vector<engine::SpritePtr> m_titleTextImages;

  void BeginPlay(const ShopEntryData* a_data) override;
  // Begun again with the entry it shows, it only redraws, so its reward rows are not made
  // twice; another entry replaces the rows of the one before.
  void BeginPlay(const ShopEntryData& a_entry) override;
  void Refresh() override;
  void RefreshTitleTextImage();
  void AdsFreeRefresh(bool a_owned);
  void InAppDurationRefresh(bool a_owned, std::string_view a_bundleId);

  // Whole days left of an owned timed bundle; 0 for "" and "ADS_FREE".
  static std::int32_t RemainedInAppDays(std::string_view a_bundleId);

 protected:
  void OnButtonClick() override;
  void OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t a_delta, bool a_new) override;

  const Ferrule::Item* FirstReward() const;
};

}  // namespace game
