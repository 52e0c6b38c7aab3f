/*
 * Builds the widget trees of the raids screen in code and hands their parts to the components that
 * drive them. Register ties the entry builder to an address, and BuildRaidPanel stores that same
 * address in UIRaid, which makes its entries from it when first shown. The panel is created
 * inactive and the button is switched off while it is put together, so neither component wakes
 * with parts missing. Positions are given from the lower left corner of the parent, in canvas
 * units.
 */
#include "game/battle/raids/ui/raid_templates.h"

#include <string>
#include <vector>

#include "game/battle/raids/ui_raid.h"
#include "game/battle/raids/ui_raid_button.h"
#include "game/battle/raids/ui_raid_entry.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "game/economy/shop/ui/shop_templates.h"
#include "game/economy/shop/ui/shop_ui_parts.h"
#include "game/economy/shop/ui_shop_entry_bundle.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

using namespace shop_ui;

// Five entries with the list's gaps of 12 need 5 * 330 + 4 * 12 = 1698 units of height, while the
// list window is 1030 high, hence the scrolling.
constexpr engine::Vec2 kEntry{1000.0f, 330.0f};
constexpr float kPanelWidth = 1040.0f;
constexpr float kPanelHeight = 1640.0f;
// Heights in the panel, up from its bottom: the bundle offer, then the window of raids.
constexpr float kBundleBottom = 30.0f;
// The bundle's height is what remains below the list: 360 - 20 - 30 = 310, so it spans 30 to 340
// and ends one gap under the window.
constexpr float kBundleGap = 20.0f;
constexpr float kListBottom = 360.0f;
// 1640 - 250 = 1390. The hint above starts at 1640 - 230 = 1410, so 20 units stay free between
// them.
constexpr float kListTop = kPanelHeight - 250.0f;
constexpr float kButtonSize = 150.0f;
constexpr engine::Color kLockShade{0.55f, 0.55f, 0.6f, 0.92f};

// a_sid tells Text that a_text is a text id to look up; signs such as "+" and texts set later
// leave it false.
engine::Label* ButtonLabel(engine::Button* a_button, const std::string& a_text, float a_size, bool a_sid = false) {
  return Text(a_button->Owner(), "Text", a_text, a_size, engine::Color::White(), a_sid);
}

// The raid bundle grants six rewards; the shop's single column holds two, so here they are
// laid out three to a row.
void FitRewardsInRows(engine::SceneObject& a_bundle) {
  // Returns the bundle unchanged when the shop template has no child of this name.
  engine::SceneObject* rewards = a_bundle.FindChild("Rewards");
  if (!rewards) return;
  // The column has to go before the grid comes, as both would try to place the same children.
  if (engine::VerticalLayout* column = rewards->GetComponent<engine::VerticalLayout>()) engine::Destroy(column, true);
  engine::GridLayout* grid = rewards->AddComponent<engine::GridLayout>();
  // Three cells make a row of 450 units, and six rewards take two rows: 2 * 46 + 8 = 100 units
  // high.
  grid->SetCellSize({150.0f, 46.0f});
  grid->SetSpacing({0.0f, 8.0f});
  grid->SetConstraint(engine::GridLayout::Constraint::FixedColumns, 3);
  grid->SetAlignment(engine::ChildAlignment::MiddleLeft);
}

// Builds one raid entry on a_root: icon and level selector on the left, texts in the middle, cost
// and ad buttons on the right. The labels start empty because UIRaidEntry::Refresh writes them
// from the stage.
void BuildEntry(engine::SceneObject& a_root) {
  Rect(a_root)->SetSizeOffset(kEntry);
  // The list's layout takes the row height from this preferred size; the size offset set above
  // serves the entry on its own.
  a_root.AddComponent<engine::LayoutSize>()->SetPreferred(kEntry);
  Picture(a_root, Kit("frames/banner"));
  UIRaidEntry* entry = a_root.AddComponent<UIRaidEntry>();
  engine::SceneObject* icon = Child(a_root, "Icon", 24.0f, 60.0f, 210.0f, 210.0f);
  // No picture yet: BeginPlay loads the sprite by the raid's id.
  entry->m_icon = Picture(*icon, nullptr);
  engine::SceneObject* title = Child(a_root, "Title", 250.0f, 250.0f, 480.0f, 60.0f);
  entry->m_title = Text(*title, "Text", "", 42.0f, kPaper);
  entry->m_title->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  engine::SceneObject* description = Child(a_root, "Description", 250.0f, 40.0f, 480.0f, 200.0f);
  entry->m_description = Text(*description, "Text", "", 26.0f, kPaper);
  entry->m_description->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Top);

  // Minus, level and plus stand side by side from 24 to 84, 174 and 234, which is exactly the
  // icon's width above them.
  entry->m_minusButton = PictureButton(a_root, "MinusButton", Kit("buttons/button_blue"), 24.0f, 8.0f, 60.0f, 52.0f);
  ButtonLabel(entry->m_minusButton.Get(), "-", 40.0f);
  engine::SceneObject* level = Child(a_root, "Level", 84.0f, 8.0f, 90.0f, 52.0f);
  entry->m_raidLevel = Text(*level, "Text", "", 28.0f, kPaper);
  entry->m_plusButton = PictureButton(a_root, "PlusButton", Kit("buttons/button_blue"), 174.0f, 8.0f, 60.0f, 52.0f);
  ButtonLabel(entry->m_plusButton.Get(), "+", 40.0f);

  entry->m_costButton = PictureButton(a_root, "CostButton", Kit("buttons/button_green"), 750.0f, 170.0f, 226.0f, 110.0f);
  engine::SceneObject& costObject = entry->m_costButton->Owner();
  // The cost checker sits on the button's own object and writes the price into the label made
  // next, so the entry needs a reference to both the button and the checker.
  UICheckItemCost* cost = costObject.AddComponent<UICheckItemCost>();
  cost->m_costText = Text(costObject, "Text", "", 36.0f, engine::Color::White());
  entry->m_checkCostButton = cost;

  entry->m_adButton = PictureButton(a_root, "AdButton", Kit("buttons/button_blue"), 750.0f, 40.0f, 226.0f, 110.0f);
  entry->m_adReward = ButtonLabel(entry->m_adButton.Get(), "", 30.0f);
  // Hidden from the start; RefreshAdButton shows it once the key is missing and a refill is
  // available.
  entry->m_adButton->Owner().SetActive(false);
}

}  // namespace

// Must run before the panel is first shown, since UIRaid instantiates its entries by this address.
void RaidTemplates::Register() { engine::Templates::Register(ENTRY, BuildEntry); }

UIRaid* BuildRaidPanel(engine::SceneObject& a_parent) {
  engine::SceneObject* root = engine::SceneObject::Create("RaidPanel", &a_parent);
  // Inactive before UIRaid is added: its OnEnable hooks the buttons and fills the list, so it may
  // run only when the references below are set.
  root->SetActive(false);
  Fill(*root);
  // A dimming picture over the whole parent, behind the frame.
  Picture(*root, nullptr, true)->SetColor(kDim);
  engine::SceneObject* frame = engine::SceneObject::Create("Frame", root);
  engine::UiRect* rect = Rect(*frame);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeOffset({kPanelWidth, kPanelHeight});
  Picture(*frame, Kit("frames/popup"), true);

  UIRaid* raid = root->AddComponent<UIRaid>();
  raid->m_closeButton = PictureButton(*frame, "CloseButton", Kit("buttons/close"), kPanelWidth - 110.0f, kPanelHeight - 110.0f,
                                      100.0f, 100.0f);
  engine::SceneObject* title = Child(*frame, "Title", 120.0f, kPanelHeight - 120.0f, kPanelWidth - 240.0f, 90.0f);
  Text(*title, "Text", "SID_RAIDS_TITLE", 52.0f, kInk, true);
  engine::SceneObject* hint = Child(*frame, "Hint", 40.0f, kPanelHeight - 230.0f, kPanelWidth - 80.0f, 100.0f);
  raid->m_hint = Text(*hint, "Text", "", 30.0f, kInk);

  // The raids scroll in their own window between the hint and the bundle: five of them are
  // taller than the panel.
  engine::SceneObject* inner = Child(*frame, "Inner", 20.0f, kListBottom, kPanelWidth - 40.0f, kListTop - kListBottom);
  engine::SceneObject* viewport = engine::SceneObject::Create("Viewport", inner);
  engine::UiRect* viewportRect = Fill(*viewport);
  viewport->AddComponent<engine::RectMask>();  // raids scrolled out of the window are not drawn
  viewport->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());  // drags between entries scroll too
  engine::SceneObject* list = engine::SceneObject::Create("List", viewport);
  engine::UiRect* listRect = Rect(*list);
  // Anchored to the viewport's top edge with the pivot at the top, so the list grows downwards as
  // entries are added and the first raid stays at the top.
  listRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  listRect->SetPivot({0.5f, 1.0f});
  listRect->SetSizeOffset({0.0f, kListTop - kListBottom});
  listRect->SetAnchoredPosition({0.0f, 0.0f});
  engine::VerticalLayout* column = list->AddComponent<engine::VerticalLayout>();
  column->SetSpacing(12.0f);
  column->SetAlignment(engine::ChildAlignment::UpperCenter);
  // Heights come from the entries' preferred size, while widths stay as the entry builder set
  // them.
  column->SetControlChildSize(false, true);
  // Lets the list grow to the sum of its entries; without it the content would stay as high as the
  // window and there would be nothing to scroll.
  list->AddComponent<engine::SizeFitter>()->SetFit(engine::SizeFitter::Fit::Unconstrained, engine::SizeFitter::Fit::Preferred);
  engine::ScrollView* scroll = viewport->AddComponent<engine::ScrollView>();
  scroll->SetContent(listRect);
  scroll->SetViewport(viewportRect);
  scroll->SetAxes(false, true);
  scroll->SetMovement(engine::ScrollView::Movement::Clamped);
  // UIRaid hides this whole window while a raid runs, so the reference is to the outer object and
  // not to the list.
  raid->m_innerPanel = inner;
  raid->m_entryParent = list;
  raid->m_entryPrefab = RaidTemplates::ENTRY;

  // Takes the same rectangle as the list window; RefreshInRaidState shows one of the two and hides
  // the other.
  engine::SceneObject* progress = Child(*frame, "InProgress", 40.0f, kListBottom, kPanelWidth - 80.0f, kListTop - kListBottom);
  engine::SceneObject* progressText = Child(*progress, "Text", 0.0f, 500.0f, kPanelWidth - 80.0f, 120.0f);
  Text(*progressText, "Text", "SID_RAID_IN_PROGRESS", 44.0f, kInk, true);
  raid->m_raidExitButton =
      PictureButton(*progress, "ExitButton", Kit("buttons/button_red"), (kPanelWidth - 80.0f) * 0.5f - 200.0f, 300.0f, 400.0f, 130.0f);
  ButtonLabel(raid->m_raidExitButton.Get(), "SID_RAID_EXIT", 44.0f, true);
  progress->SetActive(false);
  raid->m_raidInProgressObject = progress;

  // Without a bundle instance the reference stays empty, and UIRaid then skips the offer.
  if (engine::SceneObject* bundle = engine::Templates::Instantiate(ShopTemplates::ENTRY_BUNDLE, frame)) {
    Place(*bundle, 20.0f, kBundleBottom, 1000.0f, kListBottom - kBundleGap - kBundleBottom);
    FitRewardsInRows(*bundle);
    raid->m_shopEntryBundle = bundle->GetComponent<UIShopEntryBundle>();
  }
  return raid;
}

// Builds the button with its caption and lock cover, then enables it once UIRaidButton has its
// references.
UIRaidButton* BuildRaidButton(engine::SceneObject& a_parent, float a_x, float a_y) {
  engine::Button* button = PictureButton(a_parent, "RaidButton", Kit("buttons/button_square_green"), a_x, a_y, kButtonSize, kButtonSize);
  engine::SceneObject& object = button->Owner();
  object.SetActive(false);  // the button sets itself up when enabled, with its parts in place
  // The caption stands clear of the button's darker lower rim.
  engine::SceneObject* icon = Child(object, "Icon", 33.0f, 58.0f, kButtonSize - 66.0f, kButtonSize - 66.0f);
  Picture(*icon, Kit("menu/raids"));
  engine::SceneObject* caption = Child(object, "Caption", 0.0f, 16.0f, kButtonSize, 42.0f);
  Text(*caption, "Text", "SID_RAIDS_TITLE", 30.0f, kInk, true);
  // Locked: a grey cover with the lock and, over it, the stage that unlocks the raids.
  engine::SceneObject* lock = Child(object, "Lock", 0.0f, 0.0f, kButtonSize, kButtonSize);
  Picture(*lock, Kit("buttons/button_square_grey"))->SetColor(kLockShade);
  engine::SceneObject* lockIcon = Child(*lock, "LockIcon", 40.0f, 58.0f, kButtonSize - 80.0f, kButtonSize - 80.0f);
  Picture(*lockIcon, Kit("marks/lock"));
  // Same band as the caption, 16 to 58, so the unlock stage takes the caption's place while the
  // cover is shown.
  engine::SceneObject* stage = Child(*lock, "Stage", 0.0f, 16.0f, kButtonSize, 42.0f);
  UIRaidButton* raid = object.AddComponent<UIRaidButton>();
  raid->m_lockObject = lock;
  raid->m_stageText = Text(*stage, "Text", "", 25.0f, kPaper);
  raid->m_lockUnlockScale = {0.9f, 1.0f};
  object.SetActive(true);
  return raid;
}

}  // namespace game
