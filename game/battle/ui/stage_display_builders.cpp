/*
 * Builds the stage displays in code as trees of scene objects. The helpers at the top make centred
 * or stretched children and give them images, labels and bars; the public builders combine these
 * and fill in the component that drives the result. Each builder keeps its root inactive while it
 * adds children and sets fields, and activates it last, because the component uses those fields as
 * soon as it wakes.
 */
#include "game/battle/ui/stage_display_builders.h"

#include <string>

#include "framework/locale/locale_text.h"
#include "game/battle/effects/play_delta_score_on_attribute_change.h"
#include "game/battle/ui/ui_stage_counter.h"
#include "game/battle/ui/ui_stage_reset.h"
#include "game/battle/ui/ui_stage_reset_button.h"
#include "game/battle/ui/ui_unit_health.h"
#include "game/core/art/art_paths.h"
#include "game/core/constants/constants.h"
#include "game/core/ui/widgets/ui_click_sound.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

constexpr Color kText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGold{1.0f, 0.84f, 0.3f, 1.0f};
constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
// World units per canvas unit: the 90 x 14 health bar comes out 0.9 x 0.14 in its visual's space.
constexpr float kCanvasScale = 0.01f;

// Takes a name with its subfolder but no extension, such as "bars/bar_back". Nothing is put
// between folder and name, so the folder constant has to end with its own separator.
engine::SpritePtr UiKit(const std::string& a_name) {
  return engine::SpriteCache::Shared().Load(std::string(ArtPaths::UI_KIT_FOLDER) + a_name + ".png");
}

// A child centred at a_centre in its parent, of a fixed size.
SceneObject* Centred(SceneObject* a_parent, const std::string& a_name, Vec2 a_centre, Vec2 a_size) {
  SceneObject* object = SceneObject::Create(a_name, a_parent);
  auto* rect = object->AddComponent<engine::UiRect>();
  // Both anchors sit on one point, so the size offset is the whole size and the position counts
  // from the parent's centre.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeOffset(a_size);
  rect->SetAnchoredPosition(a_centre);
  return object;
}

// The anchors span the whole parent, so the child follows the parent's size and needs none of its
// own.
SceneObject* Filling(SceneObject* a_parent, const std::string& a_name) {
  SceneObject* object = SceneObject::Create(a_name, a_parent);
  object->AddComponent<engine::UiRect>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  return object;
}

engine::Image* AddImage(SceneObject& a_object, engine::SpritePtr a_sprite, Color a_color = Color::White()) {
  auto* image = a_object.AddComponent<engine::Image>();
  image->SetSprite(std::move(a_sprite));
  image->SetColor(a_color);
  // Presses pass through an image unless the caller turns this back on, so that icons and frames
  // do not block a button beneath them.
  image->SetRaycastTarget(false);
  return image;
}

// With a_localized, a_text is a text key left to LocaleText. Keep it false where a component
// writes the text itself, so that the label has one writer.
engine::Label* AddLabel(SceneObject& a_object, const std::string& a_text, float a_size, Color a_color, bool a_localized = false) {
  auto* label = a_object.AddComponent<engine::Label>();
  label->SetText(a_text);
  label->SetFontSize(a_size);
  label->SetBold(true);
  label->SetColor(a_color);
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  label->SetWrap(true);
  label->SetRaycastTarget(false);
  if (a_localized) a_object.AddComponent<Ferrule::LocaleText>();
  return label;
}

// A bar: its back and a fill that spans from the left to the value; not pressable.
engine::Slider* AddBar(SceneObject& a_object, const std::string& a_fill) {
  AddImage(a_object, UiKit("bars/bar_back"));
  SceneObject* fill = Filling(&a_object, "Fill");
  AddImage(*fill, UiKit("bars/" + a_fill));
  auto* slider = a_object.AddComponent<engine::Slider>();
  slider->SetFill(fill->GetComponent<engine::UiRect>());
  slider->SetInteractable(false);
  // The range of 0 to 1 lets owners pass a plain ratio: 750 of 1000 health is 0.75. A new bar
  // starts full.
  slider->SetRange(0.0f, 1.0f);
  slider->SetValue(1.0f, false);
  return slider;
}

}  // namespace

UIStageCounter* BuildStageCounter(SceneObject& a_parent, Vec2 a_centre) {
  SceneObject* root = Centred(&a_parent, "UIStageCounter", a_centre, {400.0f, 190.0f});
  root->SetActive(false);  // comes alive once its fields are set
  AddImage(*root, UiKit("frames/banner"));
  SceneObject* title = Centred(root, "Title", {-60.0f, 45.0f}, {210.0f, 60.0f});
  // The key is only a first value: UIStageCounter writes the current stage's title here, so the
  // label gets no LocaleText.
  engine::Label* titleLabel = AddLabel(*title, Constants::SID::STAGE_COMMON, 44.0f, kText);
  SceneObject* number = Centred(root, "Number", {100.0f, 45.0f}, {130.0f, 70.0f});
  engine::Label* numberLabel = AddLabel(*number, "", 60.0f, kGold);
  SceneObject* bar = Centred(root, "Health", {0.0f, -38.0f}, {350.0f, 54.0f});
  engine::Slider* slider = AddBar(*bar, "bar_fill_red");
  // Created after the fill, so that the text draws above it.
  SceneObject* progress = Filling(bar, "Progress");
  engine::Label* progressLabel = AddLabel(*progress, "", 32.0f, kText);

  auto* counter = root->AddComponent<UIStageCounter>();
  counter->m_counter = numberLabel;
  counter->m_title = titleLabel;
  counter->m_healthProgress = progressLabel;
  counter->m_healthSlider = slider;
  root->SetActive(true);
  return counter;
}

UIStageResetButton* BuildStageResetButton(SceneObject& a_parent, Vec2 a_centre) {
  SceneObject* root = Centred(&a_parent, "UIStageResetButton", a_centre, {170.0f, 170.0f});
  root->SetActive(false);  // comes alive once its fields are set
  auto* image = AddImage(*root, UiKit("buttons/button_square_purple"));
  // The root image is the press area; the icon, the texts and the shade above it let presses
  // through.
  image->SetRaycastTarget(true);
  root->AddComponent<engine::Button>();
  root->AddComponent<UIClickSound>();
  SceneObject* icon = Centred(root, "Icon", {0.0f, 18.0f}, {92.0f, 92.0f});
  AddImage(*icon, engine::SpriteCache::Shared().Load(std::string(Constants::Path::TEXT_ICONS_ATLAS_PATH) + "[BIGNUM_SPHERE]"));
  SceneObject* stageText = Centred(root, "StageText", {0.0f, -52.0f}, {160.0f, 44.0f});
  engine::Label* stageLabel = AddLabel(*stageText, "", 28.0f, kText);
  SceneObject* lock = Centred(root, "Lock", {0.0f, 0.0f}, {170.0f, 170.0f});
  AddImage(*lock, nullptr, kShade);
  SceneObject* lockIcon = Centred(lock, "LockIcon", {0.0f, 18.0f}, {84.0f, 84.0f});
  AddImage(*lockIcon, UiKit("marks/lock"));

  auto* button = root->AddComponent<UIStageResetButton>();
  button->m_lockObject = lock;
  button->m_stageText = stageLabel;
  // Stage text above the shade, so that the stage to reach stays readable.
  stageText->SetAsLastSibling();
  root->SetActive(true);
  return button;
}

UIStageReset* BuildStageResetPanel(SceneObject& a_parent) {
  SceneObject* root = Filling(&a_parent, "UIStageReset");
  root->SetActive(false);  // comes alive once its fields are set
  // A low strip at the bottom of the skills panel: text on the left, the button on the right,
  // so that the screens above keep most of the panel.
  SceneObject* frame = Centred(root, "Frame", {0.0f, kStageResetStripGap}, {900.0f, kStageResetStripHeight});
  auto* frameRect = frame->GetComponent<engine::UiRect>();
  // Centred has anchored the strip to the parent's middle; this moves it to the bottom edge. With
  // the pivot on its own lower edge too, the strip covers 20 to 240 above the parent's bottom; a
  // middle pivot would put its lower edge at 20 - 110 = -90.
  frameRect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  frameRect->SetPivot({0.5f, 0.0f});
  AddImage(*frame, UiKit("frames/panel"));
  // The texts span x from -430 to 50 and the button from 80 to 420, within the strip's half width
  // of 450.
  SceneObject* title = Centred(frame, "Title", {-190.0f, 70.0f}, {480.0f, 56.0f});
  AddLabel(*title, "SID_STAGE_RESET", 42.0f, kGold, true);
  SceneObject* hint = Centred(frame, "Hint", {-190.0f, 5.0f}, {480.0f, 70.0f});
  // Not localized here, because UIStageReset formats the translation with a stage and a reward.
  // The raw key stays until the first successful refresh.
  engine::Label* hintLabel = AddLabel(*hint, "SID_STAGE_RESET_HINT", 26.0f, kText);
  SceneObject* reward = Centred(frame, "Reward", {-190.0f, -65.0f}, {480.0f, 60.0f});
  engine::Label* rewardLabel = AddLabel(*reward, "", 44.0f, kGold);

  SceneObject* buttonObject = Centred(frame, "ResetButton", {250.0f, 0.0f}, {340.0f, 120.0f});
  AddImage(*buttonObject, UiKit("buttons/button_green"))->SetRaycastTarget(true);
  auto* button = buttonObject->AddComponent<engine::Button>();
  buttonObject->AddComponent<UIClickSound>();
  SceneObject* buttonText = Filling(buttonObject, "Text");
  AddLabel(*buttonText, "SID_STAGE_RESET", 40.0f, kText, true);

  // Made after the button so that the shade lies on top of it. The shade takes raycasts, so while
  // it is shown presses stop here instead of reaching the button.
  SceneObject* lock = Filling(frame, "Lock");
  AddImage(*lock, nullptr, kShade)->SetRaycastTarget(true);
  SceneObject* lockIcon = Centred(lock, "LockIcon", {-330.0f, 0.0f}, {110.0f, 110.0f});
  AddImage(*lockIcon, UiKit("marks/lock"));
  SceneObject* lockText = Centred(lock, "LockText", {70.0f, 0.0f}, {640.0f, 80.0f});
  AddLabel(*lockText, Constants::SID::PLAY_MORE_STAGES_TO_UNLOCK, 36.0f, kText, true);

  auto* panel = root->AddComponent<UIStageReset>();
  // Must be set before activation: the panel hooks the click once, in OnCreate.
  panel->m_resetButton = button;
  panel->m_resetHint = hintLabel;
  panel->m_resetReward = rewardLabel;
  panel->m_lockObject = lock;
  root->SetActive(true);
  return panel;
}

UIUnitHealth* AddUnitHealthBar(SceneObject& a_visual, float a_height) {
  SceneObject* root = SceneObject::Create("UIUnitHealth", &a_visual);
  root->SetActive(false);  // begins listening once its fields are set
  root->AddComponent<engine::UiRect>()->SetSizeOffset({90.0f, 14.0f});
  root->AddComponent<engine::Canvas>()->SetSpace(engine::Canvas::Space::World);
  root->GetTransform().SetLocalPosition({0.0f, a_height, 0.0f});
  root->GetTransform().SetLocalScale({kCanvasScale, kCanvasScale, 1.0f});
  engine::Slider* slider = AddBar(*root, "bar_fill_red");
  auto* health = root->AddComponent<UIUnitHealth>();
  health->m_attributesOfInterest = {static_cast<std::int32_t>(Constants::EAttributes::HEALTH)};
  health->m_slider = slider;
  // On waking, the component looks for the AttributeSet among its parents, so a_visual must
  // already sit under its unit. At full health it hides this object again at once.
  root->SetActive(true);
  return health;
}

void AddHitNumbers(SceneObject& a_visual, float a_height) {
  SceneObject* object = SceneObject::Create("HitNumbers", &a_visual);
  object->SetActive(false);  // begins listening once its fields are set
  auto* numbers = object->AddComponent<PlayDeltaScoreOnAttributeChange>();
  // Only health is listed, so that changes of other attributes raise no numbers.
  numbers->m_attributesOfInterest = {static_cast<std::int32_t>(Constants::EAttributes::HEALTH)};
  numbers->m_colors = {Color{1.0f, 0.35f, 0.3f, 1.0f}};
  numbers->m_offset = {0.0f, a_height, 0.0f};
  numbers->m_fontSizeCoef = 0.75f;
  numbers->m_radiusCoef = 0.6f;
  numbers->m_durationCoef = 0.8f;
  object->SetActive(true);
}

}  // namespace game
