/*
 * Owns the active scene and the one that outlives loads, and swaps the active one for a scene
 * filled by a registered builder. Load swaps at once, while LoadAsync queues a record that
 * ProcessPendingLoads fulfils later; both go through Replace. Scenes own their roots, so keeping
 * an object across loads means detaching its root and handing the pointer to the persistent scene.
 */
#include "platform/engine/core/scene.h"

#include "platform/engine/core/runtime.h"
#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace engine {

Scene::~Scene() {
  // Roots are taken out before their destruction so that hooks see a consistent scene.
  while (!m_roots.empty()) Destroy(m_roots.back().get(), true);
}

std::vector<SceneObject*> Scene::Roots() const {
  std::vector<SceneObject*> roots;
  roots.reserve(m_roots.size());
  for (const auto& root : m_roots) roots.push_back(root.get());
  return roots;
}

SceneManager::SceneManager()
    : m_active(std::make_unique<Scene>(-1, "Untitled")), m_persistent(std::make_unique<Scene>(-2, "KeptAcrossLoads")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int a_buildIndex, std::string a_name, Builder a_builder) {
  for (Entry& entry : m_entries) {
    if (entry.buildIndex == a_buildIndex) {
      // Registering an index again overwrites its entry, so there is at most one entry per index.
      entry = {a_buildIndex, std::move(a_name), std::move(a_builder)};
      return;
    }
  }
  m_entries.push_back({a_buildIndex, std::move(a_name), std::move(a_builder)});
}

bool SceneManager::IsRegistered(int a_buildIndex) const { return Find(a_buildIndex) != nullptr; }

const SceneManager::Entry* SceneManager::Find(int a_buildIndex) const {
  for (const Entry& entry : m_entries) {
    if (entry.buildIndex == a_buildIndex) return &entry;
  }
  return nullptr;
}

std::shared_ptr<const SceneLoad> SceneManager::LoadAsync(int a_buildIndex) {
  auto load = std::make_shared<SceneLoad>();
  load->buildIndex = a_buildIndex;
  if (!Find(a_buildIndex)) {
    Log::Error(fmt::format("Scene with build index {} is not registered.", a_buildIndex));
    // The caller still gets a record, but it is not queued, so isDone stays false.
    return load;
  }
  m_pending.push_back(load);
  return load;
}

bool SceneManager::Load(int a_buildIndex) {
  const Entry* entry = Find(a_buildIndex);
  if (!entry) {
    Log::Error(fmt::format("Scene with build index {} is not registered.", a_buildIndex));
    return false;
  }
  Replace(*entry);
  return true;
}

void SceneManager::ProcessPendingLoads() {
  if (m_pending.empty()) return;
  // A LoadAsync made by a builder or a scene hook goes into the emptied list and is served by the
  // next call.
  auto pending = std::move(m_pending);
  m_pending.clear();
  for (auto& load : pending) {
    const Entry* entry = Find(load->buildIndex);
    if (!entry) continue;
    // Requests are not merged: with 0 and then 1 queued, both scenes are built in turn and 1 stays
    // active.
    Replace(*entry);
    load->progress = 1.0f;
    load->isDone = true;
  }
}

void SceneManager::Replace(const Entry& a_entry) {
  // The old scene's objects end before the new scene's objects begin.
  e_onSceneUnloading.Raise(*m_active);
  m_active.reset();
  m_active = std::make_unique<Scene>(a_entry.buildIndex, a_entry.name);
  // Comes before the builder, so that objects reading the clock while they are built see this
  // scene's load time.
  Runtime::Current().OnSceneReplaced();
  if (a_entry.builder) a_entry.builder(*m_active);
  e_onSceneLoaded.Raise(*m_active);
}

std::vector<Scene*> SceneManager::Loaded() {
  // While a scene is being replaced or unloaded its slot is empty, and the ending objects'
  // destroy hooks may still look things up.
  std::vector<Scene*> loaded;
  if (m_active) loaded.push_back(m_active.get());
  if (m_persistent) loaded.push_back(m_persistent.get());
  return loaded;
}

void SceneManager::KeepAcrossLoads(SceneObject* a_object) {
  if (!a_object) return;
  SceneObject& root = a_object->Root();
  if (root.GetScene() == m_persistent.get()) return;
  auto self = root.Detach();
  if (!self) return;  // being built from a template: not in any scene yet
  root.AttachTo(nullptr, m_persistent.get(), std::move(self));
}

void SceneManager::UnloadAll() {
  // Dropped requests are not completed: records that callers still hold keep isDone false.
  m_pending.clear();
  e_onSceneUnloading.Raise(*m_active);
  e_onSceneUnloading.Raise(*m_persistent);
  m_active.reset();
  m_persistent.reset();
  // Empty scenes fill the slots again, because Active(), Persistent() and a repeated UnloadAll
  // during shutdown dereference them.
  m_active = std::make_unique<Scene>(-1, "Untitled");
  m_persistent = std::make_unique<Scene>(-2, "KeptAcrossLoads");
}

}  // namespace engine
