#pragma once
// Component: behaviour attached to a scene object. The runtime calls its hooks through the
// object's life: OnCreate when it first comes into being on an active object, OnEnable and
// OnDisable as it becomes live or stops being live (enabled and its object active in the
// hierarchy), OnStart before its first Update, Update and LateUpdate once a frame while live,
// OnDestroy at the end of the frame in which it was destroyed, and the application's focus
// and quit notices. Routines, delayed calls and lifetime tokens started for a component end
// with it (see routines/).

#include <string>
#include <vector>

#include "platform/engine/core/object.h"

namespace engine {

class SceneObject;
class Transform;
class Routine;
class RoutineHandle;

class Component : public Object {
 public:
  ~Component() override;

  // The scene object this component is attached to; valid for the component's whole life.
  SceneObject& Owner() const { return *m_owner; }
  Transform& GetTransform() const;
  const std::string& Name() const;

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool a_enabled);
  // Live: enabled, on an object active in the hierarchy, and set up (OnEnable has run).
  bool IsActiveAndEnabled() const { return m_live; }
  bool HasStarted() const { return m_started; }

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool a_includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool a_includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  // Starts a routine (routines/routine.h) on this component: its body runs at once up to
  // its first wait. Refused with an error while the component is disabled, its object is
  // inactive, or it is being destroyed; the handle then reads finished. Routines stop
  // when the component stops being live (disabled, deactivated) or is destroyed.
  RoutineHandle StartRoutine(Routine a_routine);
  // Stops one routine of this component; afterwards its handle reads finished. A routine
  // that stops itself ends at its next wait.
  void StopRoutine(const RoutineHandle& a_handle);
  void StopAllRoutines();

 protected:
  Component() = default;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // An override of Update or LateUpdate never calls these: the runtime takes a call of
  // Component's own as saying that the class has none, and calls it no more.
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*a_focused*/) {}
  virtual void OnApplicationQuit() {}
  // True for the parts that canvas layouts read (rectangles, graphics, layout settings,
  // canvases, cameras): their coming and going raises LayoutStamp.
  virtual bool ShapesLayout() const { return false; }

 private:
  friend class SceneObject;
  friend class Runtime;

  // Brings the hooks in line with the current state: create, then enable or disable.
  void RefreshLifecycle();
  // The end of life: disable if live, then destroy if created.
  void Shutdown();

  SceneObject* m_owner = nullptr;
  std::size_t m_registryIndex = 0;
  bool m_enabled = true;
  bool m_created = false;
  bool m_live = false;
  bool m_started = false;
  bool m_pendingStart = false;
  bool m_shutDown = false;
};

}  // namespace engine

#include "platform/engine/core/scene_object.h"

namespace engine {

template <class T> T* Component::GetComponent() const { return m_owner->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool a_includeInactive) const {
  return m_owner->GetComponentInChildren<T>(a_includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool a_includeInactive) const {
  return m_owner->GetComponentsInChildren<T>(a_includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return m_owner->GetComponentInParent<T>(); }

}  // namespace engine
