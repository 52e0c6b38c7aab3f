#pragma once
// A small scene that shows the framework's interface parts together: a popup over a big
// panel, message toasts, a sliding banner, the transition screen and a burst of flying icons
// heading for a counter. Built on a 540x960 screen canvas, one unit a pixel.

#include "framework/ui/big_panel.h"
#include "framework/ui/popup_panel.h"
#include "framework/ui/ui_loader_between.h"
#include "framework/ui/ui_popups.h"
#include "framework/ui/ui_show_hide_element.h"
#include "framework/vfx/ui_res_vfx_bunch_async.h"
#include "platform/engine/core/ref.h"

namespace Ferrule::demo {

inline constexpr engine::Color kBackdrop{0.10f, 0.12f, 0.20f, 1.0f};
inline constexpr engine::Color kCounter{0.20f, 0.80f, 0.30f, 1.0f};
inline constexpr engine::Color kBigPanel{0.10f, 0.60f, 0.70f, 1.0f};
inline constexpr engine::Color kBanner{0.80f, 0.20f, 0.60f, 1.0f};
inline constexpr engine::Color kWindow{0.95f, 0.60f, 0.20f, 1.0f};
inline constexpr engine::Color kToast{0.22f, 0.22f, 0.26f, 1.0f};
inline constexpr engine::Color kLoader{0.05f, 0.05f, 0.05f, 1.0f};
inline constexpr engine::Color kIcon{1.00f, 0.90f, 0.10f, 1.0f};  // the coin's face (#ffe619)

inline constexpr const char* kToastTemplate = "Assets/_OrvaneDev/Toast.prefab";
inline constexpr const char* kIconTemplate = "Assets/_OrvaneDev/ResIcon.prefab";
inline constexpr const char* kCoinSprite = "Assets/_OrvaneDev/coin.svg";

struct UiBaseScene {
  engine::Ref<engine::SceneObject> canvas;
  engine::Ref<engine::SceneObject> counter;
  engine::Ref<BigPanel> bigPanel;
  engine::Ref<UIShowHideElement> banner;
  engine::Ref<PopupPanel> popup;
  engine::Ref<UIResVFXBunchAsync> icons;
  engine::Ref<UIPopUps> toasts;
  engine::Ref<UILoaderBetween> loader;
};

// Registers the toast and icon templates; call once the runtime exists.
void RegisterUiBaseTemplates();
UiBaseScene BuildUiBaseScene();
// Shows every part at once and sends twelve icons to the counter.
void PlayUiBaseScene(UiBaseScene& a_scene);

}  // namespace Ferrule::demo
