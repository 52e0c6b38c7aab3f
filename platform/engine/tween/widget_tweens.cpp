// The tweens of widgets and sprites: getter and setter tweens whose accessors go through a
// handle, so that a widget destroyed while its tween runs is never touched.

#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/world_sprite.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace engine {
namespace {

// The colour of a graphic or a sprite through a handle: reads as clear once it is gone.
template <class T>
std::function<Color()> ColorGetter(Ref<T> a_ref) {
  // The closure owns a copy of the handle, so it does not depend on the factory's local one after
  // the factory returns.
  return [a_ref] {
    T* target = a_ref.Get();
    return target ? target->GetColor() : Color::Clear();
  };
}

template <class T>
std::function<void(Color)> ColorSetter(Ref<T> a_ref) {
  return [a_ref](Color a_color) {
    // A write that arrives after the target is gone is dropped.
    if (T* target = a_ref.Get()) target->SetColor(a_color);
  };
}

}  // namespace

Tween Tweens::ColorTo(Graphic* a_graphic, Color a_to, float a_duration) {
  // A default Tween comes back and nothing is registered with the manager.
  if (!a_graphic) return {};
  const Ref<Graphic> graphic(a_graphic);
  // The graphic itself is the target, not its owner, so killing by the owner's transform leaves
  // this tween running.
  return To(a_graphic, ColorGetter(graphic), ColorSetter(graphic), a_to, a_duration);
}

Tween Tweens::Fade(Graphic* a_graphic, float a_alpha, float a_duration) {
  if (!a_graphic) return {};
  const Ref<Graphic> graphic(a_graphic);
  // Goes to the getter and setter form of Fade, which reads the colour again on each step and
  // changes only its alpha.
  return Fade(a_graphic, ColorGetter(graphic), ColorSetter(graphic), a_alpha, a_duration);
}

Tween Tweens::ColorTo(WorldSprite* a_sprite, Color a_to, float a_duration) {
  if (!a_sprite) return {};
  const Ref<WorldSprite> sprite(a_sprite);
  return To(a_sprite, ColorGetter(sprite), ColorSetter(sprite), a_to, a_duration);
}

Tween Tweens::Fade(WorldSprite* a_sprite, float a_alpha, float a_duration) {
  if (!a_sprite) return {};
  const Ref<WorldSprite> sprite(a_sprite);
  return Fade(a_sprite, ColorGetter(sprite), ColorSetter(sprite), a_alpha, a_duration);
}

Tween Tweens::Fade(UiGroup* a_group, float a_alpha, float a_duration) {
  if (!a_group) return {};
  const Ref<UiGroup> group(a_group);
  // A group's alpha is a single float with no other channels to preserve, so To is enough here.
  // Spelling out the std::function types names the float form of To outright.
  return To(
      a_group, std::function<float()>([group] { return group ? group->Alpha() : 0.0f; }),
      std::function<void(float)>([group](float a_value) {
        if (UiGroup* g = group.Get()) g->SetAlpha(a_value);
      }),
      a_alpha, a_duration);
}

Tween Tweens::AnchorPos(UiRect* a_rect, Vec2 a_to, float a_duration) {
  if (!a_rect) return {};
  const Ref<UiRect> rect(a_rect);
  // Two objects matter here: the owner is the target that kills look up, while the handle guards
  // the rect that the accessors touch.
  return To(
      &a_rect->Owner(), std::function<Vec2()>([rect] { return rect ? rect->AnchoredPosition() : Vec2{}; }),
      std::function<void(Vec2)>([rect](Vec2 a_value) {
        if (UiRect* r = rect.Get()) r->SetAnchoredPosition(a_value);
      }),
      a_to, a_duration);
}

Tween Tweens::Value(Slider* a_slider, float a_to, float a_duration) {
  if (!a_slider) return {};
  const Ref<Slider> slider(a_slider);
  return To(
      a_slider, std::function<float()>([slider] { return slider ? slider->Value() : 0.0f; }),
      std::function<void(float)>([slider](float a_value) {
        // The blend itself knows no range: from 0 toward 5 on a slider that ends at 1, a linear
        // tween reaches the limit after a fifth of its time and keeps passing larger values to
        // SetValue.
        if (Slider* s = slider.Get()) s->SetValue(a_value);
      }),
      a_to, a_duration);
}

}  // namespace engine
