#pragma once
// TheObjectPool: the manager of the main scene that owns every pool of short-lived scene
// objects (hit effects, floating numbers, projectiles), keyed by tag, and a table of named
// scene objects. Callers never hold a pool: they name its tag through the static
// operations, which give null, false or nothing while no manager exists. The usual way back
// is ExtensionMethods::CustomDestroy.
//
// Rules: the pool entries are set before the manager comes into being (its set-up builds
// them once); pools live until the manager's scene ends and are not rebuilt. Templates are
// addresses of scene object templates (engine/assets/templates.h) whose root carries a
// PoolObject. Rotations are degrees about z.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/manager.h"
#include "framework/pool/go_pool.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/render/camera.h"

namespace Ferrule {

class TheObjectPool : public AManager<TheObjectPool> {
 public:
  using EResizePolicy = Ferrule::EResizePolicy;

  // One pool as set up in the scene.
  struct Pool {
    std::string tag;
    std::vector<std::string> templates;  // template addresses, used in turn
    int size = 0;                        // objects made in advance
    EResizePolicy resize = EResizePolicy::LIMIT;
  };

  // The scene's data, read by the set-up.
  std::optional<std::vector<Pool>> m_pools;
  std::optional<std::vector<engine::Ref<engine::SceneObject>>> m_sceneObjects;

  static engine::SceneObject* Get(const std::string& a_tag, bool a_setPosAndRot);
  static engine::SceneObject* Get(const std::string& a_tag, const engine::Vec3& a_pos, float a_rot, bool a_setPosAndRot);
  // Get, but only for a position on the screen of the main camera; else null, silently.
  static engine::SceneObject* PlayVFX(const std::string& a_id, const engine::Vec3& a_pos, float a_rot);
  static bool Has(const std::string& a_tag);
  // Switches a pooled object on or off without giving it back.
  static void SetActive(const std::string& a_tag, const engine::Ref<PoolObject>& a_object, bool a_on);
  static void PutBack(const engine::Ref<PoolObject>& a_object);
  static engine::SceneObject* GetSceneObject(const std::string& a_tag);
  static engine::SceneObject* GetTransform();

  // Builds one pool from an entry; an entry whose tag is already built is skipped silently.
  void InitSinglePool(const Pool* a_entry);
  // Appends an entry for one template (tag: the template's root name) unless the tag is
  // already listed; it is built at the next set-up, not now.
  void Add(const std::string& a_template, int a_amount, EResizePolicy a_resize);
  // Builds such an entry at once, without listing it.
  void RuntimeAdd(const std::string& a_template, int a_amount, EResizePolicy a_resize);

  // The pool of a tag, or null (tests and tools).
  GOPool* FindPool(const std::string& a_tag) const;
  engine::Camera* MainCamera() const { return m_cam.Get(); }

 protected:
  void Init() override;

 private:
  engine::SceneObject* GetFromPool(const std::string& a_tag, const engine::Vec3& a_pos, float a_rot,
                                   bool a_setPosAndRot);
  static bool TemplateCarriesPoolObject(const std::string& a_template);

  engine::Ref<engine::Camera> m_cam;
  std::optional<std::map<std::string, std::unique_ptr<GOPool>>> m_poolsTable;
  std::map<std::string, engine::Ref<engine::SceneObject>> m_scenObjTable;
};

}  // namespace Ferrule
