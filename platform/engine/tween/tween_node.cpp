#include "platform/engine/tween/tween_node.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log/log.h"

namespace engine {
namespace {

// Frame deltas rarely add up exactly: 60 steps of 1/60 may fall short of 1 by a hair.
constexpr double kTimeEpsilon = 1e-6;

int RoundCount(const TweenNode& a_node) { return std::max(a_node.loops, 1); }

bool IsReversedRound(const TweenNode& a_node, int a_round) {
  return a_node.loopType == LoopType::Yoyo && a_round % 2 == 1;
}

}  // namespace

double TweenNode::TotalSpan() const {
  if (IsEndless()) return std::numeric_limits<double>::infinity();
  return delay + duration * RoundCount(*this);
}

void TweenNode::GoTo(double a_time, bool a_forward) {
  if (killed) return;
  if (TargetGone()) {
    Kill(false);
    return;
  }
  const double total = TotalSpan();
  const double time = total - a_time <= kTimeEpsilon ? total : std::clamp(a_time, 0.0, total);
  double play = time - delay;
  if (play < 0.0 && play > -kTimeEpsilon) play = 0.0;
  if (play < 0.0) {
    // Only a rewind or a sequence playing backwards brings a begun node back here.
    if (began && lastTime != time) Render(0.0, a_forward);
    lastTime = time;
    return;
  }
  if (!began) {
    began = true;
    OnBegin();
    if (onStart) onStart();
    if (killed || TargetGone()) return;
  }

  int newRound = 0;
  double local = 0.0;
  if (duration <= 0.0) {
    newRound = IsEndless() ? 0 : RoundCount(*this) - 1;
    local = 0.0;
  } else if (!IsEndless() && play >= duration * RoundCount(*this)) {
    newRound = RoundCount(*this) - 1;
    local = duration;
  } else {
    // Endless nodes are kept near their start by the manager, so the round fits an int.
    const double rounds = std::floor(play / duration);
    newRound = static_cast<int>(std::min(rounds, 1.0e9));
    local = play - rounds * duration;
  }

  if (a_forward && round >= 0 && newRound != round && duration > 0.0) {
    // Finish the round that was left, so nothing in its last stretch is skipped.
    const bool wasReversed = IsReversedRound(*this, round);
    Render(wasReversed ? 0.0 : duration, !wasReversed);
    if (killed) return;
    if (loopType == LoopType::Restart) OnNewRound();
    if (killed) return;
  }
  round = newRound;
  const bool reversed = IsReversedRound(*this, round);
  Render(reversed ? duration - local : local, a_forward != reversed);
  lastTime = time;
  if (killed) return;
  if (onUpdate) onUpdate();
  if (killed) return;
  if (a_forward && !IsEndless() && time >= total && !completed) {
    completed = true;
    if (onComplete) onComplete();
  }
}

void TweenNode::Kill(bool a_complete) {
  if (killed) return;
  if (a_complete && !completed) {
    if (!began) GoTo(delay);
    if (killed) return;
    if (IsEndless()) {
      const bool reversed = IsReversedRound(*this, std::max(round, 0));
      Render(reversed ? 0.0 : duration, !reversed);
      if (killed) return;
      completed = true;
      if (onComplete) onComplete();
    } else {
      GoTo(TotalSpan(), true);
    }
  }
  if (killed) return;
  killed = true;
  OnKilled();
}

void TweenNode::Rewind() {
  if (began) GoTo(0.0, false);
  completed = false;
  round = -1;
  lastTime = -1.0;
}

void LeafTween::OnBegin() {
  if (begin) begin();
}

void LeafTween::Render(double a_loopTime, bool /*a_forward*/) {
  const float progress = duration > 0.0 ? static_cast<float>(a_loopTime / duration) : 1.0f;
  if (apply) apply(EvaluateEase(ease, progress));
}

bool SequenceNode::CanChange() const {
  if (began || killed) {
    Log::Error("A tween sequence cannot change once it has begun.");
    return false;
  }
  return true;
}

bool SequenceNode::Insert(double a_at, const std::shared_ptr<TweenNode>& a_node) {
  if (!CanChange()) return false;
  if (!a_node || a_node.get() == this || a_node->parent || a_node->began || a_node->killed) {
    Log::Error("Only a tween that has not begun and is in no sequence can join a sequence.");
    return false;
  }
  if (a_node->IsEndless()) {
    Log::Warning("An endless tween inside a sequence plays one round.");
    a_node->loops = 1;
  }
  const double at = std::max(a_at, 0.0);
  a_node->parent = this;
  m_items.push_back({at, a_node, nullptr});
  m_lastStart = at;
  m_end = std::max(m_end, at + a_node->TotalSpan());
  duration = m_end;
  return true;
}

bool SequenceNode::InsertCallback(double a_at, std::function<void()> a_callback) {
  if (!CanChange()) return false;
  const double at = std::max(a_at, 0.0);
  m_items.push_back({at, nullptr, std::move(a_callback)});
  m_end = std::max(m_end, at);
  duration = m_end;
  return true;
}

bool SequenceNode::AppendInterval(double a_seconds) {
  if (!CanChange()) return false;
  m_end += std::max(a_seconds, 0.0);
  duration = m_end;
  return true;
}

void SequenceNode::Render(double a_loopTime, bool a_forward) {
  const double t = a_loopTime;
  if (a_forward) {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
      const Item& item = m_items[i];
      if (!item.node) {
        if (item.callback && item.start <= t + kTimeEpsilon && item.start > m_lastRender + kTimeEpsilon) {
          const auto callback = item.callback;  // it may clear this sequence
          callback();
          if (killed) return;
        }
        continue;
      }
      const std::shared_ptr<TweenNode> node = item.node;
      if (node->killed) continue;
      const double local = t - item.start;
      if (local < -kTimeEpsilon && !node->began) continue;
      const double at = std::clamp(local, 0.0, node->TotalSpan());
      if (node->lastTime == at) continue;
      node->GoTo(at, true);
      if (killed) return;
    }
  } else {
    for (std::size_t i = m_items.size(); i-- > 0;) {
      const std::shared_ptr<TweenNode> node = m_items[i].node;
      if (!node || node->killed || !node->began) continue;
      const double at = std::clamp(t - m_items[i].start, 0.0, node->TotalSpan());
      if (node->lastTime == at) continue;
      node->GoTo(at, false);
      if (killed) return;
    }
  }
  m_lastRender = t;
}

void SequenceNode::OnNewRound() {
  // Later children first, so the state before the first child is what remains.
  for (std::size_t i = m_items.size(); i-- > 0;) {
    if (const std::shared_ptr<TweenNode> node = m_items[i].node; node && !node->killed) node->Rewind();
  }
  m_lastRender = -1.0;
}

void SequenceNode::Rewind() {
  OnNewRound();
  TweenNode::Rewind();
}

void SequenceNode::OnKilled() {
  for (const Item& item : m_items) {
    if (item.node) item.node->Kill(false);
  }
}

}  // namespace engine
