#include "platform/engine/tween/tween_manager.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/core/runtime.h"

namespace engine {

namespace {

constexpr std::uintptr_t kTweensHook = 1;

}  // namespace

TweenManager::TweenManager(Runtime& a_runtime) : m_runtime(a_runtime) {
  m_runtime.Phase(FramePhase::Tweens).Add(this, kTweensHook, [this] {
    const TimeState& clock = m_runtime.Clock();
    Advance(clock.delta, clock.unscaledDelta);
  });
}

TweenManager::~TweenManager() { m_runtime.Phase(FramePhase::Tweens).Remove(this, kTweensHook); }

TweenManager& TweenManager::Current() { return Runtime::Current().Part<TweenManager>(); }

void TweenManager::Add(const std::shared_ptr<TweenNode>& a_node) {
  if (!a_node) return;
  (m_advancing ? m_pending : m_nodes).push_back(a_node);
}

int TweenManager::Kill(ObjectId a_target, bool a_complete) {
  if (a_target.IsNull()) return 0;
  int killed = 0;
  for (auto* list : {&m_nodes, &m_pending}) {
    const auto snapshot = *list;  // completion callbacks may add tweens
    for (const auto& node : snapshot) {
      if (node->parent || !node->IsActive() || node->target != a_target) continue;
      node->Kill(a_complete);
      ++killed;
    }
  }
  return killed;
}

int TweenManager::KillAll(bool a_complete) {
  int killed = 0;
  for (auto* list : {&m_nodes, &m_pending}) {
    const auto snapshot = *list;
    for (const auto& node : snapshot) {
      if (node->parent || !node->IsActive()) continue;
      node->Kill(a_complete);
      ++killed;
    }
  }
  return killed;
}

bool TweenManager::IsTweening(ObjectId a_target) const {
  for (const auto* list : {&m_nodes, &m_pending}) {
    for (const auto& node : *list) {
      if (!node->parent && node->IsActive() && !a_target.IsNull() && node->target == a_target && !node->TargetGone()) return true;
    }
  }
  return false;
}

std::size_t TweenManager::ActiveCount() const {
  std::size_t count = 0;
  for (const auto* list : {&m_nodes, &m_pending}) {
    for (const auto& node : *list) {
      if (!node->parent && node->IsActive() && !node->TargetGone()) ++count;
    }
  }
  return count;
}

void TweenManager::Advance(double a_scaledDelta, double a_unscaledDelta) {
  m_advancing = true;
  const auto snapshot = m_nodes;
  for (const auto& node : snapshot) {
    if (node->parent || !node->IsActive() || node->paused) continue;
    node->elapsed += node->unscaled ? a_unscaledDelta : a_scaledDelta;
    if (node->IsEndless() && node->duration > 0.0) {
      // Keep endless clocks small (and the round parity) so that precision never drifts.
      const double span = 2.0 * node->duration;
      while (node->elapsed - node->delay > 2.0 * span) {
        node->elapsed -= span;
        node->lastTime -= span;
        node->round -= 2;
      }
    }
    node->GoTo(node->elapsed, true);
  }
  m_advancing = false;
  std::erase_if(m_nodes, [](const auto& node) { return node->parent || !node->IsActive(); });
  m_nodes.insert(m_nodes.end(), m_pending.begin(), m_pending.end());
  m_pending.clear();
}

}  // namespace engine
