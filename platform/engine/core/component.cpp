/*
 * Drives a component's hooks from its state flags. SetEnabled leads to RefreshLifecycle, which
 * creates once and then switches between live and not live. Shutdown ends the life for good, and
 * RefreshLifecycle does nothing after it.
 */
#include "platform/engine/core/component.h"

#include "platform/engine/core/layout_stamp.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/routines/cancellation.h"
#include "platform/engine/routines/delayed_calls.h"

namespace engine {

Component::~Component() {
  if (Runtime::Exists()) Runtime::Current().UnregisterComponent(this);
}

Transform& Component::GetTransform() const { return m_owner->GetTransform(); }

const std::string& Component::Name() const { return m_owner->Name(); }

void Component::Update() {
  if (Runtime::Exists()) Runtime::Current().MarkWithoutUpdate(this, false);
}

void Component::LateUpdate() {
  if (Runtime::Exists()) Runtime::Current().MarkWithoutUpdate(this, true);
}

void Component::SetEnabled(bool a_enabled) {
  if (m_enabled == a_enabled) return;
  m_enabled = a_enabled;
  RefreshLifecycle();
}

void Component::RefreshLifecycle() {
  if (m_shutDown) return;
  const bool activeObject = m_owner->ActiveInHierarchy() && !m_owner->m_destroying;
  if (activeObject && !m_created) {
    m_created = true;
    // The id is kept in a local because OnCreate may destroy this component: it must be looked up
    // before any member is read again.
    const ObjectId self = Id();
    OnCreate();
    if (!ObjectRegistry::IsAlive(self) || m_shutDown) return;  // destroyed itself in OnCreate
  }
  // OnCreate may have deactivated the object: judge it again rather than trust the value above.
  const bool shouldBeLive = m_owner->ActiveInHierarchy() && !m_owner->m_destroying && m_enabled && m_created;
  if (shouldBeLive == m_live) return;
  // Set before the hooks run, so that a nested refresh from OnEnable or OnDisable sees the new
  // state and does not repeat the switch.
  m_live = shouldBeLive;
  if (ShapesLayout()) LayoutStamp::Raise();
  if (m_live) {
    Runtime::Current().QueueStart(this);
    OnEnable();
  } else {
    OnDisable();
    StopAllRoutines();
  }
}

void Component::Shutdown() {
  if (m_shutDown) return;
  if (m_live) {
    m_live = false;
    if (ShapesLayout()) LayoutStamp::Raise();
    OnDisable();
  }
  // From here RefreshLifecycle returns at once, so OnDestroy cannot make the component live again.
  m_shutDown = true;
  m_owner->RestampComponents();
  StopAllRoutines();
  DelayedCalls::CancelAll(*this);
  if (m_created) OnDestroy();
  detail::EndLifetime(Id());
}

}  // namespace engine
