#include "game/economy/forge/ui/forge_screen_templates.h"

#include <cstddef>
#include <string>

#include "framework/locale/locale_text.h"
#include "framework/ui/popup_panel.h"
#include "game/core/art/art_paths.h"
#include "game/core/configs/equipment_data.h"
#include "game/core/ui/widgets/ui_click_sound.h"
#include "game/economy/board/board_templates.h"
#include "game/economy/cells/ui_cell_item.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "game/economy/forge/ui/ui_forge_equipment_item_info.h"
#include "game/economy/forge/ui/ui_forge_item_info.h"
#include "game/economy/forge/ui/ui_forge_levels.h"
#include "game/economy/forge/ui/ui_forge_rarity_info.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

constexpr engine::Color kTitle{0.114f, 0.133f, 0.188f, 1.0f};  // the kit's ink
constexpr engine::Color kOnRow{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kLock{0.114f, 0.133f, 0.188f, 1.0f};

engine::UiRect* Rect(engine::SceneObject& a_object) {
  engine::UiRect* rect = a_object.GetComponent<engine::UiRect>();
  return rect ? rect : a_object.AddComponent<engine::UiRect>();
}

engine::UiRect* Fill(engine::SceneObject& a_object) {
  engine::UiRect* rect = Rect(a_object);
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeOffset({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

engine::SceneObject* Child(engine::SceneObject& a_parent, const char* a_name, engine::Vec2 a_centre, engine::Vec2 a_size) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, &a_parent);
  engine::UiRect* rect = Rect(*object);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeOffset(a_size);
  rect->SetAnchoredPosition(a_centre);
  return object;
}

engine::Image* Panel(engine::SceneObject& a_object, engine::Color a_color, bool a_hits = false) {
  engine::Image* image = a_object.AddComponent<engine::Image>();
  image->SetColor(a_color);
  image->SetRaycastTarget(a_hits);
  return image;
}

engine::Label* Text(engine::SceneObject& a_object, const std::string& a_text, float a_size, engine::Color a_color,
                    bool a_sid = false) {
  engine::SceneObject* object = engine::SceneObject::Create("Text", &a_object);
  Fill(*object);
  engine::Label* label = object->AddComponent<engine::Label>();
  label->SetText(a_text);
  label->SetFontSize(a_size);
  label->SetBold(true);
  label->SetColor(a_color);
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  label->SetRaycastTarget(false);
  if (a_sid) object->AddComponent<Ferrule::LocaleText>();
  return label;
}

engine::SpritePtr UiKit(const std::string& a_name) {
  return engine::SpriteCache::Shared().Load(std::string(ArtPaths::UI_KIT_FOLDER) + a_name + ".png");
}

engine::Image* Picture(engine::SceneObject& a_object, engine::SpritePtr a_sprite, bool a_hits = false) {
  engine::Image* image = a_object.AddComponent<engine::Image>();
  image->SetSprite(std::move(a_sprite));
  image->SetRaycastTarget(a_hits);
  return image;
}

engine::Button* SpriteButton(engine::SceneObject& a_parent, const char* a_name, engine::Vec2 a_centre, engine::Vec2 a_size,
                             const char* a_sprite) {
  engine::SceneObject* object = Child(a_parent, a_name, a_centre, a_size);
  Picture(*object, UiKit(a_sprite), true);
  object->AddComponent<UIClickSound>();
  return object->AddComponent<engine::Button>();
}

// The window of a popup over a dimmed screen: the kit's popup frame with its title band.
engine::SceneObject* Window(engine::SceneObject& a_root, Ferrule::PopupPanel& a_popup, engine::Vec2 a_size, const char* a_titleSid) {
  Fill(a_root);
  engine::SceneObject* dim = engine::SceneObject::Create("Background", &a_root);
  Fill(*dim);
  a_popup.Background = Panel(*dim, engine::Color::Black().WithAlpha(0.0f), true);
  engine::SceneObject* window = Child(a_root, "Window", {0.0f, 0.0f}, a_size);
  a_popup.ScalableRect = Rect(*window);
  Picture(*window, UiKit("frames/popup"), true);
  Text(*Child(*window, "Title", {0.0f, a_size.y * 0.5f - 90.0f}, {a_size.x - 260.0f, 100.0f}), a_titleSid, 54.0f, kTitle, true);
  return window;
}

engine::Button* CloseButton(engine::SceneObject& a_window, engine::Vec2 a_windowSize) {
  return SpriteButton(a_window, "Close", {a_windowSize.x * 0.5f - 70.0f, a_windowSize.y * 0.5f - 70.0f}, {120.0f, 120.0f},
                      "buttons/close");
}

void BuildForgeRarityInfo(engine::SceneObject& a_root) {
  Rect(a_root)->SetSizeOffset({820.0f, 112.0f});
  UIForgeRarityInfo* row = a_root.AddComponent<UIForgeRarityInfo>();
  row->m_border = Panel(a_root, engine::Color::White());
  engine::SceneObject* inner = Child(a_root, "Background", {0.0f, 0.0f}, {804.0f, 96.0f});
  row->m_background = Panel(*inner, engine::Color::White());
  row->m_rarityTitle = Text(*Child(*inner, "Title", {-250.0f, 0.0f}, {300.0f, 90.0f}), "", 38.0f, kOnRow);
  row->m_currentChance = Text(*Child(*inner, "Current", {80.0f, 0.0f}, {200.0f, 90.0f}), "", 38.0f, kOnRow);
  row->m_nextChance = Text(*Child(*inner, "Next", {290.0f, 0.0f}, {200.0f, 90.0f}), "", 38.0f, kOnRow);
  // The lock hides the chances of a rarity the forge cannot make yet.
  engine::SceneObject* lock = Child(a_root, "Lock", {160.0f, 0.0f}, {500.0f, 112.0f});
  Panel(*lock, kLock);
  Picture(*Child(*lock, "LockIcon", {-130.0f, 0.0f}, {64.0f, 64.0f}), UiKit("marks/lock"));
  row->m_unlockText = Text(*Child(*lock, "Text", {30.0f, 0.0f}, {240.0f, 90.0f}), "", 38.0f, kOnRow);
  row->m_lockObject = lock;
}

void BuildForgeLevels(engine::SceneObject& a_root) {
  constexpr engine::Vec2 kSize{940.0f, 1300.0f};
  UIForgeLevels* popup = a_root.AddComponent<UIForgeLevels>();
  engine::SceneObject* window = Window(a_root, *popup, kSize, "SID_FORGE_LEVELS_TITLE");
  popup->m_closeButton = CloseButton(*window, kSize);
  popup->m_currentLevel = Text(*Child(*window, "CurrentLevel", {80.0f, 460.0f}, {200.0f, 70.0f}), "", 40.0f, kTitle);
  popup->m_nextLevel = Text(*Child(*window, "NextLevel", {290.0f, 460.0f}, {200.0f, 70.0f}), "", 40.0f, kTitle);
  engine::SceneObject* entries = Child(*window, "Entries", {0.0f, -40.0f}, {820.0f, 860.0f});
  engine::VerticalLayout* layout = entries->AddComponent<engine::VerticalLayout>();
  layout->SetSpacing(16.0f);
  popup->m_entriesParent = entries;
  popup->m_rarityInfoPrefab = std::string(kForgeRarityInfoAddress);
  engine::Button* upgrade = SpriteButton(*window, "Upgrade", {0.0f, -530.0f}, {460.0f, 150.0f}, "buttons/button_green");
  popup->m_upgradeButton = upgrade;
  Text(*Child(upgrade->Owner(), "Label", {0.0f, 30.0f}, {440.0f, 60.0f}), "SID_UPGRADE", 42.0f, kOnRow, true);
  engine::SceneObject* costObject = Child(upgrade->Owner(), "Cost", {0.0f, -30.0f}, {440.0f, 60.0f});
  UICheckItemCost* cost = costObject->AddComponent<UICheckItemCost>();
  cost->m_costText = Text(*costObject, "", 42.0f, kOnRow);
  popup->m_checkCost = cost;
  a_root.SetActive(false);
}

// One side: the kind icon and title over the tile, the level arrow beside the tile's foot
// and the "new" mark on its corner.
UIForgeItemInfo* BuildSide(engine::SceneObject& a_window, UIForgeEquipmentItemInfo& a_popup, const char* a_name, float a_x) {
  engine::SceneObject* side = Child(a_window, a_name, {a_x, 60.0f}, {400.0f, 520.0f});
  UIForgeItemInfo* info = side->AddComponent<UIForgeItemInfo>();
  engine::SceneObject* icon = Child(*side, "TypeIcon", {-150.0f, 220.0f}, {72.0f, 72.0f});
  a_popup.m_titleIcons.emplace_back(icon->AddComponent<engine::Image>());
  engine::Label* title = Text(*Child(*side, "Title", {40.0f, 220.0f}, {300.0f, 72.0f}), "", 42.0f, kTitle);
  a_popup.m_titles.emplace_back(title);
  info->m_title = title;
  engine::SceneObject* tileArea = Child(*side, "Tile", {0.0f, -40.0f}, {340.0f, 340.0f});
  if (engine::SceneObject* tile = engine::Templates::Instantiate(BoardTemplates::CELL_ITEM, tileArea)) {
    info->m_cellItem = tile->GetComponent<UICellItem>();
    // A tile to look at, not to drag out of the popup.
    if (engine::UiGroup* group = info->m_cellItem->m_canvasGroup.Get()) group->SetBlocksRaycasts(false);
  }
  engine::SceneObject* arrow = Child(*side, "Arrow", {150.0f, -190.0f}, {84.0f, 84.0f});
  engine::Image* arrowImage = Picture(*arrow, UiKit("marks/arrow_white"));
  engine::SceneObject* mark = Child(*side, "New", {110.0f, 130.0f}, {150.0f, 60.0f});
  Picture(*mark, UiKit("frames/banner"));
  Text(*mark, "SID_NEW", 34.0f, kTitle, true);
  a_popup.m_newIndications.emplace_back(mark);
  if (a_popup.m_equippedArrow) {
    a_popup.m_newArrow = arrowImage;
  } else {
    a_popup.m_equippedArrow = arrowImage;
  }
  return info;
}

void BuildForgeCompare(engine::SceneObject& a_root) {
  constexpr engine::Vec2 kSize{960.0f, 1040.0f};
  UIForgeEquipmentItemInfo* popup = a_root.AddComponent<UIForgeEquipmentItemInfo>();
  engine::SceneObject* window = Window(a_root, *popup, kSize, "SID_FORGE_COMPARE_TITLE");
  popup->m_closeButton = CloseButton(*window, kSize);
  popup->m_equippedItem = BuildSide(*window, *popup, "Equipped", -225.0f);
  popup->m_newOneItem = BuildSide(*window, *popup, "NewOne", 225.0f);
  popup->m_arrowColors = {{0.30f, 0.72f, 0.36f, 1.0f}, {0.85f, 0.25f, 0.22f, 1.0f}};
  popup->m_arrowZRoations = {0.0f, 180.0f};
  popup->m_sellButton = SpriteButton(*window, "Sell", {-225.0f, -400.0f}, {380.0f, 140.0f}, "buttons/button_orange");
  popup->m_sellReward = Text(popup->m_sellButton->Owner(), "", 46.0f, kOnRow);
  popup->m_vfxStartPosition = &popup->m_sellButton->Owner();
  popup->m_equipButton = SpriteButton(*window, "Equip", {225.0f, -400.0f}, {380.0f, 140.0f}, "buttons/button_green");
  Text(popup->m_equipButton->Owner(), "SID_EQUIP", 46.0f, kOnRow, true);
  popup->m_forgeTypesIcons.resize(static_cast<std::size_t>(EquipmentData::EType::FORGE_6) + 1);
  for (const EquipmentData::EType kind : EquipmentData::kForgedKinds) {
    popup->m_forgeTypesIcons[static_cast<std::size_t>(kind)] = engine::SpriteCache::Shared().Load(
        std::string(ArtPaths::EQUIPMENT_TYPES_FOLDER) + EquipmentData::NameOf(kind) + ".png");
  }
  a_root.SetActive(false);
}

}  // namespace

void RegisterForgeScreenTemplates() {
  engine::Templates::Register(std::string(kForgeRarityInfoAddress), &BuildForgeRarityInfo);
  engine::Templates::Register(std::string(kForgeLevelsAddress), &BuildForgeLevels);
  engine::Templates::Register(std::string(kForgeCompareAddress), &BuildForgeCompare);
  RegisterForgePanelTemplate();
}

}  // namespace game
