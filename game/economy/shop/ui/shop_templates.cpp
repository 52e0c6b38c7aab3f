/*
 * Builds the shop's interface in code: a builder function for each template, plus the panel with
 * its tabs, scroll lists and grids. Register ties each template address to its builder, which
 * makes the object when that address is instantiated. BuildShopPanel fills two tables indexed by
 * entry kind, one of parents and one of template addresses, and hands them to UIShop, which
 * creates the entries from them. Builders leave the sprites and texts that depend on data empty,
 * and the entry sets them in BeginPlay and Refresh. Registration has to come first, since entries
 * and reward rows are both looked up by address.
 */
#include "game/economy/shop/ui/shop_templates.h"

#include <string>
#include <vector>

#include "game/core/constants/constants.h"
#include "game/economy/shop/shop_texts.h"
#include "game/economy/shop/ui/shop_ui_parts.h"
#include "game/economy/shop/ui_first_purchase_profit_text.h"
#include "game/economy/shop/ui_shop.h"
#include "game/economy/shop/ui_shop_entry_ad_caps.h"
#include "game/economy/shop/ui_shop_entry_bundle_free.h"
#include "game/economy/shop/ui_shop_entry_bundle_weekly.h"
#include "game/economy/shop/ui_shop_reward.h"
#include "game/economy/shop/ui_shopp_weekly_refresh_timer.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

using namespace shop_ui;
using Kind = UIShopEntry::EType;

// Three columns with two gaps of 16 take 3 * 318 + 32 = 986 units, which fits kContentWidth. A
// wider cell or a fourth column would overflow the list.
constexpr engine::Vec2 kCell{318.0f, 372.0f};     // gems, boxes, currencies, daily free
// Four columns with three gaps of 16 take 4 * 236 + 48 = 992 units, again within kContentWidth.
constexpr engine::Vec2 kWeeklyCell{236.0f, 300.0f};
constexpr engine::Vec2 kBundle{1000.0f, 300.0f};
constexpr float kContentWidth = 1032.0f;

// Loads the cost backgrounds so that a sprite's position equals its COST_ value, which is how
// UIShopEntry::SetCostBackground picks one. The loop includes COST_CLAIMED, so a state added after
// it needs both a new bound here and a new cost_N picture.
std::vector<engine::SpritePtr> CostBackgrounds() {
  std::vector<engine::SpritePtr> sprites;
  for (int i = 0; i <= UIShopEntry::COST_CLAIMED; ++i) sprites.push_back(Kit("cost/cost_" + std::to_string(i)));
  return sprites;
}

// Builds one reward line of an entry. UIShopEntry::BeginPlay instantiates it once per reward and
// fills both labels through UIShopReward::Refresh, so they start empty.
void BuildRewardRow(engine::SceneObject& a_root) {
  Rect(a_root)->SetSizeOffset({280.0f, 46.0f});
  // The row sits in the entry's vertical layout, so it states its size as a preferred size as well
  // as on its own rectangle. Keep the two equal.
  engine::LayoutSize* size = a_root.AddComponent<engine::LayoutSize>();
  size->SetPreferred({280.0f, 46.0f});
  UIShopReward* row = a_root.AddComponent<UIShopReward>();
  // The row's 280 units are split at x = 90: the earlier amount takes 0 to 90, the value 90 to
  // 280. Right alignment on the first and left alignment on the second make the two texts meet at
  // that line.
  engine::SceneObject* pre = Child(a_root, "PreValue", 0.0f, 0.0f, 90.0f, 46.0f);
  row->m_preValue = Text(*pre, "Text", "", 30.0f, kMuted);
  row->m_preValue->SetAlignment(engine::HorizontalAlign::Right, engine::VerticalAlign::Middle);
  engine::SceneObject* value = Child(a_root, "Value", 90.0f, 0.0f, 190.0f, 46.0f);
  row->m_value = Text(*value, "Text", "", 38.0f, kPaper);
  row->m_value->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
}

// The pressable root of an entry: its frame catches the pointer, its button feeds the entry.
void EntryRoot(engine::SceneObject& a_root, engine::Vec2 a_size, const char* a_frame) {
  Rect(a_root)->SetSizeOffset(a_size);
  Picture(a_root, Kit(a_frame), true);
  engine::Button* button = a_root.AddComponent<engine::Button>();
  // The middle tint darkens the frame to 90 percent, and the two others leave the sprite's own
  // colours.
  button->SetTints(engine::Color::White(), {0.9f, 0.9f, 0.9f, 1.0f}, engine::Color::White());
}

// Icon, rewards and cost of an entry laid out in a cell of a_size.
template <class T>
T* CellEntry(engine::SceneObject& a_root, engine::Vec2 a_size) {
  // The root's picture and button are added before the entry component, and the parts the entry
  // refers to are created after it. T must offer the fields of UIShopEntry that are set below.
  EntryRoot(a_root, a_size, "frames/tooltip");
  T* entry = a_root.AddComponent<T>();
  // The icon's side follows the cell's height: 372 * 0.42 = 156.24 for kCell and 300 * 0.42 = 126
  // for kWeeklyCell. It is centred across the cell, 14 units below the top edge.
  const float iconSize = a_size.y * 0.42f;
  engine::SceneObject* icon = Child(a_root, "Icon", (a_size.x - iconSize) * 0.5f, a_size.y - iconSize - 14.0f, iconSize, iconSize);
  entry->m_icon = Picture(*icon, nullptr);
  // Rewards fill what is left between cost and icon. The cost ends at 14 + 78 = 92 and the rewards
  // start at 96. For kCell they are 372 - 156.24 - 118 = 97.76 high, so they end at 193.76, 8
  // units below the icon. For kWeeklyCell 56 units remain, room for a single 46 unit row.
  engine::SceneObject* rewards = Child(a_root, "Rewards", 18.0f, 96.0f, a_size.x - 36.0f, a_size.y - iconSize - 118.0f);
  engine::VerticalLayout* column = rewards->AddComponent<engine::VerticalLayout>();
  column->SetAlignment(engine::ChildAlignment::MiddleCenter);
  entry->m_rewardParent = rewards;
  entry->m_rewardPrefab = ShopTemplates::REWARD_ROW;
  engine::SceneObject* cost = Child(a_root, "Cost", 16.0f, 14.0f, a_size.x - 32.0f, 78.0f);
  // No sprite is given yet: Refresh chooses one from m_costBackgrounds by the kind of cost.
  entry->m_costBackground = Picture(*cost, nullptr);
  entry->m_costBackgrounds = CostBackgrounds();
  entry->m_cost = Text(*cost, "Text", "", 34.0f, engine::Color::White());
  return entry;
}

void BuildEntry(engine::SceneObject& a_root) { CellEntry<UIShopEntry>(a_root, kCell); }

void BuildAdCapsEntry(engine::SceneObject& a_root) {
  UIShopEntry_AdCaps* entry = CellEntry<UIShopEntry_AdCaps>(a_root, kCell);
  // The badge sits in the upper right corner: x runs from 208 to 304 and y from 310 to 358, 14
  // units from both edges of kCell.
  engine::SceneObject* remained = Child(a_root, "Remained", kCell.x - 110.0f, kCell.y - 62.0f, 96.0f, 48.0f);
  Picture(*remained, Kit("marks/badge"));
  entry->m_remainedText = Text(*remained, "Text", "", 28.0f, engine::Color::White());
  // The timer strip starts at y = 96, the same height as the rewards, so it lies over their lower
  // part when shown. It begins hidden, and the entry gets the whole strip as m_timerBackground, so
  // text and background can be switched together.
  engine::SceneObject* timer = Child(a_root, "TimerBackground", 16.0f, 96.0f, kCell.x - 32.0f, 64.0f);
  Picture(*timer, Kit("frames/toast"));
  entry->m_remainedTime = Text(*timer, "Text", "", 30.0f, kPaper);
  entry->m_timerBackground = timer;
  timer->SetActive(false);
}

// Adds the title picture, centred on the top edge of a bundle. For kBundle it covers x 330 to 670
// and y 270 to 326, so it rises 26 units above the frame. It has no sprite and is inactive until
// one of m_titleTextImages is put to use; the order of that list is part of its meaning, so don't
// sort it.
template <class T>
void AddBundleParts(T* a_entry, engine::SceneObject& a_root, engine::Vec2 a_size) {
  engine::SceneObject* title = Child(a_root, "Title", a_size.x * 0.5f - 170.0f, a_size.y - 30.0f, 340.0f, 56.0f);
  a_entry->m_titleTextImage = Picture(*title, nullptr);
  a_entry->m_titleTextImages = {Kit("menu/bundles"), Kit("marks/star"), Kit("menu/raids")};
  title->SetActive(false);
}

void BuildDailyFreeEntry(engine::SceneObject& a_root) {
  UIShopEntryBundleFree* entry = CellEntry<UIShopEntryBundleFree>(a_root, kCell);
  // The timer label fills the cost background, the same area as m_cost, so the two texts would
  // overlap if shown together. That is why the timer starts inactive.
  entry->m_timer = Text(entry->m_costBackground->Owner(), "Timer", "", 30.0f, engine::Color::White());
  entry->m_timer->Owner().SetActive(false);
}

// Builds the smaller weekly cell from the common layout, then adds the claimed mark and the arrow.
// Both are passed to the entry as objects, so it can switch each one as a whole.
void BuildWeeklyEntry(engine::SceneObject& a_root) {
  UIShopEntryBundleWeekly* entry = CellEntry<UIShopEntryBundleWeekly>(a_root, kWeeklyCell);
  // The cost area is 236 - 32 = 204 units wide here, against 286 in kCell, so the text drops from
  // the 34 set in CellEntry to 26.
  entry->m_cost->SetFontSize(26.0f);
  // The mark is centred over the cost area and has its y and height, 14 and 78. It starts hidden
  // so that the cost can be read.
  engine::SceneObject* claimed = Child(a_root, "Claimed", kWeeklyCell.x * 0.5f - 40.0f, 14.0f, 80.0f, 78.0f);
  Picture(*claimed, Kit("marks/check"));
  entry->m_claimed = claimed;
  claimed->SetActive(false);
  engine::SceneObject* arrow = Child(a_root, "Arrow", kWeeklyCell.x - 40.0f, kWeeklyCell.y * 0.5f - 24.0f, 48.0f, 48.0f);
  Picture(*arrow, Kit("marks/arrow_down"));
  arrow->GetTransform().SetLocalRotation(90.0f);
  entry->m_arrowObject = arrow;
}

// Lays a bundle out in three columns instead of using CellEntry: the icon from x 24 to 244,
// description and rewards from 260 to 700, cost and remaining days from 720 to 976. It sets the
// base entry's fields itself, so a field that CellEntry gains has to be added here too.
void BuildBundleEntry(engine::SceneObject& a_root) {
  EntryRoot(a_root, kBundle, "frames/banner");
  UIShopEntryBundle* entry = a_root.AddComponent<UIShopEntryBundle>();
  engine::SceneObject* icon = Child(a_root, "Icon", 24.0f, 40.0f, 220.0f, 220.0f);
  entry->m_icon = Picture(*icon, nullptr);
  AddBundleParts(entry, a_root, kBundle);
  engine::SceneObject* description = Child(a_root, "Description", 260.0f, 150.0f, 440.0f, 110.0f);
  entry->m_description = Text(*description, "Text", "", 30.0f, kPaper);
  // Rewards take y 30 to 146 and the description 150 to 260, so neither can grow without covering
  // the other.
  engine::SceneObject* rewards = Child(a_root, "Rewards", 260.0f, 30.0f, 440.0f, 116.0f);
  engine::VerticalLayout* column = rewards->AddComponent<engine::VerticalLayout>();
  column->SetAlignment(engine::ChildAlignment::MiddleLeft);
  entry->m_rewardParent = rewards;
  entry->m_rewardPrefab = ShopTemplates::REWARD_ROW;
  engine::SceneObject* cost = Child(a_root, "Cost", 720.0f, 70.0f, 256.0f, 96.0f);
  entry->m_costBackground = Picture(*cost, nullptr);
  entry->m_costBackgrounds = CostBackgrounds();
  entry->m_cost = Text(*cost, "Text", "", 38.0f, engine::Color::White());
  engine::SceneObject* days = Child(a_root, "Days", 720.0f, 180.0f, 256.0f, 56.0f);
  Picture(*days, Kit("frames/toast"));
  entry->m_remainedDaysText = Text(*days, "Text", "", 28.0f, kPaper);
  days->SetActive(false);
  // This mark has exactly the rectangle of the cost, so it covers the price when shown. Move both
  // together.
  engine::SceneObject* active = Child(a_root, "ActiveAdsFree", 720.0f, 70.0f, 256.0f, 96.0f);
  Picture(*active, Kit("marks/check"));
  entry->m_activeADSFREEText = active;
  active->SetActive(false);
}

// A titled section whose entries are laid out in a grid of a_cell.
engine::SceneObject* Section(engine::SceneObject& a_list, const char* a_name, const char* a_titleSid, engine::Vec2 a_cell,
                             int a_columns) {
  // A null a_titleSid makes a section without a heading, as the bundles use it. The title and the
  // grid are separate children of the list, the title first, so that it stands above its grid.
  if (a_titleSid) {
    engine::SceneObject* title = engine::SceneObject::Create(std::string(a_name) + "Title", &a_list);
    Rect(*title)->SetSizeOffset({kContentWidth, 64.0f});
    title->AddComponent<engine::LayoutSize>()->SetPreferred({kContentWidth, 64.0f});
    Text(*title, "Text", a_titleSid, 40.0f, kPaper, true);
  }
  engine::SceneObject* grid = engine::SceneObject::Create(a_name, &a_list);
  // The height starts at one row of cells; the number of entries is not known until UIShop creates
  // them.
  Rect(*grid)->SetSizeOffset({kContentWidth, a_cell.y});
  engine::GridLayout* layout = grid->AddComponent<engine::GridLayout>();
  layout->SetCellSize(a_cell);
  layout->SetSpacing({16.0f, 16.0f});
  layout->SetConstraint(engine::GridLayout::Constraint::FixedColumns, a_columns);
  layout->SetAlignment(engine::ChildAlignment::UpperCenter);
  return grid;
}

// One tab's content: a vertical scroll list filling the area under the tabs.
engine::SceneObject* TabList(engine::SceneObject& a_content, const char* a_name, float a_height) {
  // The objects nest as tab, viewport, list. The list is returned because sections are added to
  // it, and BuildShopPanel climbs two parents from it to reach the tab, so another level in
  // between would break that.
  engine::SceneObject* tab = Child(a_content, a_name, 0.0f, 0.0f, kContentWidth, a_height);
  engine::SceneObject* viewport = engine::SceneObject::Create("Viewport", tab);
  engine::UiRect* viewportRect = Fill(*viewport);
  viewport->AddComponent<engine::RectMask>();
  // The clear image draws nothing but gives the viewport a surface for the pointer, including the
  // gaps between entries.
  engine::Image* hits = viewport->AddComponent<engine::Image>();
  hits->SetColor(engine::Color::Clear());
  engine::SceneObject* list = engine::SceneObject::Create("List", viewport);
  engine::UiRect* listRect = Rect(*list);
  // The list stretches across the viewport's width and hangs from its top edge. With the pivot at
  // the top as well, a change of height extends it downwards and leaves the first row in place.
  listRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  listRect->SetPivot({0.5f, 1.0f});
  listRect->SetSizeOffset({0.0f, a_height});
  listRect->SetAnchoredPosition({0.0f, 0.0f});
  engine::VerticalLayout* column = list->AddComponent<engine::VerticalLayout>();
  column->SetSpacing(14.0f);
  column->SetPadding({0.0f, 0.0f, 8.0f, 24.0f});
  column->SetAlignment(engine::ChildAlignment::UpperCenter);
  // The column sets the children's heights but not their widths, so titles, grids and rows keep
  // the kContentWidth they were given.
  column->SetControlChildSize(false, true);
  // The list's height follows the preferred height of its column, which replaces the a_height set
  // above and gives the scroll view its range.
  list->AddComponent<engine::SizeFitter>()->SetFit(engine::SizeFitter::Fit::Unconstrained, engine::SizeFitter::Fit::Preferred);
  engine::ScrollView* scroll = viewport->AddComponent<engine::ScrollView>();
  scroll->SetContent(listRect);
  scroll->SetViewport(viewportRect);
  scroll->SetAxes(false, true);
  return list;
}

// Makes a tab button 330 by 96 units in size. It starts with the off sprite, and
// UIShop::OnTabClick calls Refresh on the tabs to show which one is chosen.
UIShopTabButton* Tab(engine::SceneObject& a_parent, UIShopTabButton::EType a_type, const char* a_sid, float a_x, float a_y) {
  engine::Button* button = PictureButton(a_parent, std::string("Tab_") + a_sid, Kit("tabs/tab_off"), a_x, a_y, 330.0f, 96.0f);
  UIShopTabButton* tab = button->Owner().AddComponent<UIShopTabButton>();
  tab->m_type = a_type;
  tab->m_backgorund = button->Owner().GetComponent<engine::Image>();
  // Sprites and text colours are parallel lists, the chosen state first. Change their order
  // together.
  tab->m_sprites = {Kit("tabs/tab_on"), Kit("tabs/tab_off")};
  tab->m_title = Text(button->Owner(), "Title", a_sid, 38.0f, kInk, true);
  tab->m_textColors = {kInk, kPaper};
  return tab;
}

}  // namespace

// The addresses are plain string keys: the same constants go into UIShop's template table and into
// each entry's m_rewardPrefab. An entry kind that gets a new template needs a line here and a call
// of set in BuildShopPanel.
void ShopTemplates::Register() {
  engine::Templates::Register(REWARD_ROW, BuildRewardRow);
  engine::Templates::Register(ENTRY, BuildEntry);
  engine::Templates::Register(ENTRY_BUNDLE, BuildBundleEntry);
  engine::Templates::Register(ENTRY_DAILY_FREE, BuildDailyFreeEntry);
  engine::Templates::Register(ENTRY_WEEKLY, BuildWeeklyEntry);
  engine::Templates::Register(ENTRY_AD_CAPS, BuildAdCapsEntry);
}

UIShop* BuildShopPanel(engine::SceneObject& a_content) {
  // The builder writes this variable through its reference capture, so the return value relies on
  // BuildObject having run the builder before it returns.
  UIShop* shop = nullptr;
  engine::BuildObject(
      "Shop",
      [&shop](engine::SceneObject& a_root) {
    Fill(a_root);
    // The tabs take the top 104 units, from y 676 to 780. The lists get 780 - 104 - 8 = 668 units,
    // which leaves a gap of 8 below the tabs.
    const float height = 780.0f;
    const float tabsHeight = 104.0f;
    const float listHeight = height - tabsHeight - 8.0f;

    engine::SceneObject* tabs = Child(a_root, "Tabs", 0.0f, height - tabsHeight, kContentWidth, tabsHeight);
    // Each tab is 330 wide, so starts at 8, 351 and 694 leave gaps of 13 and a margin of 8 at both
    // ends of 1032.
    std::vector<engine::Ref<UIShopTabButton>> tabButtons = {
        Tab(*tabs, UIShopTabButton::EType::PREMIUM, ShopTexts::TAB_PREMIUM, 8.0f, 4.0f),
        Tab(*tabs, UIShopTabButton::EType::FREE, ShopTexts::TAB_FREE, 351.0f, 4.0f),
        Tab(*tabs, UIShopTabButton::EType::WEEKLY, ShopTexts::TAB_WEEKLY, 694.0f, 4.0f),
    };

    engine::SceneObject* contents = Child(a_root, "TabsContent", 0.0f, 0.0f, kContentWidth, listHeight);
    engine::SceneObject* premium = TabList(*contents, "Premium", listHeight);
    engine::SceneObject* free = TabList(*contents, "Free", listHeight);
    engine::SceneObject* weekly = TabList(*contents, "Weekly", listHeight);

    // Both tables have a slot for each kind up to and including TBA, so a kind's value can be used
    // directly as index. Slots left unset hold a null parent and an empty address, and
    // UIShop::CreateEntries skips such kinds.
    std::vector<engine::Ref<engine::SceneObject>> parents(static_cast<std::size_t>(Kind::TBA) + 1);
    std::vector<std::string> prefabs(parents.size());
    // Writes parent and address at the same index, since an entry is created when both are
    // present.
    const auto set = [&](Kind a_kind, engine::SceneObject* a_parent, const char* a_prefab) {
      parents[static_cast<std::size_t>(a_kind)] = a_parent;
      prefabs[static_cast<std::size_t>(a_kind)] = a_prefab;
    };
    // Sections appear in their list in the order of these calls. The bundles come first, one per
    // row and without a title.
    engine::SceneObject* bundles = Section(*premium, "Bundles", nullptr, kBundle, 1);
    set(Kind::BUNDLE, bundles, ShopTemplates::ENTRY_BUNDLE);
    set(Kind::GEMS, Section(*premium, "Gems", ShopTexts::SECTION_GEMS, kCell, 3), ShopTemplates::ENTRY);
    set(Kind::BOX, Section(*premium, "Boxes", ShopTexts::SECTION_BOXES, kCell, 3), ShopTemplates::ENTRY);
    set(Kind::DAILY_FREE, Section(*free, "Daily", ShopTexts::SECTION_DAILY, kCell, 3), ShopTemplates::ENTRY_DAILY_FREE);
    set(Kind::CURRENCY, Section(*free, "Currency", ShopTexts::SECTION_CURRENCY, kCell, 3), ShopTemplates::ENTRY);
    set(Kind::CURRENCY_AD_CAPS, Section(*free, "Keys", ShopTexts::SECTION_KEYS, kCell, 3), ShopTemplates::ENTRY_AD_CAPS);

    // Created before the weekly sections, so the refresh timer heads that list.
    engine::SceneObject* timerRow = engine::SceneObject::Create("WeeklyTimer", weekly);
    Rect(*timerRow)->SetSizeOffset({kContentWidth, 64.0f});
    timerRow->AddComponent<engine::LayoutSize>()->SetPreferred({kContentWidth, 64.0f});
    UIShoppWeeklyRefreshTimer* timer = timerRow->AddComponent<UIShoppWeeklyRefreshTimer>();
    timer->m_timer = Text(*timerRow, "Text", "", 38.0f, kPaper);
    set(Kind::WEEKLY_PREMIUM, Section(*weekly, "WeeklyAds", ShopTexts::SECTION_WEEKLY_ADS, kWeeklyCell, 4),
        ShopTemplates::ENTRY_WEEKLY);
    set(Kind::WEEKLY_FREE, Section(*weekly, "WeeklyFree", ShopTexts::SECTION_WEEKLY_FREE, kWeeklyCell, 4),
        ShopTemplates::ENTRY_WEEKLY);

    // The bonus of the first purchase, over the premium tab's first row.
    engine::SceneObject* bonus = engine::SceneObject::Create("FirstPurchaseBonus", premium);
    Rect(*bonus)->SetSizeOffset({kContentWidth, 56.0f});
    bonus->AddComponent<engine::LayoutSize>()->SetPreferred({kContentWidth, 56.0f});
    Text(*bonus, "Text", ShopTexts::FIRST_PURCHASE_BONUS, 36.0f, kAccent, true);
    // The component hides the object it sits on, so it belongs on the row and not on the label:
    // the row's space in the list then goes too.
    bonus->AddComponent<UIFirstPurchaseProfitText>();
    // The row was created after the premium sections, so without this step it would end up below
    // the boxes.
    bonus->SetAsFirstSibling();

    // The button lies above the panel's 780 units, starting at y = 788, with its right edge on the
    // content's right edge.
    engine::Button* close = PictureButton(a_root, "CloseButton", Kit("buttons/close"), kContentWidth - 96.0f, height + 8.0f, 96.0f, 96.0f);

    // The panel component comes last, when the tabs, lists and tables are ready to be handed over.
    // The tables are moved, so set must not be called after this.
    shop = a_root.AddComponent<UIShop>();
    shop->m_closeButton = close;
    shop->m_entryPrefabs = std::move(prefabs);
    shop->m_entriesParent = std::move(parents);
    shop->m_tabs = std::move(tabButtons);
    // The order has to match the values of UIShopTabButton::EType, because OnTabClick compares the
    // index with the chosen type. Two steps up from a list is its tab object, so switching it
    // hides the viewport and scroll view as well.
    shop->m_tabsContent = {premium->Parent()->Parent(), free->Parent()->Parent(), weekly->Parent()->Parent()};
      },
      &a_content);
  return shop;
}

}  // namespace game
