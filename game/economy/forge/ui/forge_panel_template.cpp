// The forge panel's template: the content of the EQUIPMENT menu panel, 1032 x 780 reference
// units. The worn cells stand in two columns, three kinds each side; between them the level
// and offer buttons on top and the anvil, which is the forge button, with the cell of the
// piece for sale over it.

#include <array>
#include <string>

#include "framework/locale/locale_text.h"
#include "game/core/art/art_paths.h"
#include "game/core/configs/equipment_data.h"
#include "game/core/constants/constants.h"
#include "game/core/ui/widgets/ui_click_sound.h"
#include "game/core/ui/widgets/ui_item_counter.h"
#include "game/economy/board/board_templates.h"
#include "game/economy/forge/ui/forge_screen_templates.h"
#include "game/economy/forge/ui/ui_forge.h"
#include "game/economy/forge/ui/ui_forge_button.h"
#include "game/economy/forge/ui/ui_forge_button_animations.h"
#include "game/economy/forge/ui/ui_forge_cell.h"
#include "game/economy/forge/ui/ui_forge_offer_button.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/skeleton/skeleton_component.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

using Kind = EquipmentData::EType;

constexpr float kWidth = 1032.0f;
constexpr float kHeight = 780.0f;
constexpr float kCell = 190.0f;
constexpr float kCellTitle = 40.0f;
constexpr float kColumnMargin = 20.0f;
// Lower edges of the rows, top row first, 248 apart. A cell takes 190 of that, and the remaining
// 58 hold the title, which reaches 44 below its cell. The lowest title therefore ends 6 above the
// panel's bottom edge.
constexpr float kCellRows[] = {546.0f, 298.0f, 50.0f};
constexpr engine::Color kInk{0.114f, 0.133f, 0.188f, 1.0f};
constexpr engine::Color kPaper{0.953f, 0.906f, 0.800f, 1.0f};
constexpr engine::Color kAccent{0.310f, 0.702f, 0.749f, 1.0f};
// White leaves the icon's own colours as they are, and the low alpha makes it faint.
constexpr engine::Color kFaint{1.0f, 1.0f, 1.0f, 0.28f};

// Where one worn cell stands, by its lower-left corner in the panel, and from which stage it is
// open.
struct CellPlace {
  Kind kind;
  float x, y;
  std::int32_t unlockAtStage;  // as the forge starts making the kind
};
// 1032 - 20 - 190 = 822, so the right column ends 20 before the panel's edge, as the left one
// starts 20 after it.
constexpr float kRightColumn = kWidth - kColumnMargin - kCell;
// The cells are built in this order, which is also their order in the panel's list. The left
// column needs stage 0 and is open from the start.
constexpr std::array<CellPlace, 6> kCellPlaces = {{
    {Kind::FORGE_1, kColumnMargin, kCellRows[0], 0},
    {Kind::FORGE_2, kColumnMargin, kCellRows[1], 0},
    {Kind::FORGE_3, kColumnMargin, kCellRows[2], 0},
    {Kind::FORGE_4, kRightColumn, kCellRows[0], 10},
    {Kind::FORGE_5, kRightColumn, kCellRows[1], 50},
    {Kind::FORGE_6, kRightColumn, kCellRows[2], 100},
}};

// The name is a path inside the kit's folder without its extension, such as "cells/cell_empty".
engine::SpritePtr UiKit(const std::string& a_name) {
  return engine::SpriteCache::Shared().Load(std::string(ArtPaths::UI_KIT_FOLDER) + a_name + ".png");
}

// The file is found by the kind's name, so a new kind needs a picture of the same name in that
// folder.
engine::SpritePtr KindIcon(Kind a_kind) {
  return engine::SpriteCache::Shared().Load(std::string(ArtPaths::EQUIPMENT_TYPES_FOLDER) +
                                            EquipmentData::NameOf(a_kind) + ".png");
}

// A rectangle from its lower-left corner and size in the parent's rectangle.
engine::UiRect* Place(engine::SceneObject& a_object, float a_x, float a_y, float a_width, float a_height) {
  // An object that already has a rectangle keeps it and gets new values; a second one is not
  // added.
  engine::UiRect* rect = a_object.GetComponent<engine::UiRect>();
  if (!rect) rect = a_object.AddComponent<engine::UiRect>();
  // With both anchors in the same corner the parent's size adds nothing, and the size offset is
  // the full size.
  rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeOffset({a_width, a_height});
  // The pivot is in the middle, so half the size is added to the corner. A 190 cell at (20, 546)
  // gets the position (115, 641).
  rect->SetAnchoredPosition({a_x + a_width * 0.5f, a_y + a_height * 0.5f});
  return rect;
}

// The coordinates count from the lower-left corner of the parent's rectangle, and negative ones
// place the object outside it.
engine::SceneObject* Area(engine::SceneObject& a_parent, const std::string& a_name, float a_x, float a_y, float a_width,
                          float a_height) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, &a_parent);
  Place(*object, a_x, a_y, a_width, a_height);
  return object;
}

engine::Image* Picture(engine::SceneObject& a_parent, const std::string& a_name, engine::SpritePtr a_sprite, float a_x,
                       float a_y, float a_width, float a_height, engine::Color a_color = engine::Color::White()) {
  engine::Image* image = Area(a_parent, a_name, a_x, a_y, a_width, a_height)->AddComponent<engine::Image>();
  image->SetSprite(std::move(a_sprite));
  image->SetColor(a_color);
  // Plain pictures let presses through, so art lying on a button does not take the press from it.
  // Pressable turns this on again for its own picture.
  image->SetRaycastTarget(false);
  return image;
}

engine::Label* Text(engine::SceneObject& a_parent, const std::string& a_name, const std::string& a_text, float a_size,
                    engine::Color a_color, float a_x, float a_y, float a_width, float a_height, bool a_localized = false) {
  engine::SceneObject* object = Area(a_parent, a_name, a_x, a_y, a_width, a_height);
  engine::Label* label = object->AddComponent<engine::Label>();
  label->SetText(a_text);
  label->SetFontSize(a_size);
  label->SetBold(true);
  label->SetColor(a_color);
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  label->SetRaycastTarget(false);
  // A localized text is passed as its key, such as "SID_NEW". The label already holds that key
  // when the locale component is added.
  if (a_localized) object->AddComponent<Ferrule::LocaleText>();
  return label;
}

// A pressable picture with the click sound.
engine::SceneObject* Pressable(engine::SceneObject& a_parent, const std::string& a_name, engine::SpritePtr a_sprite, float a_x,
                               float a_y, float a_width, float a_height, engine::Color a_color = engine::Color::White()) {
  engine::Image* image = Picture(a_parent, a_name, std::move(a_sprite), a_x, a_y, a_width, a_height, a_color);
  // The button needs its picture to be hit by presses, which Picture has just turned off.
  image->SetRaycastTarget(true);
  engine::SceneObject& object = image->Owner();
  object.AddComponent<engine::Button>();
  object.AddComponent<UIClickSound>();
  return &object;
}

// A worn-piece cell: the kind's faint icon while empty, its name below, and the lock that
// covers it below its unlock stage. The tile goes on top of the frame.
UIForgeCell* BuildCell(engine::SceneObject& a_panel, const CellPlace& a_place) {
  // The one name gives the object's name, the icon's file and the title's text key, so the three
  // have to agree for each kind.
  const std::string name = EquipmentData::NameOf(a_place.kind);
  engine::SceneObject* object = Pressable(a_panel, "Cell_" + name, UiKit("cells/cell_empty"), a_place.x, a_place.y, kCell, kCell);
  // An inset of 0.2 on each side leaves 0.6 for the icon: it covers 38 to 152 of the 190.
  Picture(*object, "KindIcon", KindIcon(a_place.kind), kCell * 0.2f, kCell * 0.2f, kCell * 0.6f, kCell * 0.6f, kFaint);
  // The title hangs below the frame and is 20 wider on each side, which gives a long name more
  // room than the cell's width.
  Text(*object, "Title", "SID_EQUIPMENT_" + name + "_TITLE", 30.0f, kPaper, -20.0f, -kCellTitle - 4.0f, kCell + 40.0f,
       kCellTitle, true);
  UIForgeCell* cell = object->AddComponent<UIForgeCell>();
  cell->itemType = a_place.kind;
  cell->m_unlockAtStage = a_place.unlockAtStage;

  // The lock comes after the kind icon, so that it lies over it. It does not take presses: a press
  // on a locked cell still reaches the cell's button, which can then tell the player why it is
  // closed.
  engine::Image* lock = Picture(*object, "Lock", UiKit("cells/cell_locked"), 0.0f, 0.0f, kCell, kCell);
  Picture(lock->Owner(), "LockIcon", UiKit("marks/lock"), (kCell - 64.0f) * 0.5f, 78.0f, 64.0f, 64.0f);
  // The icon and this text are children of the lock, so switching the lock object off hides all
  // three. The text starts empty and is left to the cell.
  cell->m_stageText = Text(lock->Owner(), "Stage", "", 28.0f, kPaper, 0.0f, 18.0f, kCell, 48.0f);
  cell->m_lockObject = &lock->Owner();
  return cell;
}

// The anvil with its hammer: pressing it forges. The parts counter shows what one forge
// costs; the hint below says what to do.
UIForgeButton* BuildForgeButton(engine::SceneObject& a_panel) {
  // 286 + 460 + 286 = 1032 centres the button in the panel.
  constexpr float kX = 286.0f;
  constexpr float kY = 40.0f;
  constexpr float kSize = 460.0f;
  // The button's own picture has no sprite and a clear colour, and serves as the area that takes
  // the press. It reaches from 40 to 600, below the upper buttons that start at 648.
  engine::SceneObject* object = Pressable(a_panel, "ForgeButton", nullptr, kX, kY, kSize, kSize + 100.0f, engine::Color::Clear());

  // Glow and scan line start with alpha 0, so neither shows while the button rests.
  engine::Image* glow = Picture(*object, "Glow", UiKit("forge/glow"), 40.0f, 170.0f, kSize - 80.0f, 260.0f,
                                {kAccent.r, kAccent.g, kAccent.b, 0.0f});
  // A tiny rectangle serves as the point where the skeleton stands: its middle is at 230, half the
  // button's width.
  engine::SceneObject* art = Area(*object, "Hammer", kSize * 0.5f - 1.0f, 170.0f, 2.0f, 2.0f);
  engine::SkeletonGraphic* skeleton = art->AddComponent<engine::SkeletonGraphic>();
  skeleton->SetCanvasUnitsPerUnit(125.0f);
  skeleton->Load(ArtPaths::FORGE_HAMMER_SKELETON);
  engine::Image* scanLine = Picture(*object, "ScanLine", UiKit("forge/scan_line"), 60.0f, 500.0f, kSize - 120.0f, 16.0f,
                                    {kAccent.r, kAccent.g, kAccent.b, 0.0f});

  engine::Image* counterBack = Picture(*object, "Counter", UiKit("frames/tooltip"), kSize * 0.5f - 130.0f, 92.0f, 260.0f, 72.0f);
  engine::Label* count = Text(counterBack->Owner(), "Value", "", 40.0f, kPaper, 0.0f, 0.0f, 260.0f, 72.0f);
  UIItemCounter* counter = counterBack->Owner().AddComponent<UIItemCounter>();
  counter->m_itemType = Constants::Item::Type::BIGNUM;
  counter->m_itemId = Constants::Item::Id::PARTS;
  counter->m_withIcon = true;
  // The counter sits on the back picture and writes into the label inside it. The label starts
  // empty.
  counter->m_counter = count;
  Text(*object, "Hint", "SID_FORGE_TAP_TO_FORGE", 32.0f, kPaper, 0.0f, 20.0f, kSize, 56.0f, true);

  UIForgeButtonAnimations* sweep = object->AddComponent<UIForgeButtonAnimations>();
  sweep->m_scanLine = &scanLine->Owner();
  sweep->m_glowImage = glow;
  // The sweep starts where the line was placed, so this has to be read after the line is made. The
  // line comes down 300, from 500 to 200, and stays above the counter, whose top is at 164.
  sweep->m_scenLineIdleLocation = scanLine->GetTransform().LocalPosition();
  sweep->m_scanLineBottomLocation = sweep->m_scenLineIdleLocation - engine::Vec3{0.0f, 300.0f, 0.0f};

  UIForgeButton* button = object->AddComponent<UIForgeButton>();
  button->m_counter = counter;
  button->m_animation = skeleton;
  return button;
}

// The cell of the piece for sale, where the anvil stands, with a "new" banner over it.
UIForgeCell* BuildForgedCell(engine::SceneObject& a_panel) {
  // The cell covers 250 to 470 in height, its banner reaches 552 and its hint goes down to 130.
  // All of this lies within the forge button's area.
  constexpr float kSize = 220.0f;
  engine::SceneObject* object =
      Pressable(a_panel, "ForgedCell", UiKit("cells/cell_highlight"), (kWidth - kSize) * 0.5f, 250.0f, kSize, kSize);
  engine::Image* banner = Picture(*object, "Banner", UiKit("frames/banner"), -40.0f, kSize + 12.0f, kSize + 80.0f, 70.0f);
  Text(banner->Owner(), "Text", "SID_NEW", 36.0f, kInk, 0.0f, 0.0f, kSize + 80.0f, 70.0f, true);
  Text(*object, "Hint", "SID_FORGE_TAP_TO_COMPARE", 32.0f, kPaper, -120.0f, -120.0f, kSize + 240.0f, 56.0f, true);
  // This cell gets no kind, unlock stage or lock object, so UIForgeCell has to work without them.
  UIForgeCell* cell = object->AddComponent<UIForgeCell>();
  // The cell starts hidden, since it shares its place with the forge button, which shows while
  // nothing is for sale.
  object->SetActive(false);
  return cell;
}

void BuildForgePanel(engine::SceneObject& a_root) {
  Place(a_root, 0.0f, 0.0f, kWidth, kHeight);
  UIForge* panel = a_root.AddComponent<UIForge>();
  panel->m_cellItemPrefab = BoardTemplates::CELL_ITEM;
  // The order of the building calls is the order of the children, and later ones lie over earlier
  // ones.
  for (const CellPlace& place : kCellPlaces) panel->m_cells.emplace_back(BuildCell(a_root, place));

  // The two buttons are 350 and 194 wide with 16 between them, together 560, which leaves 236 on
  // each side of the panel.
  engine::SceneObject* level = Pressable(a_root, "ForgeLevelButton", UiKit("buttons/button_blue"), 236.0f, 648.0f, 350.0f, 120.0f);
  panel->m_forgeLevelButton = level->GetComponent<engine::Button>();
  // The text starts empty because it changes with the forge level; the panel holds the label to
  // write it.
  panel->m_forgeLevelText = Text(*level, "Text", "", 34.0f, engine::Color::White(), 10.0f, 8.0f, 330.0f, 104.0f);
  engine::SceneObject* offer = Pressable(a_root, "ForgeOfferButton", UiKit("buttons/button_purple"), 602.0f, 648.0f, 194.0f, 120.0f);
  Text(*offer, "Text", "SID_FORGE_OFFER_BUTTON", 34.0f, engine::Color::White(), 6.0f, 8.0f, 182.0f, 104.0f, true);
  // The panel keeps no reference to the offer button, so the component on it has to do its work
  // alone.
  offer->AddComponent<UIForgeOfferButton>();

  panel->m_forgeButton = BuildForgeButton(a_root);
  // The forged cell comes after the forge button, so that it lies on top where the two overlap.
  panel->m_currentForged = BuildForgedCell(a_root);
}

}  // namespace

// Only the builder is stored here. The panel is made when a caller instantiates this address, so
// registration has to come first.
void RegisterForgePanelTemplate() { engine::Templates::Register(std::string(kForgePanelAddress), &BuildForgePanel); }

}  // namespace game
