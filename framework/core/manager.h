#pragma once
// AManager<T>: the singleton base of manager components. Each manager type T (which derives
// from AManager<T>) has at most one registered instance, found or made on demand by I().
//
// Rules for subclasses and callers:
// - Set up in Init and tear down in OnDestroyRoutine; the base owns OnCreate and OnDestroy.
//   OnDestroyRoutine runs only for an instance whose set-up ran.
// - A manager registers itself when it comes into being (OnCreate, on an active object):
//   set-up first, registration after. A second live T logs "Two singletons at a time!",
//   is disabled at once so none of its hooks run, and its whole scene object is destroyed
//   at the end of the frame; the registered one stays.
// - While an instance is being set up (inside Init or a handler of e_onInitComplete),
//   I() returns that instance instead of making a second one. Exist() is still false then.
// - I() returns a pointer for immediate use; hold a Ref<T> to keep it across frames.

#include <type_traits>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/events/event.h"
#include "platform/engine/log/log.h"
#include "framework/core/type_name.h"

namespace Ferrule {

template <class T>
class AManager : public engine::Component {
 public:
  // The registered instance; when there is none, a scene object named after T is made with
  // a new T on it. Null only when that new T could not register (its set-up destroyed it).
  static T* I();
  // Whether an instance is registered and alive. Never makes one.
  static bool Exist() { return static_cast<bool>(s_instance); }
  // Destroys the registered instance's scene object (at once, or at the end of the frame)
  // and forgets the instance immediately, so Exist() is false right after either form.
  static void DestroyInstance(bool a_immediate = false);

  // Raised each time an instance of T finishes its set-up.
  inline static engine::Event<> e_onInitComplete;

  bool IsInitialized() const { return m_initialized; }

 protected:
  AManager() = default;

  // Makes a scene object named after T and attaches a T, which registers itself.
  static void Create();
  // The set-up sequence: keep across scene loads when asked, Init, mark as set up, raise
  // e_onInitComplete.
  void InternalInit();

  // Whether the manager's scene tree outlives scene loads.
  virtual bool SurvivesSceneLoads() const { return false; }
  virtual void Init() {}
  virtual void OnDestroyRoutine() {}

  void OnCreate() final;
  void OnDestroy() final;

 private:
  T* Self() { return static_cast<T*>(this); }

  inline static engine::Ref<T> s_instance;
  inline static engine::Ref<T> s_settingUp;  // set only while InternalInit runs
  bool m_initialized = false;
};

template <class T>
T* AManager<T>::I() {
  static_assert(std::is_base_of_v<AManager<T>, T>, "T must derive from AManager<T>");
  if (T* live = s_instance.Get()) return live;
  if (T* settingUp = s_settingUp.Get()) return settingUp;
  Create();
  return s_instance.Get();
}

template <class T>
void AManager<T>::DestroyInstance(bool a_immediate) {
  T* live = s_instance.Get();
  s_instance.Reset();
  if (live) engine::Destroy(&live->Owner(), a_immediate);
}

template <class T>
void AManager<T>::Create() {
  engine::SceneObject* object = engine::SceneObject::Create(PlainTypeName<T>());
  object->AddComponent<T>();
}

template <class T>
void AManager<T>::InternalInit() {
  const engine::Ref<T> outer = s_settingUp;
  const engine::ObjectId self = Id();
  s_settingUp = Self();
  if (SurvivesSceneLoads()) engine::KeepAcrossLoads(&Owner());
  Init();
  // Init may have destroyed this manager at once; touch nothing of it then.
  if (engine::IsAlive(self)) {
    m_initialized = true;
    e_onInitComplete.Raise();
  }
  s_settingUp = outer;
}

template <class T>
void AManager<T>::OnCreate() {
  T* registered = s_instance.Get();
  if (!registered) registered = s_settingUp.Get();
  if (!registered) {
    const engine::ObjectId self = Id();
    if (!m_initialized) InternalInit();
    if (engine::IsAlive(self)) s_instance = Self();
    return;
  }
  if (registered == Self()) return;
  engine::Log::Error("Two singletons at a time!", &registered->Owner());
  SetEnabled(false);
  engine::Destroy(&Owner());
}

template <class T>
void AManager<T>::OnDestroy() {
  if (m_initialized) OnDestroyRoutine();
}

}  // namespace Ferrule
