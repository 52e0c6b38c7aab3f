#include "game/core/ui/safe_area/ui_safe_area.h"

#include <algorithm>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {

void UISafeArea::OnCreate() {
  Panel = GetComponent<engine::UiRect>();
  if (!Panel) {
    engine::Log::Error("Cannot apply safe area - no RectTransform found on " + Owner().Name(), this);
    engine::Destroy(&Owner());
    return;
  }
  Refresh();
}

engine::Rect UISafeArea::GetSafeArea(engine::Vec2 a_screenSize, const engine::Rect& a_screenSafeArea, SimDevice a_sim) {
  if (a_sim == SimDevice::None) return a_screenSafeArea;
  const auto& table = a_sim == SimDevice::NotchedPhone ? NSA_NotchedPhone : NSA_NotchedPhoneMax;
  const engine::Rect& share = a_screenSize.x < a_screenSize.y ? table[0] : table[1];
  return {share.x * a_screenSize.x, share.y * a_screenSize.y, share.width * a_screenSize.x, share.height * a_screenSize.y};
}

void UISafeArea::Refresh() {
  const engine::Vec2 screen = engine::Screen::Size();
  const engine::Rect area = GetSafeArea(screen, engine::Screen::SafeArea(), Sim);
  if (area == LastSafeArea) return;
  ApplySafeArea(area, screen);
  m_topCutoutArea = screen.y - area.height - area.y;
}

void UISafeArea::ApplySafeArea(const engine::Rect& a_area, engine::Vec2 a_screenSize) {
  LastSafeArea = a_area;
  engine::UiRect* panel = Panel.Get();
  // A screen without size has no shares to take.
  if (!panel || !(a_screenSize.x > 0.0f) || !(a_screenSize.y > 0.0f)) return;
  engine::Rect fitted = a_area;
  if (!ConformX) {
    fitted.x = 0.0f;
    fitted.width = a_screenSize.x;
  }
  if (!ConformY) {
    fitted.y = 0.0f;
    fitted.height = a_screenSize.y;
  }
  panel->SetAnchors({fitted.x / a_screenSize.x, fitted.y / a_screenSize.y},
                    {(fitted.x + fitted.width) / a_screenSize.x, (fitted.y + fitted.height) / a_screenSize.y});
  // The screens inside are laid out for the whole canvas: keep the panel that size and shrink
  // it evenly into the fitted area, centred, so that no edge of theirs is cut off or covered.
  const engine::Vec2 share{fitted.width / a_screenSize.x, fitted.height / a_screenSize.y};
  const float scale = std::clamp(std::min(share.x, share.y), 0.0f, 1.0f);
  const engine::Vec2 parent = panel->ParentSize();
  panel->SetPivot({0.5f, 0.5f});
  panel->SetSizeOffset({parent.x * (1.0f - share.x), parent.y * (1.0f - share.y)});
  panel->SetAnchoredPosition({0.0f, 0.0f});
  panel->GetTransform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace game
