#include "game/battle/visuals/scroll_background_ctrl.h"

#include <cmath>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/time/time.h"

namespace game {
namespace {

// Places a layer object so that its two pictures show the offset, wrapped to one width.
void PlaceLayer(engine::SceneObject* a_layer, float a_offset, float a_width) {
  if (!a_layer) return;
  const float wrapped = a_offset - std::floor(a_offset);
  engine::Transform& transform = a_layer->GetTransform();
  engine::Vec3 position = transform.LocalPosition();
  position.x = -wrapped * a_width;
  transform.SetLocalPosition(position);
}

}  // namespace

float ScrollBackgroundCtrl::LayerOffset(std::size_t a_layer) const {
  return a_layer < ScrollSpeed.size() ? m_moveValue * ScrollSpeed[a_layer] : 0.0f;
}

void ScrollBackgroundCtrl::OnStart() {
  m_moveValue = 0.0f;
  SkyMoveValue = 0.0f;
}

void ScrollBackgroundCtrl::Update() {
  for (std::size_t i = 0; i < Background.size(); ++i) {
    PlaceLayer(Background[i].Get(), LayerOffset(i), i < LayerWidth.size() ? LayerWidth[i] : 0.0f);
  }
  SkyMoveValue -= engine::Time::UnscaledDeltaTime() * SkyScrollSpeed;
  // The sky's offset runs the other way: a falling SkyMoveValue moves it left.
  PlaceLayer(Sky.Get(), -SkyMoveValue, SkyWidth);
}

}  // namespace game
