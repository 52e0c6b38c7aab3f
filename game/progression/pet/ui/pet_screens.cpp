/*
 * Builds the pet window, the skills info popup and the four row templates as object trees in code.
 * Each builder places its pictures and labels first, then adds the component that drives them and
 * hands it references to those parts. The windows give their row lists a template path and a
 * parent, and that parent also carries the layout that arranges the rows. Positions count from the
 * parent's lower left corner, so a larger y lies higher.
 */
#include "game/progression/pet/ui/pet_screens.h"

#include "game/progression/partners/ui/ui_partner_modifier.h"
#include "game/progression/partners/ui/ui_partner_modifiers.h"

#include <string>
#include <vector>

#include "game/core/art/art_paths.h"
#include "game/core/constants/constants.h"
#include "game/economy/cost/cost_label_parts.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "game/progression/pet/ui/ui_pet.h"
#include "game/progression/pet/ui/ui_pet_active_effect.h"
#include "game/progression/pet/ui/ui_pet_active_effects.h"
#include "game/progression/pet/ui/ui_pet_skill_button.h"
#include "game/progression/pet/ui/ui_pet_skills.h"
#include "game/progression/pet/ui/ui_pet_skills_info.h"
#include "game/progression/pet/ui/ui_pet_skills_info_button.h"
#include "game/progression/pet/ui/ui_pet_skills_info_entry.h"
#include "game/progression/widgets/screen_parts.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/skeleton/animation_state.h"
#include "platform/engine/skeleton/skeleton_component.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

using namespace screen_parts;

// Three buttons of this size with the row's spacing of 24 take 3 * 188 + 2 * 24 = 612 units, which
// fits the 820 wide skill row.
constexpr float kSkillSize = 188.0f;
constexpr float kSkillIconSize = 136.0f;
constexpr engine::Vec2 kBadgeSize{300.0f, 76.0f};
// The info window's list is 860 high: five rows with spacing 16 take 5 * 150 + 4 * 16 = 814, and a
// sixth would run out of it.
constexpr engine::Vec2 kInfoRowSize{820.0f, 150.0f};
constexpr engine::Vec2 kModifierRowSize{520.0f, 64.0f};
constexpr engine::Color kGold{0.988f, 0.780f, 0.290f, 1.0f};
constexpr float kInfoWindowWidth = 940.0f;
constexpr float kInfoWindowHeight = 1130.0f;
constexpr engine::Color kIconShadow{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kCoolingTimer{1.0f, 1.0f, 1.0f, 1.0f};

constexpr char kSkillsInfoTitleSid[] = "SID_PET_SKILLS_INFO_TITLE";
constexpr char kSkillsSid[] = "SID_PET_SKILLS";

// The file name is the skill item type, an underscore and the id, so id "2" gives a name ending in
// "_2.png".
engine::SpritePtr SkillIcon(const std::string& a_id) {
  return engine::SpriteCache::Shared().Load(std::string(Constants::Path::PET_SKILLS_ICONS_FOLDER) + Constants::Item::Type::PET_SKILL +
                                            "_" + a_id + ".png");
}

void BuildSkillButton(engine::SceneObject& a_root) {
  a_root.AddComponent<engine::UiRect>()->SetSizeOffset({kSkillSize, kSkillSize});
  engine::Image* background = a_root.AddComponent<engine::Image>();
  background->SetSprite(UiKit("buttons/button_square_blue"));
  a_root.AddComponent<engine::Button>();

  // Centres the icon: (188 - 136) / 2 = 26 from the left. Vertically it sits 6 higher, at 32.
  const float iconAt = (kSkillSize - kSkillIconSize) * 0.5f;
  engine::Image* black = Picture(&a_root, "BlackIcon", nullptr, iconAt, iconAt + 6.0f, kSkillIconSize, kSkillIconSize, kIconShadow);
  engine::Image* icon = Picture(&a_root, "Icon", nullptr, iconAt, iconAt + 6.0f, kSkillIconSize, kSkillIconSize);
  // Icon and BlackIcon share one rectangle. Where the radial fill leaves the icon undrawn, the
  // dark copy behind it shows through, so a partly filled icon keeps its full shape.
  icon->SetMode(engine::Image::Mode::Filled);
  icon->SetFill(engine::Image::Fill::Radial360);
  icon->SetFillOrigin(2);
  engine::Label* timer = Text(&a_root, "Timer", "", 36.0f, kCoolingTimer, 0.0f, 6.0f, kSkillSize, 56.0f);

  // The button's own shape, darkened.
  engine::Image* lock = Picture(&a_root, "Lock", UiKit("buttons/button_square_grey"), 0.0f, 0.0f, kSkillSize, kSkillSize, kDim);
  // Padlock and unlock text are children of the lock picture, so switching m_lockObject on or off
  // switches all three together. The padlock is centred at (188 - 72) / 2 = 58.
  Picture(&lock->Owner(), "LockIcon", UiKit("marks/lock"), (kSkillSize - 72.0f) * 0.5f, 78.0f, 72.0f, 72.0f);
  engine::Label* unlockAt = Text(&lock->Owner(), "UnlockAt", "", 40.0f, kPaper, 0.0f, 16.0f, kSkillSize, 60.0f);

  UIPetSkillButton* button = a_root.AddComponent<UIPetSkillButton>();
  button->m_blackIcon = black;
  button->m_icon = icon;
  // Ordered so that the index equals the skill id; a new skill's icon goes at the position of its
  // id.
  button->m_skillIcons = {SkillIcon("0"), SkillIcon("1"), SkillIcon("2")};
  button->m_background = background;
  // The first sprite is the one the background already starts with, the second its grey
  // counterpart.
  button->m_bgSprites = {UiKit("buttons/button_square_blue"), UiKit("buttons/button_square_grey")};
  button->m_lockObject = &lock->Owner();
  button->m_unlockAtText = unlockAt;
  button->m_timer = timer;
}

void BuildActiveEffect(engine::SceneObject& a_root) {
  a_root.AddComponent<engine::UiRect>()->SetSizeOffset(kBadgeSize);
  engine::Image* back = a_root.AddComponent<engine::Image>();
  back->SetSprite(UiKit("frames/tooltip"));
  // The plate is decoration and lets the pointer through to whatever lies behind the badge.
  back->SetRaycastTarget(false);
  engine::Image* glow = Picture(&a_root, "Glow", nullptr, 6.0f, 6.0f, kBadgeSize.x - 12.0f, kBadgeSize.y - 12.0f,
                                {kAccent.r, kAccent.g, kAccent.b, 0.25f});
  // UIPetActiveEffect sets the fill amount to the share of time left, so the glow shrinks along
  // with the bar. With half the duration gone it covers half of its 288 units.
  glow->SetMode(engine::Image::Mode::Filled);
  glow->SetFill(engine::Image::Fill::Horizontal);
  engine::Image* icon = Picture(&a_root, "Icon", nullptr, 4.0f, 4.0f, 68.0f, 68.0f);

  engine::Image* track = Picture(&a_root, "Bar", UiKit("bars/bar_back"), 82.0f, 14.0f, 130.0f, 30.0f);
  engine::Image* fill = Picture(&track->Owner(), "Fill", UiKit("bars/bar_fill_green"), 0.0f, 0.0f, 130.0f, 30.0f);
  Fill(fill->Owner());
  engine::Slider* slider = track->Owner().AddComponent<engine::Slider>();
  // The slider serves as a progress bar: its value comes from UIPetActiveEffect::Refresh, and the
  // player must not be able to drag it.
  slider->SetInteractable(false);
  slider->SetFill(fill->Owner().GetComponent<engine::UiRect>());
  engine::Label* timer = Text(&a_root, "Timer", "", 36.0f, kPaper, 214.0f, 8.0f, 80.0f, 60.0f);

  UIPetActiveEffect* badge = a_root.AddComponent<UIPetActiveEffect>();
  badge->m_image = icon;
  badge->m_slider = slider;
  badge->m_timer = timer;
  badge->m_fillBG = glow;
}

// A modifier row of the pet window: icon, name and value with the next level's value.
void BuildModifierRow(engine::SceneObject& a_root) {
  a_root.AddComponent<engine::UiRect>()->SetSizeOffset(kModifierRowSize);
  UIPartnerModifier* row = a_root.AddComponent<UIPartnerModifier>();
  // The row's icon is a label, not a picture, so it is drawn as a character of text.
  row->m_icon = Text(&a_root, "Icon", "", 40.0f, engine::Color::White(), 0.0f, 0.0f, 56.0f, kModifierRowSize.y);
  row->m_title = Text(&a_root, "Title", "", 34.0f, kPaper, 64.0f, 0.0f, 220.0f, kModifierRowSize.y, engine::HorizontalAlign::Left);
  // The value runs from 250 to 520 and the title from 64 to 284, so their boxes share 34 units.
  // The title's left and the value's right alignment keep short texts apart.
  row->m_value = Text(&a_root, "Value", "", 34.0f, kGold, 250.0f, 0.0f, kModifierRowSize.x - 250.0f, kModifierRowSize.y,
                      engine::HorizontalAlign::Right);
}

void BuildInfoEntry(engine::SceneObject& a_root) {
  a_root.AddComponent<engine::UiRect>()->SetSizeOffset(kInfoRowSize);
  engine::Image* back = a_root.AddComponent<engine::Image>();
  back->SetSprite(UiKit("frames/row"));
  back->SetRaycastTarget(false);
  engine::Image* icon = Picture(&a_root, "Icon", nullptr, 16.0f, 15.0f, 120.0f, 120.0f);
  // Title and description start at 156, right of the icon, and are 820 - 176 = 644 wide, which
  // leaves a margin of 20 at the row's right edge.
  engine::Label* title = Text(&a_root, "Title", "", 42.0f, kPaper, 156.0f, 82.0f, kInfoRowSize.x - 176.0f, 56.0f,
                              engine::HorizontalAlign::Left);
  engine::Label* description = Text(&a_root, "Description", "", 30.0f, kPaper, 156.0f, 12.0f, kInfoRowSize.x - 176.0f, 72.0f,
                                    engine::HorizontalAlign::Left);
  description->SetBold(false);
  // Long descriptions break into lines within the 644 units instead of running out of the row.
  description->SetWrap(true);
  UIPetSkillsInfoEntry* entry = a_root.AddComponent<UIPetSkillsInfoEntry>();
  entry->m_icon = icon;
  entry->m_title = title;
  entry->m_description = description;
}

}  // namespace

// The paths act as keys: the screens below pass the same constants to their lists, so a path
// changed in one place must stay the same in both.
void RegisterPetScreenTemplates() {
  engine::Templates::Register(PET_SKILL_BUTTON_PREFAB, BuildSkillButton);
  engine::Templates::Register(PET_ACTIVE_EFFECT_PREFAB, BuildActiveEffect);
  engine::Templates::Register(PET_SKILLS_INFO_ENTRY_PREFAB, BuildInfoEntry);
  engine::Templates::Register(PET_MODIFIER_PREFAB, BuildModifierRow);
}

UIPet* BuildPetScreen(engine::SceneObject& a_content) {
  engine::SceneObject* object = engine::SceneObject::Create("Pet", &a_content);
  object->SetActive(false);  // its components come up once they are all set
  Fill(*object);

  // The pet on its plate, with its level and the next one above it.
  engine::Image* plate = Picture(object, "Plate", UiKit("frames/tooltip"), 20.0f, 290.0f, 440.0f, 390.0f);
  engine::SceneObject* pet = Area(&plate->Owner(), "PetSkeleton", 70.0f, 40.0f, 300.0f, 300.0f);
  engine::SkeletonGraphic* skeleton = pet->AddComponent<engine::SkeletonGraphic>();
  skeleton->SetCanvasUnitsPerUnit(330.0f);
  // If the skeleton fails to load, the window is still built without the idle animation, and
  // UIPet::Refresh logs the error when it finds the skeleton invalid.
  if (skeleton->Load(ArtPaths::PET_SKELETON)) {
    if (engine::AnimationState* state = skeleton->State()) state->SetAnimation(0, Constants::Animation::IDLE, true);
  }
  // The skeleton stands on its origin: put that at the plate's floor.
  pet->GetComponent<engine::UiRect>()->SetPivot({0.5f, 0.0f});
  // The position refers to the pivot, so it is given anew once the pivot has moved to the bottom
  // centre.
  pet->GetComponent<engine::UiRect>()->SetAnchoredPosition({240.0f, 36.0f});

  // The level line starts at 690, just above the plate's top at 290 + 390 = 680. Its parts run
  // from 20 to 460, the same left and right edges as the plate.
  Text(object, "LevelTitle", Constants::SID::LEVEL, 40.0f, kPaper, 20.0f, 690.0f, 170.0f, 80.0f, engine::HorizontalAlign::Left, true);
  engine::Label* current = Text(object, "CurrentLevel", "", 54.0f, kPaper, 190.0f, 690.0f, 110.0f, 80.0f);
  Picture(object, "LevelArrow", UiKit("marks/arrow_up"), 302.0f, 706.0f, 48.0f, 48.0f);
  engine::Label* next = Text(object, "NextLevel", "", 54.0f, kAccent, 350.0f, 690.0f, 110.0f, 80.0f);

  // What the next level brings, its chance and its price.
  engine::SceneObject* modifierRows = Area(object, "Modifiers", 490.0f, 560.0f, 520.0f, 120.0f);
  engine::VerticalLayout* modifierColumn = modifierRows->AddComponent<engine::VerticalLayout>();
  // The column sets the rows' width but not their height, so they stretch across the area and keep
  // the 64 units of their template.
  modifierColumn->SetControlChildSize(true, false);
  modifierColumn->SetForceExpand(true, false);
  modifierColumn->SetAlignment(engine::ChildAlignment::MiddleLeft);
  UIPartnerModifiers* modifiers = modifierRows->AddComponent<UIPartnerModifiers>();
  modifiers->m_mfPrefab = PET_MODIFIER_PREFAB;
  modifiers->m_entriesParent = modifierRows;
  engine::Label* chance = Text(object, "Chance", "", 38.0f, kPaper, 490.0f, 480.0f, 520.0f, 70.0f, engine::HorizontalAlign::Left);
  engine::Button* up = Pressable(object, "UpButton", UiKit("buttons/button_green"), 520.0f, 296.0f, 460.0f, 160.0f);
  Text(&up->Owner(), "Label", Constants::SID::UPGRADE, 44.0f, engine::Color::White(), 0.0f, 82.0f, 460.0f, 64.0f,
       engine::HorizontalAlign::Center, true);
  // The price is a child of the button and moves with it. It stays without a value until
  // UIPet::Refresh gives it the cost of the next level.
  UICheckItemCost* cost = MakeCostLabel(*Area(&up->Owner(), "Cost", 60.0f, 12.0f, 340.0f, 76.0f), 40.0f);

  // The badges of the running effects.
  engine::SceneObject* badges = Area(object, "ActiveEffects", 490.0f, 686.0f, 520.0f, 84.0f);
  engine::HorizontalLayout* badgeRow = badges->AddComponent<engine::HorizontalLayout>();
  badgeRow->SetSpacing(12.0f);
  badgeRow->SetAlignment(engine::ChildAlignment::MiddleLeft);
  UIPetActiveEffects* effects = badges->AddComponent<UIPetActiveEffects>();
  effects->m_entryPrefab = PET_ACTIVE_EFFECT_PREFAB;
  // New badges go under the object that holds the horizontal layout, which lines them up; another
  // parent would leave them unarranged.
  effects->m_entryParent = badges;

  // The skills, and the button of the window that explains them.
  Text(object, "SkillsTitle", kSkillsSid, 40.0f, kPaper, 20.0f, 222.0f, 600.0f, 60.0f, engine::HorizontalAlign::Left, true);
  engine::SceneObject* skillRow = Area(object, "Skills", 20.0f, 16.0f, 820.0f, kSkillSize + 12.0f);
  engine::HorizontalLayout* row = skillRow->AddComponent<engine::HorizontalLayout>();
  row->SetSpacing(24.0f);
  row->SetAlignment(engine::ChildAlignment::MiddleLeft);
  UIPetSkills* skills = skillRow->AddComponent<UIPetSkills>();
  skills->m_buttonPrefab = PET_SKILL_BUTTON_PREFAB;
  skills->m_entriesParent = skillRow;
  // Centred on the skill row: 56 + 60 = 116 is also the middle of the row, 16 + 200 / 2.
  engine::Button* info = Pressable(object, "SkillsInfoButton", UiKit("buttons/info"), 880.0f, 56.0f, 120.0f, 120.0f);
  info->Owner().AddComponent<UIPetSkillsInfoButton>();

  // m_random is left null here, so upgrade rolls draw from the program's default source.
  UIPet* screen = object->AddComponent<UIPet>();
  screen->m_upButton = up;
  screen->m_costButton = cost;
  screen->m_modifiers = modifiers;
  screen->m_upgradeChance = chance;
  screen->m_currentLevel = current;
  screen->m_nextLevel = next;
  screen->m_skeletonGraphic = skeleton;
  // Must come after the references are set: UIPet::OnCreate hooks the click to m_upButton and
  // OnEnable draws through the labels, and both skip whatever is still null.
  object->SetActive(true);
  return screen;
}

UIPetSkillsInfo* BuildPetSkillsInfo(engine::SceneObject& a_parent) {
  engine::SceneObject* object = engine::SceneObject::Create("PetSkillsInfo", &a_parent);
  // Not switched back on here, unlike the pet window, so its components first come up when it is
  // opened, with their references already set.
  object->SetActive(false);
  Fill(*object);
  engine::Image* dim = object->AddComponent<engine::Image>();
  dim->SetColor(kDim);

  // Centres the window on the 1080 wide canvas: (1080 - 940) / 2 = 70.
  const float windowX = (1080.0f - kInfoWindowWidth) * 0.5f;
  engine::Image* window = Picture(object, "Window", UiKit("frames/popup"), windowX, 400.0f, kInfoWindowWidth, kInfoWindowHeight);
  // Presses on the window's empty parts land on the window instead of passing through to what is
  // behind it.
  window->SetRaycastTarget(true);
  engine::SceneObject* frame = &window->Owner();
  Text(frame, "Title", kSkillsInfoTitleSid, 56.0f, kInk, 40.0f, kInfoWindowHeight - 170.0f, kInfoWindowWidth - 80.0f, 120.0f,
       engine::HorizontalAlign::Center, true);
  // Placed at 840, 1030 with a size of 120, the button reaches 20 units past the window's right
  // and top edges.
  engine::Button* close = Pressable(frame, "CloseButton", UiKit("buttons/close"), kInfoWindowWidth - 100.0f,
                                    kInfoWindowHeight - 100.0f, 120.0f, 120.0f);
  // The list ends at 60 + 860 = 920, which leaves 40 units below the title's box at 1130 - 170 =
  // 960.
  engine::SceneObject* rows = Area(frame, "Rows", (kInfoWindowWidth - kInfoRowSize.x) * 0.5f, 60.0f, kInfoRowSize.x, 860.0f);
  engine::VerticalLayout* column = rows->AddComponent<engine::VerticalLayout>();
  column->SetSpacing(16.0f);
  column->SetAlignment(engine::ChildAlignment::UpperCenter);

  UIPetSkillsInfo* screen = object->AddComponent<UIPetSkillsInfo>();
  screen->m_closeButton = close;
  screen->m_entryPrefab = PET_SKILLS_INFO_ENTRY_PREFAB;
  screen->m_entriesParent = rows;
  return screen;
}

}  // namespace game
