#pragma once
// IShopEntryBundleView: what the idle-drop window needs of the shop's bundle offer that it
// embeds: to be begun with one shop entry. The shop's bundle entry view implements it; while
// none is set the window shows no offer.

namespace game {

struct ShopEntryData;

class IShopEntryBundleView {
 public:
  virtual ~IShopEntryBundleView() = default;
  // Shows the offer of a_entry (a copy the view may keep).
  virtual void BeginPlay(const ShopEntryData& a_entry) = 0;
};

}  // namespace game
