/*
 * Routes requests by tag to the pool that serves them and looks up named scene objects. Init
 * builds the tables from the scene's data, while RuntimeAdd can build further pools later. The
 * static operations first check that a manager exists, then reach its pool through FindPool, and
 * the GOPool does the actual hand-out or return. Lookups by an unknown tag give null, and the
 * callers decide whether that is worth an error.
 */
#include "framework/pool/object_pool.h"

#include <fmt/format.h>

#include "framework/extensions/camera_projection.h"
#include "framework/geometry/geometry.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/log/log.h"

namespace Ferrule {

void TheObjectPool::Init() {
  if (m_sceneObjects) {
    m_scenObjTable.clear();
    for (const engine::Ref<engine::SceneObject>& object : *m_sceneObjects) {
      // try_emplace keeps the first object of a name and ignores later ones; references that are
      // already dead are left out.
      if (engine::SceneObject* live = object.Get()) m_scenObjTable.try_emplace(live->Name(), object);
    }
  }
  if (m_pools) {
    for (const Pool& entry : *m_pools) InitSinglePool(&entry);
  }
  m_cam = engine::Camera::Main();
  // A missing camera does not stop the set-up: the pools are already built, and PlayVFX looks for
  // a camera again.
  if (!m_cam) engine::Log::Error("Unable to find main Camera on the scene!", &Owner());
}

bool TheObjectPool::TemplateCarriesPoolObject(const std::string& a_template) {
  // A copy under an inactive holder runs none of its hooks and goes at once.
  engine::SceneObject* holder = engine::SceneObject::Create("PoolTemplateProbe");
  holder->SetActive(false);
  engine::SceneObject* probe = engine::Templates::Instantiate(a_template, holder);
  // The answer is taken before the holder is destroyed, since the probe goes with it. A template
  // that yields no copy counts as lacking the component.
  const bool carries = probe && probe->GetComponent<PoolObject>();
  engine::Destroy(holder, true);
  return carries;
}

void TheObjectPool::InitSinglePool(const Pool* a_entry) {
  if (!a_entry || a_entry->templates.empty()) return;
  if (!m_poolsTable) m_poolsTable.emplace();
  // Only the first template is probed, and this happens before the duplicate check, so a repeated
  // tag with an unsuitable first template still logs the error.
  if (!TemplateCarriesPoolObject(a_entry->templates.front())) {
    engine::Log::Error("[ERROR] Missing PoolObject component! " + a_entry->tag);
    return;
  }
  if (m_poolsTable->contains(a_entry->tag)) return;
  // The pool is held by pointer, so what FindPool returned stays valid while other pools are
  // added. Its objects are parked below the manager's own object.
  m_poolsTable->emplace(a_entry->tag, std::make_unique<GOPool>(a_entry->tag, a_entry->templates, a_entry->size,
                                                               a_entry->resize, &Owner()));
}

void TheObjectPool::Add(const std::string& a_template, int a_amount, EResizePolicy a_resize) {
  if (!engine::Templates::IsRegistered(a_template)) return;
  if (!m_pools) m_pools.emplace();
  const std::string tag = engine::Templates::RootName(a_template);
  // The root name is the tag, so two addresses whose roots share a name count as one entry and the
  // second is dropped.
  for (const Pool& entry : *m_pools) {
    if (entry.tag == tag) return;
  }
  m_pools->push_back({tag, {a_template}, a_amount, a_resize});
}

void TheObjectPool::RuntimeAdd(const std::string& a_template, int a_amount, EResizePolicy a_resize) {
  if (!engine::Templates::IsRegistered(a_template)) return;
  // The entry may be local because the pool takes its own copies of the tag and templates.
  const Pool entry{engine::Templates::RootName(a_template), {a_template}, a_amount, a_resize};
  InitSinglePool(&entry);
}

GOPool* TheObjectPool::FindPool(const std::string& a_tag) const {
  if (!m_poolsTable) return nullptr;
  auto it = m_poolsTable->find(a_tag);
  return it == m_poolsTable->end() ? nullptr : it->second.get();
}

engine::SceneObject* TheObjectPool::GetFromPool(const std::string& a_tag, const engine::Vec3& a_pos, float a_rot,
                                                bool a_setPosAndRot) {
  if (a_tag.empty()) return nullptr;
  GOPool* pool = FindPool(a_tag);
  if (!pool) {
    engine::Log::Error(fmt::format("{} [ERROR] Unable to Find Pool with TAG: {}", Owner().Name(), a_tag), &Owner());
    return nullptr;
  }
  return pool->Get(a_pos, a_rot, a_setPosAndRot);
}

engine::SceneObject* TheObjectPool::Get(const std::string& a_tag, bool a_setPosAndRot) {
  // With a_setPosAndRot true this places the object at the origin with no rotation; with false the
  // zeros are ignored.
  return Get(a_tag, engine::Vec3{}, 0.0f, a_setPosAndRot);
}

engine::SceneObject* TheObjectPool::Get(const std::string& a_tag, const engine::Vec3& a_pos, float a_rot,
                                        bool a_setPosAndRot) {
  if (!Exist()) return nullptr;
  return I()->GetFromPool(a_tag, a_pos, a_rot, a_setPosAndRot);
}

engine::SceneObject* TheObjectPool::PlayVFX(const std::string& a_id, const engine::Vec3& a_pos, float a_rot) {
  if (!Exist()) return nullptr;
  TheObjectPool* self = I();
  // The reference goes empty when its camera is destroyed, for which this looks up the current
  // one.
  if (!self->m_cam) self->m_cam = engine::Camera::Main();
  engine::Camera* camera = self->m_cam.Get();
  // The check comes before the pool is touched, so an effect outside the view uses up no object
  // and triggers no reuse or growth.
  if (!camera || !Geometry::IsOnScreen(CameraProjection(*camera), a_pos)) return nullptr;
  return self->GetFromPool(a_id, a_pos, a_rot, true);
}

bool TheObjectPool::Has(const std::string& a_tag) {
  if (a_tag.empty() || !Exist()) return false;
  return I()->FindPool(a_tag) != nullptr;
}

void TheObjectPool::SetActive(const std::string& a_tag, const engine::Ref<PoolObject>& a_object, bool a_on) {
  const PoolObject* object = a_object.Get();
  if (a_tag.empty() || !object || !Exist()) return;
  // The caller's tag selects the pool and the object's id selects the slot; the tag stored in the
  // object is not consulted here, unlike in PutBack.
  if (GOPool* pool = I()->FindPool(a_tag)) pool->SetActive(*object, a_on);
}

void TheObjectPool::PutBack(const engine::Ref<PoolObject>& a_object) {
  if (!Exist()) {
    engine::Log::Error("[ERROR] Trying to Put Back object to Pool -> But there is no TheObjectPool exists.");
    return;
  }
  PoolObject* object = a_object.Get();
  if (!object) {
    engine::Log::Error("[ERROR] Trying to return NULL Object to the pool!");
    return;
  }
  TheObjectPool* self = I();
  // The object carries the tag it was given when made, so the caller need not know which pool it
  // came from.
  GOPool* pool = self->FindPool(object->poolTag);
  if (!pool) {
    engine::Log::Error(fmt::format("{} [ERROR] Unable to Find Pool with TAG: {}", self->Owner().Name(), object->poolTag),
                       &self->Owner());
    return;
  }
  pool->SetBack(*object);
}

engine::SceneObject* TheObjectPool::GetSceneObject(const std::string& a_tag) {
  if (!Exist()) return nullptr;
  const auto& table = I()->m_scenObjTable;
  auto it = table.find(a_tag);
  // A listed object may have been destroyed since the set-up; its entry remains and gives null,
  // just like an unknown name.
  return it == table.end() ? nullptr : it->second.Get();
}

engine::SceneObject* TheObjectPool::GetTransform() { return Exist() ? &I()->Owner() : nullptr; }

}  // namespace Ferrule
