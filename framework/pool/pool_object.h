#pragma once
// PoolObject: the mark every pooled scene object carries: the tag of its pool, its slot in
// that pool, when it was last handed out, and an optional lifetime after which it goes back
// to its pool by itself. IPoolObject: the optional callbacks of a component on a pooled
// object, told when the object is handed out and when it is taken back.
//
// Rules: one pool owns an object for its whole life and keeps its id; only the pool sets
// the tag and the id (Init). A lifetime of 0 or less never ends the object by itself.

#include <string>

#include "platform/engine/core/component.h"

namespace Ferrule {

class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  // The object was just handed out (after it was activated and placed).
  virtual void PoolBeginPlay() = 0;
  // The object is being taken back (before it is deactivated).
  virtual void PoolEndPlay() = 0;

  // The first component of the object that implements the callbacks, or null.
  static IPoolObject* FindOn(const engine::SceneObject& a_object);
};

class PoolObject : public engine::Component {
 public:
  std::string poolTag;
  int poolId = -1;              // the slot in its pool's in-use array; -1 until pooled
  float activationTime = 0.0f;  // seconds since the scene was loaded, at the last enabling
  float lifetime = -1.0f;       // seconds of game time in use; 0 or less: unlimited

  void Init(std::string a_tag, int a_id);
  // "{tag} {id} Time: {activation time}".
  std::string ToString() const;
  float Timer() const { return m_timer; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float m_timer = 0.0f;
};

}  // namespace Ferrule
