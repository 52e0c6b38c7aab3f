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
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

using namespace shop_ui;

constexpr engine::Vec2 kEntry{1000.0f, 330.0f};
constexpr float kPanelWidth = 1040.0f;
constexpr float kPanelHeight = 1640.0f;

engine::Label* ButtonLabel(engine::Button* a_button, const std::string& a_text, float a_size, bool a_sid = false) {
  return Text(a_button->Owner(), "Text", a_text, a_size, engine::Color::White(), a_sid);
}

void BuildEntry(engine::SceneObject& a_root) {
  Rect(a_root)->SetSizeOffset(kEntry);
  a_root.AddComponent<engine::LayoutSize>()->SetPreferred(kEntry);
  Picture(a_root, Kit("frames/banner"));
  UIRaidEntry* entry = a_root.AddComponent<UIRaidEntry>();
  engine::SceneObject* icon = Child(a_root, "Icon", 24.0f, 60.0f, 210.0f, 210.0f);
  entry->m_icon = Picture(*icon, nullptr);
  engine::SceneObject* title = Child(a_root, "Title", 250.0f, 250.0f, 480.0f, 60.0f);
  entry->m_title = Text(*title, "Text", "", 42.0f, kPaper);
  entry->m_title->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  engine::SceneObject* description = Child(a_root, "Description", 250.0f, 40.0f, 480.0f, 200.0f);
  entry->m_description = Text(*description, "Text", "", 26.0f, kPaper);
  entry->m_description->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Top);

  entry->m_minusButton = PictureButton(a_root, "MinusButton", Kit("buttons/button_blue"), 24.0f, 8.0f, 60.0f, 52.0f);
  ButtonLabel(entry->m_minusButton.Get(), "-", 40.0f);
  engine::SceneObject* level = Child(a_root, "Level", 84.0f, 8.0f, 90.0f, 52.0f);
  entry->m_raidLevel = Text(*level, "Text", "", 28.0f, kPaper);
  entry->m_plusButton = PictureButton(a_root, "PlusButton", Kit("buttons/button_blue"), 174.0f, 8.0f, 60.0f, 52.0f);
  ButtonLabel(entry->m_plusButton.Get(), "+", 40.0f);

  entry->m_costButton = PictureButton(a_root, "CostButton", Kit("buttons/button_green"), 750.0f, 170.0f, 226.0f, 110.0f);
  engine::SceneObject& costObject = entry->m_costButton->Owner();
  UICheckItemCost* cost = costObject.AddComponent<UICheckItemCost>();
  cost->m_costText = Text(costObject, "Text", "", 36.0f, engine::Color::White());
  entry->m_checkCostButton = cost;

  entry->m_adButton = PictureButton(a_root, "AdButton", Kit("buttons/button_blue"), 750.0f, 40.0f, 226.0f, 110.0f);
  entry->m_adReward = ButtonLabel(entry->m_adButton.Get(), "", 30.0f);
  entry->m_adButton->Owner().SetActive(false);
}

}  // namespace

void RaidTemplates::Register() { engine::Templates::Register(ENTRY, BuildEntry); }

UIRaid* BuildRaidPanel(engine::SceneObject& a_parent) {
  engine::SceneObject* root = engine::SceneObject::Create("RaidPanel", &a_parent);
  root->SetActive(false);
  Fill(*root);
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

  engine::SceneObject* inner = Child(*frame, "Inner", 20.0f, 380.0f, kPanelWidth - 40.0f, kPanelHeight - 620.0f);
  engine::VerticalLayout* column = inner->AddComponent<engine::VerticalLayout>();
  column->SetSpacing(12.0f);
  column->SetAlignment(engine::ChildAlignment::UpperCenter);
  raid->m_innerPanel = inner;
  raid->m_entryParent = inner;
  raid->m_entryPrefab = RaidTemplates::ENTRY;

  engine::SceneObject* progress = Child(*frame, "InProgress", 40.0f, 380.0f, kPanelWidth - 80.0f, kPanelHeight - 620.0f);
  engine::SceneObject* progressText = Child(*progress, "Text", 0.0f, 500.0f, kPanelWidth - 80.0f, 120.0f);
  Text(*progressText, "Text", "SID_RAID_IN_PROGRESS", 44.0f, kInk, true);
  raid->m_raidExitButton =
      PictureButton(*progress, "ExitButton", Kit("buttons/button_red"), (kPanelWidth - 80.0f) * 0.5f - 200.0f, 300.0f, 400.0f, 130.0f);
  ButtonLabel(raid->m_raidExitButton.Get(), "SID_RAID_EXIT", 44.0f, true);
  progress->SetActive(false);
  raid->m_raidInProgressObject = progress;

  if (engine::SceneObject* bundle = engine::Templates::Instantiate(ShopTemplates::ENTRY_BUNDLE, frame)) {
    Place(*bundle, 20.0f, 40.0f, 1000.0f, 300.0f);
    raid->m_shopEntryBundle = bundle->GetComponent<UIShopEntryBundle>();
  }
  return raid;
}

UIRaidButton* BuildRaidButton(engine::SceneObject& a_parent, float a_x, float a_y) {
  engine::Button* button = PictureButton(a_parent, "RaidButton", Kit("menu/raids"), a_x, a_y, 140.0f, 140.0f);
  engine::SceneObject& object = button->Owner();
  object.SetActive(false);  // the button sets itself up when enabled, with its parts in place
  engine::SceneObject* lock = Child(object, "Lock", 0.0f, 0.0f, 140.0f, 140.0f);
  Picture(*lock, Kit("marks/lock"));
  engine::SceneObject* stage = Child(*lock, "Stage", -30.0f, -44.0f, 200.0f, 44.0f);
  UIRaidButton* raid = object.AddComponent<UIRaidButton>();
  raid->m_lockObject = lock;
  raid->m_stageText = Text(*stage, "Text", "", 26.0f, kPaper);
  raid->m_lockUnlockScale = {0.9f, 1.0f};
  object.SetActive(true);
  return raid;
}

}  // namespace game
