/*
 * Gives the shop and offer popup code one shared spelling for each label's text id.
 */
#pragma once
// The text ids of the shop's and the offer popups' own labels.

namespace game::ShopTexts {

// Being inline, these arrays can be defined in a header that several sources include without
// clashing at link time.
inline constexpr char TAB_PREMIUM[] = "SID_SHOP_TAB_PREMIUM";
inline constexpr char TAB_FREE[] = "SID_SHOP_TAB_FREE";
inline constexpr char TAB_WEEKLY[] = "SID_SHOP_TAB_WEEKLY";
inline constexpr char SECTION_GEMS[] = "SID_SHOP_SECTION_GEMS";
inline constexpr char SECTION_BOXES[] = "SID_SHOP_SECTION_BOXES";
inline constexpr char SECTION_DAILY[] = "SID_SHOP_SECTION_DAILY";
inline constexpr char SECTION_CURRENCY[] = "SID_SHOP_SECTION_CURRENCY";
inline constexpr char SECTION_KEYS[] = "SID_SHOP_SECTION_KEYS";
// The weekly chain needs two headings, because its ad days and free days are shown apart.
inline constexpr char SECTION_WEEKLY_ADS[] = "SID_SHOP_SECTION_WEEKLY_ADS";
inline constexpr char SECTION_WEEKLY_FREE[] = "SID_SHOP_SECTION_WEEKLY_FREE";
inline constexpr char FIRST_PURCHASE_BONUS[] = "SID_SHOP_FIRST_PURCHASE_BONUS";
inline constexpr char OFFER_BOXES_TITLE[] = "SID_OFFER_BOXES_TITLE";
inline constexpr char OFFER_WEEKLY_TITLE[] = "SID_OFFER_WEEKLY_TITLE";
inline constexpr char OFFER_FORGE_TITLE[] = "SID_OFFER_FORGE_TITLE";

}  // namespace game::ShopTexts
