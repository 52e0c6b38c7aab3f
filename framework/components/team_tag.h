#pragma once
// TeamTag: the side a scene object fights on, and TeamTagStatics, through which the battle
// decides whether a projectile or a trigger contact hits an enemy.
//
// The enemy rule reads only the left tag's enemyId: when it is 0 or less, every other team
// is an enemy; when it is 1 or more, only that team is. So the rule is not symmetric.
// Every operation treats a missing or destroyed object or tag as a refusal: setters do
// nothing and tests give false.

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace Ferrule {

class TeamTag : public engine::Component {
 public:
  int teamId = 0;
  int enemyId = 0;  // 0 or less: every team other than this tag's own
};

class TeamTagStatics {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;
  using TagRef = engine::Ref<TeamTag>;

  static void SetTeamTag(const ObjectRef& a_object, int a_teamId);
  // Copies both ids from the instigator's tag.
  static void SetTeamTag(const ObjectRef& a_object, const ObjectRef& a_instigator);
  static void SetTeamTag(const ObjectRef& a_object, int a_teamId, int a_enemyId);

  // Equal team ids; the enemy ids play no part.
  static bool IsFriendlyTeam(const ObjectRef& a_left, const ObjectRef& a_right);
  static bool IsFriendlyTeam(const ObjectRef& a_left, const TagRef& a_rightTag);

  static bool IsEnemyTeam(const TagRef& a_leftTag, const TagRef& a_rightTag);
  static bool IsEnemyTeam(const ObjectRef& a_left, const TagRef& a_rightTag);
  static bool IsEnemyTeam(const TagRef& a_leftTag, const ObjectRef& a_right);
  static bool IsEnemyTeam(const ObjectRef& a_left, const ObjectRef& a_right);

 private:
  static TeamTag* TagOf(const ObjectRef& a_object);
};

}  // namespace Ferrule
