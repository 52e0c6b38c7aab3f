#pragma once
// ScriptedPlayer: a test driver that plays the game through the pointer, as a person at the
// screen would: it opens the guns' board, buys guns with the buy button, drags equal guns
// onto each other, drags the best guns into the squad cells, forges whenever parts allow and
// equips or sells the piece, and closes whatever window stands in its way. It reads the
// stores and the board to decide, and sends nothing but pointer input.
//
// Rules callers rely on:
// - BeforeFrame is called once before every frame and AfterFrame once after it, with the
//   event system that the frames run (the same one every frame).
// - It waits for play to begin and starts again by itself after the main scene is loaded anew.
// - Every gesture goes to a visible part of its element, the centre when nothing covers it;
//   an element wholly hidden under another one is not pressed: the other one's close button
//   is, when it has one.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "app/autoplay/play_record.h"
#include "app/autoplay/pointer_script.h"
#include "game/core/ui/menu/menu_panel_types.h"
#include "platform/engine/core/math.h"

namespace engine {
class SceneObject;
class UiDispatcher;
}  // namespace engine

namespace game {
class UIMergeObjectsCells;
}

namespace app {

class ScriptedPlayer {
 public:
  // Game seconds between two decisions, so that each gesture's animation can settle.
  static constexpr double kThinkInterval = 0.3;
  // Game seconds between two visits to the forge, so that buying and merging go on between
  // them; and how long the hammer takes to forge after the click.
  static constexpr double kForgeSpacing = 20.0;
  static constexpr double kHammerSeconds = 2.0;
  // How long a level whose merge did nothing is left alone.
  static constexpr double kRefusalSeconds = 20.0;

  explicit ScriptedPlayer(engine::UiDispatcher& a_events);

  void BeforeFrame(double a_gameTime);
  void AfterFrame() { m_record.Observe(); }

  const PlayRecord& Record() const { return m_record; }
  std::int32_t Purchases() const { return m_purchases; }
  std::int32_t Moves() const { return m_moves; }
  std::int32_t Dismissed() const { return m_dismissed; }
  // Gestures that could not be made: something covered the target and had no close button
  // (the transition screen while a scene starts, for one).
  std::int32_t Blocked() const { return m_blocked; }
  // The longest stretch of game time in which every gesture was blocked.
  double LongestBlock() const { return m_longestBlock; }
  // What stood in the way, by name ("close X" for a window closed, "blocked by X").
  const std::map<std::string, std::int32_t>& Obstacles() const { return m_obstacles; }
  // What the player did last, for a progress line.
  const std::string& LastAction() const { return m_lastAction; }

 private:
  void Think();
  // True when the menu shows the panel; otherwise clicks its button.
  bool OpenMenu(game::EMenuPanelTypes a_type, const char* a_action);
  bool OpenBoard();
  bool Merge(game::UIMergeObjectsCells& a_screen);
  bool Equip(game::UIMergeObjectsCells& a_screen);
  bool Buy(game::UIMergeObjectsCells& a_screen);
  bool Forge();

  // A click on the element's centre (a drag between two centres), when it can be hit there;
  // otherwise the window that covers it is closed. True only when the gesture itself started.
  bool ClickOn(const engine::SceneObject& a_target, const char* a_action);
  bool DragBetween(const engine::SceneObject& a_from, const engine::SceneObject& a_to, const char* a_action);
  // Presses the close button of the window the hit element belongs to; false when it has none.
  bool Dismiss(engine::SceneObject* a_hit);
  // A point of the element that a press would reach (its centre when nothing covers it), or
  // none, with o_hit set to what covers the centre.
  std::optional<engine::Vec2> HitPoint(const engine::SceneObject& a_target, engine::SceneObject** o_hit) const;

  engine::UiDispatcher& m_events;
  PointerScript m_pointer;
  PlayRecord m_record;
  double m_nextThink = 0.0;
  std::int32_t m_purchases = 0;
  std::int32_t m_moves = 0;
  std::int32_t m_dismissed = 0;
  std::int32_t m_blocked = 0;
  std::string m_lastAction;
  std::map<std::string, std::int32_t> m_obstacles;
  // A merge asked for and the merge count before it: a drop that merged nothing marks the
  // level as one that does not merge (the top level).
  std::optional<std::int32_t> m_mergeLevel;
  std::int32_t m_mergesBefore = 0;
  std::map<std::int32_t, double> m_refusedLevels;  // level, game time the refusal ends
  double m_now = 0.0;
  double m_nextForge = 0.0;
  double m_forgeClickedAt = -1000.0;
  std::optional<double> m_blockedSince;
  double m_longestBlock = 0.0;
};

// Where an element is on the screen: the centre of its rectangle, in pixels with y up.
engine::Vec2 ScreenCentre(const engine::SceneObject& a_object);

}  // namespace app
