#pragma once
// TweenManager: the running tweens of one runtime (a Runtime part), advanced in its Tweens
// frame phase. It comes into being on first use and ends with the runtime, after every
// object has ended. Tweens made while it advances wait for the next frame.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/core/object.h"
#include "platform/engine/tween/tween_node.h"

namespace engine {

class Runtime;

class TweenManager {
 public:
  explicit TweenManager(Runtime& a_runtime);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The manager of the current runtime, made on first use.
  static TweenManager& Current();

  void Add(const std::shared_ptr<TweenNode>& a_node);
  // Kills every top-level tween tied to a_target; returns how many.
  int Kill(ObjectId a_target, bool a_complete);
  int KillAll(bool a_complete);
  bool IsTweening(ObjectId a_target) const;
  // Top-level tweens that are still active.
  std::size_t ActiveCount() const;

  // One tween pass with the frame's deltas.
  void Advance(double a_scaledDelta, double a_unscaledDelta);

 private:
  Runtime& m_runtime;
  std::vector<std::shared_ptr<TweenNode>> m_nodes;
  std::vector<std::shared_ptr<TweenNode>> m_pending;
  bool m_advancing = false;
};

}  // namespace engine
