#include "platform/engine/tween/tween.h"

#include "platform/engine/core/object.h"

namespace engine {

bool Tween::IsActive() const {
  const auto node = m_node.lock();
  return node && node->IsActive() && !node->TargetGone();
}

bool Tween::IsPlaying() const {
  const auto node = m_node.lock();
  return node && node->IsActive() && !node->paused && node->began && !node->TargetGone();
}

Tween& Tween::SetDelay(float a_seconds) {
  if (const auto node = m_node.lock(); node && !node->began) node->delay = a_seconds > 0.0f ? a_seconds : 0.0f;
  return *this;
}

Tween& Tween::SetEase(Ease a_ease) {
  if (const auto node = m_node.lock()) node->ease = a_ease;
  return *this;
}

Tween& Tween::SetLoops(int a_count, LoopType a_type) {
  if (const auto node = m_node.lock(); node && !node->began) {
    node->loops = a_count < 0 ? -1 : (a_count == 0 ? 1 : a_count);
    if (node->parent && node->loops < 0) node->loops = 1;  // sequences hold finite tweens
    node->loopType = a_type;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool a_unscaled) {
  if (const auto node = m_node.lock()) node->unscaled = a_unscaled;
  return *this;
}

Tween& Tween::SetTarget(const Object* a_target) {
  if (const auto node = m_node.lock()) node->target = a_target ? a_target->Id() : ObjectId{};
  return *this;
}

Tween& Tween::OnStart(std::function<void()> a_callback) {
  if (const auto node = m_node.lock()) node->onStart = std::move(a_callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> a_callback) {
  if (const auto node = m_node.lock()) node->onUpdate = std::move(a_callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> a_callback) {
  if (const auto node = m_node.lock()) node->onComplete = std::move(a_callback);
  return *this;
}

void Tween::Kill(bool a_complete) {
  if (const auto node = m_node.lock()) node->Kill(a_complete);
}

void Tween::Pause() {
  if (const auto node = m_node.lock()) node->paused = true;
}

void Tween::Play() {
  if (const auto node = m_node.lock()) node->paused = false;
}

float Tween::Duration() const {
  const auto node = m_node.lock();
  return node ? static_cast<float>(node->duration) : 0.0f;
}

float Tween::Elapsed() const {
  const auto node = m_node.lock();
  return node ? static_cast<float>(node->elapsed) : 0.0f;
}

std::shared_ptr<SequenceNode> Sequence::SequenceNodePtr() const {
  return std::static_pointer_cast<SequenceNode>(m_node.lock());
}

Sequence& Sequence::Append(const Tween& a_tween) {
  if (const auto node = SequenceNodePtr()) node->Insert(node->End(), a_tween.Node());
  return *this;
}

Sequence& Sequence::Join(const Tween& a_tween) {
  if (const auto node = SequenceNodePtr()) node->Insert(node->LastStart(), a_tween.Node());
  return *this;
}

Sequence& Sequence::Insert(float a_at, const Tween& a_tween) {
  if (const auto node = SequenceNodePtr()) node->Insert(a_at, a_tween.Node());
  return *this;
}

Sequence& Sequence::AppendInterval(float a_seconds) {
  if (const auto node = SequenceNodePtr()) node->AppendInterval(a_seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> a_callback) {
  if (const auto node = SequenceNodePtr()) node->InsertCallback(node->End(), std::move(a_callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float a_at, std::function<void()> a_callback) {
  if (const auto node = SequenceNodePtr()) node->InsertCallback(a_at, std::move(a_callback));
  return *this;
}

}  // namespace engine
