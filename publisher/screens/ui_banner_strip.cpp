/*
 * Shows a banner whose height is fixed in screen pixels although its canvas scales. Create builds
 * the pieces once and leaves the root switched off; SetVisible stores the configuration and
 * switches the root. Place lays the strip out from m_config, at once when shown and again from
 * LateUpdate, so a changed canvas scale is followed.
 */
#include "publisher/screens/ui_banner_strip.h"

#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "publisher/screens/screen_style.h"

namespace publisher {

UIBannerStrip* UIBannerStrip::Create() {
  engine::SceneObject* root = MakeServiceCanvas("AdBanner", ScreenStyle::kBannerOrder);
  engine::KeepAcrossLoads(root);
  engine::Image* strip = MakeBox(root, "Strip", ScreenStyle::kSurface);
  engine::Image* edge = MakeBox(&strip->Owner(), "Edge", ScreenStyle::kRaised);
  edge->SetRaycastTarget(false);
  engine::Image* tag = MakeBox(&strip->Owner(), "AdTag", ScreenStyle::kAccent);
  tag->SetRaycastTarget(false);
  MakeText(&tag->Owner(), "Text", "Ad", ScreenStyle::kSmallSize, ScreenStyle::kText)->SetBold(true);
  MakeText(&strip->Owner(), "Text", "Sample banner", ScreenStyle::kSmallSize, ScreenStyle::kMuted);
  UIBannerStrip* banner = root->AddComponent<UIBannerStrip>();
  root->SetActive(false);
  return banner;
}

void UIBannerStrip::SetVisible(bool a_visible, const services::BannerConfiguration& a_config) {
  m_config = a_config;
  Owner().SetActive(a_visible);
  if (a_visible) Place();
}

bool UIBannerStrip::IsVisible() const { return Owner().ActiveSelf(); }

void UIBannerStrip::Place() {
  engine::SceneObject* strip = Owner().FindChild("Strip");
  engine::Canvas* canvas = GetComponent<engine::Canvas>();
  if (!strip || !canvas) return;
  const float scale = canvas->ScaleFactor();
  const float pixels = services::BannerPixelHeight(m_config);
  // Canvas units times the scale give pixels, so 50 pixels at a scale of 0.5 need 100 units. A
  // scale of 0 cannot be divided by, and the pixel height is used as it is.
  const float height = scale > 0.0f ? pixels / scale : pixels;
  const bool top = m_config.position == services::BannerPosition::TopCenter;
  engine::UiRect* rect = strip->GetComponent<engine::UiRect>();
  // The anchors span the parent from side to side, so the width offset of 0 below means full
  // width.
  rect->SetAnchors({0.0f, top ? 1.0f : 0.0f}, {1.0f, top ? 1.0f : 0.0f});
  rect->SetPivot({0.5f, top ? 1.0f : 0.0f});
  rect->SetSizeOffset({0.0f, height});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  // A thin line on the side that faces the game.
  if (engine::SceneObject* edge = strip->FindChild("Edge")) {
    AnchorIn(*edge, {0.5f, top ? 0.0f : 1.0f}, {0.0f, 4.0f});
    engine::UiRect* edgeRect = edge->GetComponent<engine::UiRect>();
    // AnchorIn sets a single anchor point and a width of 0. Spreading the anchors afterwards
    // stretches the line across the strip; in the opposite order AnchorIn would undo it.
    edgeRect->SetAnchors({0.0f, top ? 0.0f : 1.0f}, {1.0f, top ? 0.0f : 1.0f});
  }
  if (engine::SceneObject* tag = strip->FindChild("AdTag")) {
    AnchorIn(*tag, {0.0f, 0.5f}, {96.0f, height * 0.6f}, {24.0f, 0.0f});
  }
}

}  // namespace publisher
