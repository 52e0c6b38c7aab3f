/*
 * Builds the board screen's scene objects in code. Register pairs four template keys with builder
 * functions, and each builder fills the empty root it is given with components and child objects,
 * then stores pointers to those parts in the root's own view component. Both kinds of cell share
 * BuildTarget, which the squad cell then extends. Small helpers make the pictures, labels and
 * rectangles. The order in which children are created is also their drawing order, so a part added
 * later covers the earlier ones unless its sibling index is changed.
 */
#include "game/economy/board/board_templates.h"

#include "framework/pool/pool_object.h"
#include "game/core/art/art_paths.h"
#include "game/core/constants/constants.h"
#include "game/economy/board/ui_drop_target.h"
#include "game/economy/board/ui_equip_cell.h"
#include "game/economy/board/ui_vfx_merge.h"
#include "game/economy/cells/ui_cell_item.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/skeleton/animation_state.h"
#include "platform/engine/skeleton/skeleton_component.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game::BoardTemplates {
namespace {

// kInk also colours the level text on the cell view, and kShade is the same colour at 55 %
// opacity.
constexpr engine::Color kInk{0.114f, 0.133f, 0.188f, 1.0f};    // every outline
constexpr engine::Color kPaper{0.953f, 0.906f, 0.800f, 1.0f};  // light text
constexpr engine::Color kShade{0.114f, 0.133f, 0.188f, 0.55f};  // behind texts on a tile
// Given to the pool object as its lifetime. It is a fixed number, not read from the animation, so
// a burst of another length needs it adjusted by hand.
constexpr float kMergeEffectSeconds = 0.6f;

// a_name may contain a subfolder but no extension: "cells/cell_empty" becomes the kit folder
// followed by "cells/cell_empty.png".
engine::SpritePtr UiKit(const std::string& a_name) {
  return engine::SpriteCache::Shared().Load(std::string(ArtPaths::UI_KIT_FOLDER) + a_name + ".png");
}

// The icon is one sprite inside an atlas, addressed as the atlas path with the key in square
// brackets.
engine::SpritePtr TextIcon(const std::string& a_key) {
  return engine::SpriteCache::Shared().Load(std::string(Constants::Path::TEXT_ICONS_ATLAS_PATH) + "[" + a_key + "]");
}

// The rectangle of the parent less a_margin on every side (a negative margin reaches out).
engine::UiRect* Inset(engine::SceneObject& a_object, float a_margin) {
  // Reuses a rectangle that is already there, so it can be called on a root or on a child that may
  // have been given one.
  engine::UiRect* rect = a_object.GetComponent<engine::UiRect>();
  if (!rect) rect = a_object.AddComponent<engine::UiRect>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // The anchors span the whole parent, so the size offset is the difference from the parent's
  // size, counted over both sides. A margin of -6 gives +12 in width and height, which is 6 units
  // beyond each edge.
  rect->SetSizeOffset({-2.0f * a_margin, -2.0f * a_margin});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

// A rectangle given by fractions of the parent (from its lower-left corner).
engine::UiRect* Share(engine::SceneObject& a_object, float a_left, float a_bottom, float a_right, float a_top) {
  // Unlike Inset, this adds a rectangle without looking for an existing one, so call it once per
  // object. With a zero offset the size comes from the anchors alone: 0.25 to 0.75 of a parent 140
  // wide is 70 wide, and it follows the parent when that is resized.
  engine::UiRect* rect = a_object.AddComponent<engine::UiRect>();
  rect->SetAnchors({a_left, a_bottom}, {a_right, a_top});
  rect->SetSizeOffset({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

// Creates a child that shows a_sprite tinted by a_color; a null sprite is allowed and leaves a
// plain rectangle. The caller still has to place it with Inset or Share.
engine::Image* Picture(engine::SceneObject* a_parent, const std::string& a_name, engine::SpritePtr a_sprite,
                       engine::Color a_color = engine::Color::White()) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, a_parent);
  engine::Image* image = object->AddComponent<engine::Image>();
  image->SetSprite(std::move(a_sprite));
  image->SetColor(a_color);
  // Decoration must not catch the pointer, or it would cover the part beneath that takes drops and
  // drags. A picture that should be touched has to switch this back on.
  image->SetRaycastTarget(false);
  return image;
}

// Creates a bold, vertically centred label with no text; the view that receives the pointer fills
// it in. Like Picture, it ignores the pointer and leaves the placing to the caller.
engine::Label* Text(engine::SceneObject* a_parent, const std::string& a_name, float a_size, engine::Color a_color,
                    engine::HorizontalAlign a_align = engine::HorizontalAlign::Center) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, a_parent);
  engine::Label* label = object->AddComponent<engine::Label>();
  label->SetFontSize(a_size);
  label->SetBold(true);
  label->SetColor(a_color);
  label->SetAlignment(a_align, engine::VerticalAlign::Middle);
  label->SetRaycastTarget(false);
  return label;
}

// The parts every cell has: its frame (which takes the drops), the anchor of its view, the
// empty mark and the merge highlight, drawn last.
template <class T>
T* BuildTarget(engine::SceneObject& a_root, const std::string& a_frame, float a_viewTop) {
  // T must offer m_background, m_emptyIcon, m_cellItemSlot and m_border. The 140 by 140 size is
  // only a start: the children are anchored to the root and follow the size it is given later.
  engine::UiRect* rect = a_root.AddComponent<engine::UiRect>();
  rect->SetSizeOffset({140.0f, 140.0f});
  engine::Image* frame = a_root.AddComponent<engine::Image>();
  frame->SetSprite(UiKit(a_frame));
  T* target = a_root.AddComponent<T>();
  target->m_background = frame;

  engine::Image* empty = Picture(&a_root, "EmptyIcon", TextIcon("EQUIPMENT_MERGE_OBJECT"), {1.0f, 1.0f, 1.0f, 0.16f});
  // a_viewTop squeezes the vertical fractions into the lower part of the cell. At 0.82 the mark
  // runs from 0.205 to 0.615 of the height, at 1.0 from 0.25 to 0.75; the slot below is scaled the
  // same way.
  Share(empty->Owner(), 0.25f, 0.25f * a_viewTop, 0.75f, 0.75f * a_viewTop);
  target->m_emptyIcon = &empty->Owner();

  engine::SceneObject* slot = engine::SceneObject::Create("Slot", &a_root);
  Share(*slot, 0.04f, 0.04f * a_viewTop, 0.96f, 0.96f * a_viewTop);
  target->m_cellItemSlot = slot;

  engine::Image* border = Picture(&a_root, "Border", UiKit("cells/cell_highlight"));
  Inset(border->Owner(), -6.0f);
  // Starts hidden; the cell component reaches it through m_border.
  border->Owner().SetActive(false);
  target->m_border = &border->Owner();
  return target;
}

// A plain board cell has no title strip, so a view top of 1.0 leaves the full height to the item.
void BuildDropTarget(engine::SceneObject& a_root) { BuildTarget<UIDropTarget>(a_root, "cells/cell_empty", 1.0f); }

// Extends the common cell with the unit behind the slot and with the title, level badge and
// upgrade button around it. These children are appended after the highlight, which is why the
// sibling order is corrected on the way and once more at the end.
void BuildEquipCell(engine::SceneObject& a_root) {
  // The upper part names the cell; the view sits in the square below it.
  constexpr float kViewTop = 0.82f;
  UIEquipCell* cell = BuildTarget<UIEquipCell>(a_root, "cells/cell_squad", kViewTop);

  // The unit of the slot, faint behind the gun; both show once a unit is known.
  engine::Image* rarity = Picture(&a_root, "UnitRarity", nullptr, {1.0f, 1.0f, 1.0f, 0.0f});
  Share(rarity->Owner(), 0.08f, 0.06f, 0.92f, 0.78f);
  // Moves the rarity picture behind the empty mark and the slot. The unit then takes index 1, so
  // it lies over its rarity colour but still under the gun.
  rarity->Owner().SetSiblingIndex(0);
  rarity->Owner().SetActive(false);
  cell->m_unitRarityBackground = rarity;
  engine::Image* unit = Picture(&a_root, "UnitIcon", nullptr, {1.0f, 1.0f, 1.0f, 0.45f});
  Share(unit->Owner(), 0.1f, 0.08f, 0.9f, 0.7f);
  unit->Owner().SetSiblingIndex(1);
  unit->Owner().SetActive(false);
  cell->m_unitIcon = unit;

  engine::Label* title = Text(&a_root, "Title", 24.0f, kPaper);
  Share(title->Owner(), 0.2f, kViewTop, 0.76f, 0.99f);
  cell->m_title = title;

  engine::Image* badge = Picture(&a_root, "LevelBadge", UiKit("marks/badge"));
  // The negative left edge lets the badge stick out of the cell by 4 % of its width, as the
  // upgrade button does at the upper right.
  Share(badge->Owner(), -0.04f, 0.78f, 0.22f, 1.0f);
  engine::Label* level = Text(&badge->Owner(), "Level", 24.0f, engine::Color::White());
  Share(level->Owner(), 0.0f, 0.0f, 1.0f, 1.0f);
  cell->m_level = level;

  engine::SceneObject* upgrade = engine::SceneObject::Create("UpgradeButton", &a_root);
  Share(*upgrade, 0.74f, 0.80f, 1.04f, 1.06f);
  // Added directly instead of through Picture, which would switch off the raycast target of the
  // button's image.
  engine::Image* info = upgrade->AddComponent<engine::Image>();
  info->SetSprite(UiKit("buttons/info"));
  upgrade->AddComponent<engine::Button>();
  cell->m_upgradeButton = upgrade->AddComponent<UIEquipCellButton>();
  // The highlight stays the last child.
  cell->m_border->SetAsLastSibling();
}

// Builds the view of one item, stretched over whatever parent it is put into. Sprites, texts and
// the rarity colour stay blank here, and the parts that need them start disabled, hidden,
// transparent or empty.
void BuildCellItem(engine::SceneObject& a_root) {
  Inset(a_root, 0.0f);
  engine::UiGroup* group = a_root.AddComponent<engine::UiGroup>();
  UICellItem* view = a_root.AddComponent<UICellItem>();
  view->m_canvasGroup = group;

  // Every visible part hangs below this object, so moving or scaling it affects the whole picture
  // while the root's rectangle stays in place.
  engine::SceneObject* punch = engine::SceneObject::Create("Punch", &a_root);
  Inset(*punch, 0.0f);
  view->m_punchVFXAim = punch;

  engine::Image* outline = Picture(punch, "BlackBorder", UiKit("cells/cell_empty"), kInk);
  // The outline reaches 4 units past the view on each side and is created before the background,
  // which covers its middle and leaves an ink rim.
  Inset(outline->Owner(), -4.0f);
  view->m_blackBorder = &outline->Owner();
  engine::Image* background = Picture(punch, "Background", UiKit("cells/cell_rarity_0"));
  Inset(background->Owner(), 0.0f);
  background->SetRaycastTarget(true);  // what the pointer takes to drag the view
  view->m_background = background;

  engine::Image* icon = Picture(punch, "Icon", nullptr);
  Share(icon->Owner(), 0.1f, 0.16f, 0.9f, 0.9f);
  // Off until the view shows an item: a picture without a sprite would fill the cell white.
  icon->SetEnabled(false);
  view->m_icon = icon;

  // Without a sprite this is a plain rectangle, so the tint set through m_coloredBorders fills it
  // evenly. It starts fully transparent to keep a white block from showing before an item is set.
  engine::Image* levelBack = Picture(punch, "LevelBack", nullptr);
  levelBack->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});  // the item's rarity colours it
  Share(levelBack->Owner(), 0.04f, 0.74f, 0.38f, 0.96f);
  view->m_coloredBorders.emplace_back(levelBack);
  engine::Label* level = Text(&levelBack->Owner(), "Level", 26.0f, kInk);
  Share(level->Owner(), 0.0f, 0.0f, 1.0f, 1.0f);
  view->m_level = level;

  engine::Image* attributeBack = Picture(punch, "AttributeBack", nullptr, kShade);
  Share(attributeBack->Owner(), 0.04f, 0.04f, 0.96f, 0.24f);
  // The icon is right-aligned and ends at 0.42 while the value is left-aligned and starts at 0.44,
  // so the two stay side by side around a narrow gap whatever the length of the number.
  engine::Label* attributeIcon = Text(&attributeBack->Owner(), "AttributeIcon", 24.0f, kPaper, engine::HorizontalAlign::Right);
  Share(attributeIcon->Owner(), 0.0f, 0.0f, 0.42f, 1.0f);
  view->m_attributeIcon = attributeIcon;
  engine::Label* attributeValue = Text(&attributeBack->Owner(), "AttributeValue", 24.0f, kPaper, engine::HorizontalAlign::Left);
  Share(attributeValue->Owner(), 0.44f, 0.0f, 1.0f, 1.0f);
  view->m_attributeValue = attributeValue;
  engine::Label* title = Text(punch, "AttributeTitle", 18.0f, kPaper);
  Share(title->Owner(), 0.04f, 0.24f, 0.96f, 0.36f);
  title->Owner().SetActive(false);
  view->m_attributeTitle = title;
}

// Builds a burst that plays once. Its rectangle has no size of its own, so the effect is centred
// on the point where it is placed.
void BuildMergeEffect(engine::SceneObject& a_root) {
  engine::UiRect* rect = a_root.AddComponent<engine::UiRect>();
  rect->SetSizeOffset({0.0f, 0.0f});
  Ferrule::PoolObject* pooled = a_root.AddComponent<Ferrule::PoolObject>();
  pooled->lifetime = kMergeEffectSeconds;
  engine::SkeletonGraphic* burst = a_root.AddComponent<engine::SkeletonGraphic>();
  // The state is touched only after the skeleton has loaded; if loading fails, no animation is set
  // but the effect object is still completed. The final false means the animation does not loop.
  if (burst->Load(ArtPaths::MERGE_EFFECT_SKELETON)) burst->State()->SetAnimation(0, ArtPaths::MERGE_ANIMATION, false);
  UIVFX_Merge* effect = a_root.AddComponent<UIVFX_Merge>();
  effect->m_animations.emplace_back(burst);
  effect->m_graphic.emplace_back(burst);
}

}  // namespace

// Hands over only keys and functions; each builder receives its root as an argument, so a new
// template needs a key in the header, a builder above and a line here.
void Register() {
  engine::Templates::Register(DROP_TARGET, BuildDropTarget);
  engine::Templates::Register(EQUIP_CELL, BuildEquipCell);
  engine::Templates::Register(CELL_ITEM, BuildCellItem);
  engine::Templates::Register(MERGE_EFFECT, BuildMergeEffect);
}

}  // namespace game::BoardTemplates
