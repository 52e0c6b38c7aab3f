/*
 * Finds the image once at start, then each frame moves its texture rectangle by speed times
 * unscaled frame time. Without an image it does nothing.
 */
#include "game/core/ui/widgets/ui_raw_image_scroll.h"

#include <cmath>

#include "platform/engine/core/runtime.h"
#include "platform/engine/ui/image.h"

namespace game {
namespace {

constexpr float kWrapAt = 10.0f;

// The excess is dropped, not carried over: 10.03 gives 0, and so does -10, while 9.99 stays.
float Wrapped(float a_coordinate) { return std::fabs(a_coordinate) >= kWrapAt ? 0.0f : a_coordinate; }

}  // namespace

void UIRawImageScroll::OnStart() { m_image = GetComponent<engine::TextureImage>(); }

void UIRawImageScroll::Update() {
  engine::TextureImage* image = m_image.Get();
  if (!image) return;
  const auto delta = static_cast<float>(engine::Runtime::Current().Clock().unscaledDelta);
  engine::Rect uv = image->TextureRect();
  uv.x = Wrapped(uv.x + m_scrollSpeed.x * delta);
  uv.y = Wrapped(uv.y + m_scrollSpeed.y * delta);
  image->SetTextureRect(uv);
}

}  // namespace game
