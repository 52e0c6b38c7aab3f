#pragma once
// Scene: one loaded set of top-level objects. Scenes are made by builder functions
// registered under a build index (0 loading, 1 main); one more scene holds the objects
// kept across scene loads.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/events/event.h"

namespace engine {

class Scene {
 public:
  Scene(int a_buildIndex, std::string a_name) : m_buildIndex(a_buildIndex), m_name(std::move(a_name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int BuildIndex() const { return m_buildIndex; }
  const std::string& Name() const { return m_name; }
  std::vector<SceneObject*> Roots() const;
  std::size_t RootCount() const { return m_roots.size(); }

 private:
  friend class SceneObject;
  friend class SceneManager;
  int m_buildIndex;
  std::string m_name;
  std::vector<std::unique_ptr<SceneObject>> m_roots;
};

// The progress of an asynchronous scene load.
struct SceneLoad {
  int buildIndex = -1;
  bool isDone = false;
  float progress = 0.0f;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  SceneManager();
  ~SceneManager();

  void Register(int a_buildIndex, std::string a_name, Builder a_builder);
  bool IsRegistered(int a_buildIndex) const;

  // Asks for a scene; it replaces the active one at the start of a later frame. The
  // returned record reports when it is done. An unknown index logs an error and never loads.
  std::shared_ptr<const SceneLoad> LoadAsync(int a_buildIndex);
  // Replaces the active scene now (start-up and tests).
  bool Load(int a_buildIndex);

  Scene& Active() { return *m_active; }
  Scene& Persistent() { return *m_persistent; }
  // Active first, then the persistent scene.
  std::vector<Scene*> Loaded();
  // Moves the root of a_object's tree into the persistent scene.
  void KeepAcrossLoads(SceneObject* a_object);
  // Raised after a scene was built, with the scene.
  Event<Scene&> e_onSceneLoaded;
  // Raised with a scene just before its objects end (it is replaced, or everything is
  // unloaded), while all of them are still alive: owners that end other objects' play in
  // an order of their own do it here, before the destruction order takes over.
  Event<Scene&> e_onSceneUnloading;

  // Called by the runtime at the start of each frame.
  void ProcessPendingLoads();
  // Destroys every scene's objects (shutdown of the runtime).
  void UnloadAll();

 private:
  struct Entry {
    int buildIndex;
    std::string name;
    Builder builder;
  };
  const Entry* Find(int a_buildIndex) const;
  void Replace(const Entry& a_entry);

  std::vector<Entry> m_entries;
  std::unique_ptr<Scene> m_active;
  std::unique_ptr<Scene> m_persistent;
  std::vector<std::shared_ptr<SceneLoad>> m_pending;
};

}  // namespace engine
