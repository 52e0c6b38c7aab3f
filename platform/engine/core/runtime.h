#pragma once
// Runtime: the frame loop and the life of every scene object. One exists at a time (the
// program makes one, each test makes its own); the static helpers of the engine reach it
// through Current().
//
// A frame runs, in this order:
//   FrameStart (pending scene loads, then completions of asynchronous work), Input,
//   Physics, OnStart of components that have not started, Update, Routines, LateUpdate,
//   Tweens, Draw, EndOfFrame (end-of-frame waits), then deferred destruction.
// The phases other than Update, LateUpdate and destruction are hooks that the engine's
// parts (input, physics, routines, tweens, drawing) register. Work posted with Post runs at
// the start of FrameStart, after pending scene loads.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/events/event.h"
#include "platform/engine/time/time.h"

namespace engine {

class Component;
class SceneObject;

enum class FramePhase { FrameStart, Input, Physics, Routines, Tweens, Draw, EndOfFrame, Count };

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The live runtime. Calling it with none alive is a programming error (aborts).
  static Runtime& Current();
  static bool Exists();

  // Runs one frame that lasted a_unscaledDelta seconds of real time.
  void RunFrame(double a_unscaledDelta);
  // Runs a_frames frames of a_delta seconds each (tests).
  void RunFrames(int a_frames, double a_delta = 1.0 / 60.0);
  // Runs frames of a_delta until a_seconds of unscaled time have passed (tests).
  void RunFor(double a_seconds, double a_delta = 1.0 / 60.0);
  bool InFrame() const { return m_inFrame; }

  TimeState& Clock() { return m_time; }
  SceneManager& Scenes() { return *m_scenes; }

  // Hooks of a frame phase; an owner's hook is removed with Event's rules or dies with it.
  Event<>& Phase(FramePhase a_phase) { return m_phases[static_cast<std::size_t>(a_phase)]; }

  // Runs a_work on the main thread at the start of the next FrameStart phase, in posting
  // order; work posted while that pass runs joins it. With a_laterFrame it never runs in
  // the frame that is running now. Never runs inside the caller. A failing piece of work
  // is logged and the rest still run. When the runtime ends, work still waiting runs once
  // every object has ended, except later-frame work, which is dropped.
  void Post(std::function<void()> a_work, bool a_laterFrame = false);

  // The state that an engine part (routines, templates, ...) keeps for this runtime, made
  // as T(Runtime&) on first use. Parts end, newest first, after every object has ended.
  template <class T> T& Part();
  template <class T> T* FindPart() const;

  // Application notices, delivered to every live component.
  void NotifyFocus(bool a_focused);
  void NotifyQuit();
  // Set when the player or the system asked the program to end (window closed, Ctrl+C).
  void RequestQuit() { m_quitRequested = true; }
  bool QuitRequested() const { return m_quitRequested; }
  Event<> e_onBackRequested;  // Escape and the platform's back button

  // Lookups across the loaded scenes (the active one, then the kept one).
  template <class T> T* FindObjectOfType(bool a_includeInactive = false);
  template <class T> std::vector<T*> FindObjectsOfType(bool a_includeInactive = false);
  void KeepAcrossLoads(SceneObject* a_object) { m_scenes->KeepAcrossLoads(a_object); }

  // Number of components that have been attached and not yet destroyed.
  std::size_t ComponentCount() const { return m_componentCount; }

  // Engine internals: object life.
  void RegisterComponent(Component* a_component);
  void UnregisterComponent(Component* a_component);
  void QueueStart(Component* a_component);
  // Called from Component's own Update and LateUpdate: that component's class has none, so
  // the frame loop passes it by from then on.
  void MarkWithoutUpdate(const Component* a_component, bool a_late);
  void QueueDestroy(Object* a_object);
  void DestroyNow(SceneObject* a_object);
  void DestroyNow(Component* a_component);
  SceneObject& ConstructionHolder();
  void OnSceneReplaced();

 private:
  struct PostedWork {
    std::int64_t frame;  // the first frame a later-frame piece may run in
    bool laterFrame;
    std::function<void()> work;
  };
  struct PartSlot {
    const void* type;
    std::shared_ptr<void> part;
  };
  template <class T> static const void* PartType() {
    static const char s_tag = 0;
    return &s_tag;
  }

  void RunPosted();
  void EndEverything();
  void RunStarts();
  void RunUpdates(bool a_late);
  void FlushDestroyed();
  void CompactRegistry();

  static Runtime* s_current;

  TimeState m_time;
  std::unique_ptr<SceneManager> m_scenes;
  std::array<Event<>, static_cast<std::size_t>(FramePhase::Count)> m_phases;
  std::vector<Component*> m_components;  // attach order; null where one was destroyed
  // Per entry of m_components: kNoUpdate, kNoLateUpdate. Kept apart so that the frame loop
  // passes the many components without either by reading bytes in a row.
  static constexpr std::uint8_t kNoUpdate = 1;
  static constexpr std::uint8_t kNoLateUpdate = 2;
  std::vector<std::uint8_t> m_without;
  std::size_t m_componentCount = 0;
  std::size_t m_holes = 0;
  std::vector<Ref<Component>> m_pendingStart;
  std::vector<ObjectId> m_pendingDestroy;
  std::unique_ptr<SceneObject> m_constructionHolder;
  std::vector<PostedWork> m_posted;
  std::vector<PartSlot> m_parts;
  bool m_ending = false;
  bool m_inFrame = false;
  bool m_quitRequested = false;
};

// Shorthands over the current runtime.
template <class T> T* FindObjectOfType(bool a_includeInactive = false) {
  return Runtime::Current().FindObjectOfType<T>(a_includeInactive);
}
template <class T> std::vector<T*> FindObjectsOfType(bool a_includeInactive = false) {
  return Runtime::Current().FindObjectsOfType<T>(a_includeInactive);
}
inline void KeepAcrossLoads(SceneObject* a_object) { Runtime::Current().KeepAcrossLoads(a_object); }

template <class T> T& Runtime::Part() {
  if (T* found = FindPart<T>()) return *found;
  auto part = std::make_shared<T>(*this);
  T* raw = part.get();
  m_parts.push_back({PartType<T>(), std::move(part)});
  return *raw;
}

template <class T> T* Runtime::FindPart() const {
  for (const PartSlot& slot : m_parts) {
    if (slot.type == PartType<T>()) return static_cast<T*>(slot.part.get());
  }
  return nullptr;
}

template <class T> T* Runtime::FindObjectOfType(bool a_includeInactive) {
  for (Scene* scene : m_scenes->Loaded()) {
    for (SceneObject* root : scene->Roots()) {
      if (T* found = root->GetComponentInChildren<T>(a_includeInactive)) return found;
    }
  }
  return nullptr;
}

template <class T> std::vector<T*> Runtime::FindObjectsOfType(bool a_includeInactive) {
  std::vector<T*> found;
  for (Scene* scene : m_scenes->Loaded()) {
    for (SceneObject* root : scene->Roots()) {
      for (T* t : root->GetComponentsInChildren<T>(a_includeInactive)) found.push_back(t);
    }
  }
  return found;
}

}  // namespace engine
