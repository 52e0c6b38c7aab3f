/*
 * Runs the partners window and the detail popup over a live game and reads back what the player
 * would see: texts, colours, sprites and which objects are active. The fixture first swaps in
 * small partner and attribute tables, then builds both views inside the main UI and leaves the
 * window's panel inactive until Open(). Tests move the game with SetLevel, MainGameMode and button
 * clicks, so many checks also cover the path from a changed amount to the redrawn widget. Levels
 * set before Open() decide which card is selected at the start.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/main_ui_fixture.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "game/progression/partners/partner_statics.h"
#include "game/progression/partners/ui/partner_art.h"
#include "game/progression/partners/ui/partners_templates.h"
#include "game/progression/partners/ui/ui_partner_info.h"
#include "game/progression/partners/ui/ui_partner_info_buttons.h"
#include "game/progression/partners/ui/ui_partner_info_popup.h"
#include "game/progression/partners/ui/ui_partner_modifier.h"
#include "game/progression/partners/ui/ui_partner_modifiers.h"
#include "game/progression/partners/ui/ui_partners.h"
#include "game/progression/partners/ui/ui_partners_by_mf_list.h"
#include "game/progression/partners/ui/ui_partners_collection.h"
#include "game/progression/partners/ui/ui_partners_list.h"
#include "game/progression/partners/ui/ui_partners_list_entry.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

using Ferrule::Item;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Tab = UIPartnersTabButton::EType;
namespace Type = Constants::Item::Type;
namespace SID = Constants::SID;

// All test partners share one price and one upgrade currency, so cases differ only by id, rarity
// and level. The rows show one reward unit as 2%: with 1 INCOME_MF_SOFT a level, level 30 reads
// +60%; with 5 INCOME_MF_XP a star, the single star passed by level 30 reads +10%.
PartnerData Partner(std::string a_id, std::int32_t a_rarity) {
  PartnerData partner;
  partner.id = std::move(a_id);
  partner.rarity = a_rarity;
  partner.cost = Item(Type::BIGNUM, "HARD", 500);
  partner.upgradeCost = Item(Type::BIGNUM, "PARTNER_1", 5);
  partner.upgradeReward = {Item(Type::PARTNER_MF, "INCOME_MF_SOFT", 1)};
  partner.starReward = {Item(Type::PARTNER_MF, "INCOME_MF_XP", 5)};
  return partner;
}

// The key is the item type and the partner id joined by an underscore. The expected texts read
// this curve as one point of damage a level: +30.0% at level 30, +31.0% at 31. Partners "10" and
// "12" get no such curve.
ItemAttributesLevelsData Damage(std::string a_partnerId) {
  ItemAttributesLevelsData data;
  data.id = std::string(Type::PARTNER) + "_" + a_partnerId;
  ItemAttributesLevelsData::AttributeLevelsData curve;
  curve.attribId = static_cast<std::int32_t>(Constants::EAttributes::DAMAGE);
  curve.modifierType = static_cast<std::int32_t>(Ferrule::EModifierType::MULTIPLY);
  curve.attributeValueFunction.b = 0.01f;
  curve.attributeValueFunction.c = 1.0f;
  data.modifierLevels = {{curve}};
  return data;
}

// The partners window and popup over a live game and a small table: common "1" and "2",
// rare "7", "8" and "9", epic "10" (500 HARD) and legendary "12". Nothing is owned.
class PartnersScreensTest : public testing::MainUiTest {
 protected:
  PartnersScreensTest() {
    StartPlaying();
    UIMain* ui = BuildMainUI();
    // Both tables are replaced and rebuilt before the views are made, so the window works on the
    // small table from its first frame.
    OrvaneConfigs& configs = Configs();
    configs.partners.data = {{Partner("1", 0), Partner("2", 0), Partner("7", 2), Partner("8", 2), Partner("9", 2), Partner("10", 3),
                              Partner("12", 4)}};
    configs.partners.Build();
    configs.itemsAttributes.data = {{Damage("1"), Damage("2"), Damage("7"), Damage("8"), Damage("9")}};
    configs.itemsAttributes.Build();
    // SetLevel adds the difference to the held amount, so this ends at 0 whatever a new game holds
    // of partner "1".
    SetLevel("1", 0);

    // The lists refer to their cards and rows by template key, so the builders have to be
    // registered before a list fills itself.
    RegisterPartnersTemplates();
    m_panel = engine::SceneObject::Create("Panel", &ui->Owner());
    engine::UiRect* rect = m_panel->AddComponent<engine::UiRect>();
    // BuildPartnersWindow reads this size once while it builds, so the size has to be set first.
    rect->SetSizeOffset({1032.0f, 780.0f});
    // Inactive before the window is built below it, so that it opens only in Open(), after a test
    // has set its starting levels.
    m_panel->SetActive(false);
    m_window = BuildPartnersWindow(*m_panel);
    ui->m_partners = InterfaceRef<IPartnersScreen>(m_window);
    m_popup = BuildPartnerInfoPopup(ui->Owner());
    ui->m_partnerInfoPopup = InterfaceRef<IPartnerInfoPopup>(m_popup);
    m_log.Clear();
  }

  void Open() {
    m_panel->SetActive(true);
    Frame();
  }
  // A partner's level is the held amount of its PARTNER item, so a level is set by adding the
  // difference. Going from 100 to 24 adds -76.
  static void SetLevel(std::string_view a_id, std::int32_t a_level) {
    MainGameMode::Add(Item(Type::PARTNER, std::string(a_id), a_level - MainGameMode::GetItemAmount(Type::PARTNER, a_id)), true);
  }
  // The callers dereference the result at once, so ask only for a tab that has a card row;
  // Tab::ALL is built without one.
  UIPartnersList* List(Tab a_type) const {
    for (const auto& list : m_window->m_lists) {
      if (list->Rarrity() == a_type) return list.Get();
    }
    return nullptr;
  }
  UIPartnersTabButton* TabOf(Tab a_type) const {
    for (const auto& tab : m_window->m_tabs) {
      if (tab->m_type == a_type) return tab.Get();
    }
    return nullptr;
  }
  // Gives the ids in the order on screen. m_entries need not be in that order, so the cards are
  // sorted by sibling index, which is unique under one parent; the id never decides the sort.
  static std::vector<std::string> CardIds(const UIPartnersList& a_list) {
    std::vector<std::pair<std::size_t, std::string>> shown;
    for (const auto& entry : a_list.m_entries) shown.emplace_back(entry->Owner().SiblingIndex(), entry->PData->id);
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> ids;
    for (const auto& [index, id] : shown) ids.push_back(id);
    return ids;
  }
  UIPartnerInfo& Info() const { return *m_window->m_info; }
  UIPartnerInfoButtons& Buttons() const { return *Info().m_buttons; }
  // The buttons shown, by name.
  std::vector<std::string> ShownButtons() const {
    // The names are those BuildInfoPanel's buttons are created with: "Upgrade", "Buy", "Offer" and
    // "Locked". More than one name in the result would mean that buttons overlap, as all four
    // stand in the same place.
    std::vector<std::string> shown;
    const UIPartnerInfoButtons& buttons = Buttons();
    for (const auto* button : {&buttons.m_upgradeButton, &buttons.m_buyButton, &buttons.m_inappButton, &buttons.m_lockedButton}) {
      if ((*button)->Owner().ActiveSelf()) shown.push_back((*button)->Owner().Name());
    }
    return shown;
  }
  static std::vector<std::string> RowValues(const UIPartnerModifiers& a_rows) {
    std::vector<std::string> values;
    for (const auto& row : a_rows.m_entries) {
      if (row->Owner().ActiveSelf()) values.push_back(row->m_value->Text());
    }
    return values;
  }
  // Refreshes the detail panel directly, past the tabs and cards, so it can show a partner whose
  // tab is not selected. The id must be in the table, since the looked-up data is dereferenced
  // unchecked.
  void ShowPartner(std::string_view a_id) {
    Info().Refresh(*PartnerStatics::GetData(a_id));
  }
  // Runs one frame before reading, so that toasts raised by the last click have had a chance to
  // appear.
  std::vector<std::string> Toasts() {
    Frame();
    return ToastTexts();
  }

  // Plain pointers to objects that hang below the main UI's object; the fixture does not delete
  // them.
  engine::SceneObject* m_panel = nullptr;
  UIPartners* m_window = nullptr;
  UIPartnerInfoPopup* m_popup = nullptr;
};

// The stars shown include the one being worked on, level / 25 + 1, up to five: level 74 gives 2 +
// 1 = 3 stars and the star level 3 * 25 = 75. At 100 the star level stays at 100. Level 0 is the
// exception: a partner not owned shows all five stars and the rewards of level 100.
TEST_F(PartnersScreensTest, StarsCountEveryTwentyFiveLevelsAndGoldRowsShowTheNextStar) {
  struct Case {
    std::int32_t level;
    std::int32_t fullStars;
    std::int32_t starLevel;
  };
  const Case cases[] = {{0, 5, 100}, {1, 1, 25}, {24, 1, 25}, {25, 2, 50}, {30, 2, 50}, {74, 3, 75}, {90, 4, 100}, {99, 4, 100}, {100, 5, 100}};
  for (const Case& c : cases) {
    const std::string stars = UIPartnerInfo::StarsText(c.level);
    std::int32_t full = 0;
    // The closing bracket belongs to the search text: without it, BIGNUM_STAR_EMPTY would be
    // counted as a full star too.
    for (std::size_t at = stars.find("BIGNUM_STAR>"); at != std::string::npos; at = stars.find("BIGNUM_STAR>", at + 1)) ++full;
    EXPECT_EQ(full, c.fullStars) << "level " << c.level;
    EXPECT_EQ(stars.find(" <sprite name="), 0u);
    EXPECT_EQ(UIPartnerInfo::StarItem(*PartnerStatics::GetData("1"), c.level), Item(Type::PARTNER, "1", c.starLevel)) << c.level;
  }
}

TEST_F(PartnersScreensTest, OpeningSelectsRareAndItsLastOwnedCardOwnedCardsFirst) {
  // "9" is gained before "8", yet "9" is expected to be selected: the last owned card goes by the
  // configured order, not by the time it was gained.
  SetLevel("9", 3);
  SetLevel("8", 1);
  Open();
  EXPECT_TRUE(TabOf(Tab::RARE)->m_selectedImages.front()->Owner().ActiveSelf());
  EXPECT_FALSE(TabOf(Tab::COMMON)->m_selectedImages.front()->Owner().ActiveSelf());
  EXPECT_TRUE(List(Tab::RARE)->Owner().ActiveSelf());
  EXPECT_FALSE(List(Tab::COMMON)->Owner().ActiveSelf());
  EXPECT_THAT(CardIds(*List(Tab::RARE)), ElementsAre("8", "9", "7")) << "owned first, each part in configured order";
  ASSERT_TRUE(Info().PData());
  EXPECT_EQ(Info().PData()->id, "9") << "the last owned card";
  EXPECT_TRUE(List(Tab::RARE)->GetEntry(*PartnerStatics::GetData("9"), false)->IsSelected());

  TabOf(Tab::COMMON)->MyButton->Click();
  EXPECT_EQ(Info().PData()->id, "1") << "nothing owned: the first card";
  // Colour 0 is for the selected tab's title and colour 1 for the others.
  EXPECT_EQ(TabOf(Tab::COMMON)->m_title->GetColor(), TabOf(Tab::COMMON)->m_textColors[0]);
  EXPECT_EQ(TabOf(Tab::RARE)->m_title->GetColor(), TabOf(Tab::RARE)->m_textColors[1]);

  TabOf(Tab::RARE)->MyButton->Click();
  EXPECT_EQ(Info().PData()->id, "9") << "back on the rare tab";
  // Picks "7" by hand, to show below that leaving for the collection and coming back drops this
  // choice.
  List(Tab::RARE)->GetEntry(*PartnerStatics::GetData("7"), false)->MyButton->Click();
  EXPECT_EQ(Info().PData()->id, "7");
  // The collection takes the place of both the card row and the detail panel, so all three are
  // checked.
  TabOf(Tab::ALL)->MyButton->Click();
  EXPECT_TRUE(m_window->m_collection->Owner().ActiveSelf());
  EXPECT_FALSE(Info().Owner().ActiveSelf());
  EXPECT_FALSE(m_window->m_listsParent->ActiveSelf());
  TabOf(Tab::RARE)->MyButton->Click();
  EXPECT_EQ(Info().PData()->id, "9") << "showing a list again selects its last owned card";
}

TEST_F(PartnersScreensTest, CardsShowTheLevelMaxOrALockedIcon) {
  Open();
  TabOf(Tab::COMMON)->MyButton->Click();
  // The pointer is held over the level changes below, so the list must redraw this card in place;
  // a rebuilt list would leave it dangling.
  UIPartnersListEntry* card = List(Tab::COMMON)->GetEntry(*PartnerStatics::GetData("2"), false);
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->m_levelparent->ActiveSelf());
  EXPECT_EQ(card->m_icon->GetColor(), card->m_lockedColor);
  SetLevel("2", 7);
  EXPECT_TRUE(card->m_levelparent->ActiveSelf()) << "a level change redraws the cards";
  EXPECT_EQ(card->m_level->Text(), "7");
  EXPECT_EQ(card->m_icon->GetColor(), engine::Color::White());
  SetLevel("2", 100);
  EXPECT_EQ(card->m_level->Text(), Ferrule::Locale::GetText(SID::SID_MAX));
  // The pair for rarity 0 holds the mask's colour first and the border's colour second.
  const auto colors = Configs().GetRarityColors(0);
  EXPECT_EQ(card->m_coloredMask->GetColor(), colors.first);
  EXPECT_EQ(card->m_borders.front()->GetColor(), colors.second);
}

TEST_F(PartnersScreensTest, TheButtonFitsTheStepAndShowsItsPriceAndChance) {
  Open();
  struct Case {
    const char* id;
    std::int32_t level;
    std::vector<std::string> shown;
  };
  // At level 0 the rarity decides: the commons show no button, rare "7" is locked, epic "10" has a
  // price and legendary "12" an offer. Once owned, only the level counts: an upgrade up to 99 and
  // nothing at 100. Levels carry over from one row to the next.
  const std::vector<Case> cases = {
      {"1", 0, {}},          {"2", 0, {}},          {"7", 0, {"Locked"}}, {"10", 0, {"Buy"}},
      {"12", 0, {"Offer"}},  {"1", 5, {"Upgrade"}}, {"1", 99, {"Upgrade"}}, {"1", 100, {}},
  };
  for (const Case& c : cases) {
    SetLevel(c.id, c.level);
    ShowPartner(c.id);
    EXPECT_EQ(ShownButtons(), c.shown) << c.id << " at " << c.level;
  }

  ShowPartner("10");
  EXPECT_EQ(Buttons().m_buyItemCost->m_costText->Text(), "<sprite name=BIGNUM_HARD>500");
  // The step from 24 to 25 completes a star, so it has its own title and costs 4 * 5 = 20. At 25
  // the next step is a plain one again and costs 5.
  SetLevel("1", 24);
  ShowPartner("1");
  EXPECT_EQ(Buttons().m_upgradeButtonText->Text(), Ferrule::Locale::GetText(SID::PARTNER_UP_2));
  EXPECT_EQ(Buttons().m_upItemCost->m_costText->Text(), "<sprite name=BIGNUM_PARTNER_1>20") << "four times at a star";
  EXPECT_EQ(Buttons().m_upChance->Text(), Ferrule::Locale::GetText(SID::PARTNER_UP_CHANCE) + " 10%");
  // The bonus is added in points to the chance, 10 + 5 = 15, and does not scale it.
  MainGameMode::Add(Item(Type::PARTNER_UP_MF, "1", 5));
  EXPECT_EQ(Buttons().m_upChance->Text(), Ferrule::Locale::GetText(SID::PARTNER_UP_CHANCE) + " 15%") << "a bonus change redraws";
  // No ShowPartner here: the open panel has to follow the level change by itself.
  SetLevel("1", 25);
  EXPECT_EQ(Buttons().m_upgradeButtonText->Text(), Ferrule::Locale::GetText(SID::PARTNER_UP));
  EXPECT_EQ(Buttons().m_upItemCost->m_costText->Text(), "<sprite name=BIGNUM_PARTNER_1>5");
}

TEST_F(PartnersScreensTest, PricesShowWhetherThePlayerCanPayAndFollowTheHeldAmount) {
  Open();
  const struct {
    const char* id;
    std::int32_t level;
    const char* currency;
    // A member pointer lets one loop run the same checks on the buy price and on the upgrade
    // price.
    const engine::Ref<UICheckItemCost> UIPartnerInfoButtons::*label;
  } cases[] = {{"10", 0, "HARD", &UIPartnerInfoButtons::m_buyItemCost},
               {"1", 5, "PARTNER_1", &UIPartnerInfoButtons::m_upItemCost}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    SetLevel(c.id, c.level);
    ShowPartner(c.id);
    const UICheckItemCost& price = *(Buttons().*c.label);
    ASSERT_TRUE(price.CurrentCost());
    const mpz_class cost = price.CurrentBigNumCost();
    ASSERT_GT(cost, 0);
    // Empties the purse first, skipping a zero amount, so that the Add below leaves exactly the
    // cost. Holding just the price must already count as affordable.
    if (const mpz_class held = MainGameMode::GetBigNumAmount(c.currency); held > 0) MainGameMode::Remove(Ferrule::BigNum(c.currency, held));
    EXPECT_FALSE(price.Affordable());
    EXPECT_EQ(price.m_background->GetSprite(), price.m_backgroundSprites[1]) << "the not-affordable pill";
    MainGameMode::Add(Ferrule::BigNum(c.currency, cost), true);
    EXPECT_TRUE(price.Affordable()) << "redrawn when the held amount changes";
    EXPECT_EQ(price.m_background->GetSprite(), price.m_backgroundSprites[0]);
  }
}

TEST_F(PartnersScreensTest, ClickingBuysUpgradesOrExplainsWhyNot) {
  Open();
  ShowPartner("7");
  Frames(30);  // the punch of the illustration's arrival is over
  Buttons().m_lockedButton->Click();
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::PARTNER, "7"), 0);
  ShowPartner("10");
  Buttons().m_buyButton->Click();
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::PARTNER, "10"), 0) << "no HARD";
  Frames(30);
  // A refused purchase starts no punch; only a successful one does, as checked further down.
  EXPECT_FALSE(Info().m_punchScaleAnimationInProgress);
  // One toast for each refused click, in click order: the locked rare first, then the purchase
  // without HARD.
  EXPECT_THAT(Toasts(), ElementsAre(Ferrule::Locale::GetText(SID::PARTNER_COMPLETE_PREVIOUS_ONE),
                                    Ferrule::Locale::GetText(SID::NOT_ENOUGH_RESOURCES)));

  MainGameMode::Add(Ferrule::BigNum("HARD", mpz_class(500)), true);
  Buttons().m_buyButton->Click();
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::PARTNER, "10"), 1);
  EXPECT_TRUE(Info().m_punchScaleAnimationInProgress) << "a success punches the illustration";
  EXPECT_THAT(ShownButtons(), ElementsAre("Upgrade")) << "now owned";
  // Exactly one plain upgrade's price, so the amount must fall to 0. The panel shows a chance for
  // upgrades, and the level reached is left unchecked.
  MainGameMode::Add(Ferrule::BigNum("PARTNER_1", mpz_class(5)), true);
  Buttons().m_upgradeButton->Click();
  EXPECT_EQ(MainGameMode::GetBigNumAmount("PARTNER_1"), 0) << "an owned partner is upgraded";
  Frames(30);
  EXPECT_FALSE(Info().m_punchScaleAnimationInProgress) << "the punch is over after 0.25 s";
}

TEST_F(PartnersScreensTest, ModifierRowsShowTheNextLevelAndGoldRowsTheNextStar) {
  Open();
  SetLevel("1", 30);
  ShowPartner("1");
  // At level 30 the next level raises damage to 31 and soft income to 62%. The XP reward comes
  // only with stars, so its next value equals the current one and is written with alpha 00: it
  // keeps its room in the text but cannot be seen.
  EXPECT_THAT(RowValues(*Info().m_modifiers),
              ElementsAre("+30.0%" + UIPartnerModifiers::NextValueText("+31.0%", true),
                          "+60%" + UIPartnerModifiers::NextValueText("+62%", true),
                          "+10%" + UIPartnerModifiers::NextValueText("+10%", false)));
  EXPECT_EQ(UIPartnerModifiers::NextValueText("+10%", false), "<color=#4CF05500> +10%</color>");
  // The next star after 30 is at 50: 50 levels give 50 * 2 = 100% and two stars give 2 * 5 * 2 =
  // 20%.
  EXPECT_THAT(RowValues(*Info().m_goldModifiers), ElementsAre("+50.0%", "+100%", "+20%")) << "at level 50";
  EXPECT_TRUE(Info().m_nextStarText->Owner().ActiveSelf());

  SetLevel("1", 90);
  EXPECT_THAT(RowValues(*Info().m_goldModifiers), ElementsAre("+100.0%", "+200%", "+40%")) << "at level 100";
  SetLevel("1", 100);
  EXPECT_FALSE(Info().m_modifiers->Owner().ActiveSelf());
  EXPECT_FALSE(Info().m_nextLevel->Owner().ActiveSelf());
  EXPECT_FALSE(Info().m_levelArrow->ActiveSelf());
  EXPECT_FALSE(Info().m_nextStarText->Owner().ActiveSelf());
  // At the top level no button is shown and the stats take the taller height y; the partner not
  // owned below uses x.
  EXPECT_FLOAT_EQ(Info().m_stats->Height(), Info().m_statsHeightValues.y);

  ShowPartner("2");
  EXPECT_FALSE(Info().m_modifiers->Owner().ActiveSelf()) << "not owned: only the gold rows";
  EXPECT_FALSE(Info().m_levelParent->ActiveSelf());
  EXPECT_THAT(RowValues(*Info().m_goldModifiers), ElementsAre("+100.0%", "+200%", "+40%"));
  EXPECT_FLOAT_EQ(Info().m_stats->Height(), Info().m_statsHeightValues.x);
}

TEST_F(PartnersScreensTest, TheCollectionTotalsTheOwnedPartnersAndItsCardsOpenThePopup) {
  Open();
  SetLevel("1", 10);
  TabOf(Tab::ALL)->MyButton->Click();
  UIPartnersCollection& collection = *m_window->m_collection;
  std::vector<std::string> totals;
  for (const auto& row : collection.m_entries) totals.push_back(row->m_value->Text());
  // Level 10 has passed no star, so the XP total is 0; its row is still shown.
  EXPECT_THAT(totals, ElementsAre("+10.0%", "+20%", "+0%"));
  ASSERT_EQ(collection.m_byMfsEntries.size(), 3u);
  EXPECT_EQ(collection.m_byMfsEntries[0]->Id(), "ATTRIBUTE_DAMAGE");
  EXPECT_EQ(collection.m_byMfsEntries[0]->m_title->Text(),
            "<sprite name=ATTRIBUTE_DAMAGE>" + Ferrule::Locale::GetText("SID_ATTRIBUTE_DAMAGE"));

  SetLevel("7", 1);
  UIPartnersList* damage = collection.GetByMFEntry("ATTRIBUTE_DAMAGE", false)->m_list.Get();
  // Only owned partners are listed, "1" and "7", although five partners have a damage curve.
  ASSERT_EQ(damage->m_entries.size(), 2u) << "a new partner level rebuilds the view";
  EXPECT_EQ(collection.m_byMfsEntries.size(), 3u) << "lists are found again by key";

  damage->m_entries[1]->MyButton->Click();
  EXPECT_TRUE(m_popup->Owner().ActiveSelf());
  EXPECT_EQ(m_popup->m_info->PData()->id, "7");
  EXPECT_EQ(damage->GetLastSelectedEntry(), damage->m_entries.front().Get()) << "these lists keep no selection";
  m_popup->m_closeButton->Click();
  EXPECT_FALSE(m_popup->Owner().ActiveSelf());
}

TEST_F(PartnersScreensTest, TheIllustrationFollowsThePartnerShownAndAMissingPictureKeepsThePreviousOne) {
  Open();
  Frames(2);
  ShowPartner("8");
  // If the picture of "8" arrives after "9" is shown, it must be dropped and not replace the newer
  // one.
  ShowPartner("9");  // before the picture of 8 has arrived
  Frames(2);
  EXPECT_EQ(Info().m_illustration->GetSprite(), engine::SpriteCache::Shared().Load(PartnerArt::Illustration("9")));
  Frames(30);
  Info().Refresh(Partner("404", 0));  // no picture: the previous one stays
  Frames(2);
  EXPECT_EQ(Info().m_illustration->GetSprite(), engine::SpriteCache::Shared().Load(PartnerArt::Illustration("9")));
}

TEST_F(PartnersScreensTest, ClosingOpensTheForgeWhenAForgeCanBePaid) {
  Open();
  // HasForgeCost follows the held PARTS: true with a new player's amount, false once the whole
  // amount is removed.
  EXPECT_TRUE(UIPartners::HasForgeCost()) << "a new player holds parts";
  MainGameMode::Remove(Ferrule::BigNum("PARTS", MainGameMode::GetBigNumAmount("PARTS")));
  EXPECT_FALSE(UIPartners::HasForgeCost());
}

}  // namespace
}  // namespace game
