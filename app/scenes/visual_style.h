#pragma once
// The game's visual language for the screens built from plain shapes: flat, dark
// blue-grey, with one teal accent. Art that replaces a shape keeps its place and size.

#include "platform/engine/core/math.h"

namespace app::style {

inline constexpr engine::Color kBackdrop{0.122f, 0.157f, 0.200f, 1.0f};      // #1f2833
inline constexpr engine::Color kTransition{0.071f, 0.094f, 0.122f, 1.0f};    // #12181f
inline constexpr engine::Color kBarTrack{0.059f, 0.082f, 0.110f, 1.0f};      // #0f151c
inline constexpr engine::Color kBarFill{0.310f, 0.702f, 0.749f, 1.0f};       // #4fb3bf
inline constexpr engine::Color kTitleText{0.902f, 0.929f, 0.953f, 1.0f};     // #e6edf3
inline constexpr engine::Color kSecondaryText{0.604f, 0.655f, 0.706f, 1.0f}; // #9aa7b4

// The interface colours of the game's art (the main screen's strips, texts and frames).
inline constexpr engine::Color kInk{0.114f, 0.133f, 0.188f, 1.0f};          // #1d2230, every outline
inline constexpr engine::Color kUiDark{0.137f, 0.165f, 0.239f, 1.0f};       // #232a3d
inline constexpr engine::Color kUiPanel{0.184f, 0.220f, 0.322f, 1.0f};      // #2f3852
inline constexpr engine::Color kUiPanelLight{0.275f, 0.322f, 0.478f, 1.0f}; // #46527a
inline constexpr engine::Color kPaper{0.953f, 0.906f, 0.800f, 1.0f};        // #f3e7cc
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};                // behind popups

// Sort orders of the screen canvases: the transition screen covers everything.
inline constexpr int kSceneCanvasOrder = 0;
inline constexpr int kTransitionCanvasOrder = 1000;

}  // namespace app::style
