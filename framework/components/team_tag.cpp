/*
 * Resolves object references to their live tags, then copies or compares the ids. TagOf is where
 * an object becomes a tag, and its null result makes the callers do nothing or answer false. The
 * object overloads convert their arguments and end in the form that takes tags, so the enemy rule
 * is written once.
 */
#include "framework/components/team_tag.h"

#include "platform/engine/core/scene_object.h"

namespace Ferrule {

TeamTag* TeamTagStatics::TagOf(const ObjectRef& a_object) {
  engine::SceneObject* object = a_object.Get();
  return object ? object->GetComponent<TeamTag>() : nullptr;
}

// Leaves enemyId as it was, unlike the overload that takes both ids.
void TeamTagStatics::SetTeamTag(const ObjectRef& a_object, int a_teamId) {
  if (TeamTag* tag = TagOf(a_object)) tag->teamId = a_teamId;
}

void TeamTagStatics::SetTeamTag(const ObjectRef& a_object, const ObjectRef& a_instigator) {
  TeamTag* tag = TagOf(a_object);
  const TeamTag* source = TagOf(a_instigator);
  // Both tags must exist before anything is written, so an untagged instigator leaves the target's
  // ids unchanged.
  if (!tag || !source) return;
  tag->teamId = source->teamId;
  tag->enemyId = source->enemyId;
}

void TeamTagStatics::SetTeamTag(const ObjectRef& a_object, int a_teamId, int a_enemyId) {
  if (TeamTag* tag = TagOf(a_object)) {
    tag->teamId = a_teamId;
    tag->enemyId = a_enemyId;
  }
}

bool TeamTagStatics::IsFriendlyTeam(const ObjectRef& a_left, const ObjectRef& a_right) {
  if (!a_left || !a_right) return false;
  return IsFriendlyTeam(a_left, TagRef(TagOf(a_right)));
}

bool TeamTagStatics::IsFriendlyTeam(const ObjectRef& a_left, const TagRef& a_rightTag) {
  const TeamTag* left = TagOf(a_left);
  const TeamTag* right = a_rightTag.Get();
  // Team 0 is compared like any other number: two tags left at 0 are friendly.
  return left && right && left->teamId == right->teamId;
}

bool TeamTagStatics::IsEnemyTeam(const TagRef& a_leftTag, const TagRef& a_rightTag) {
  const TeamTag* left = a_leftTag.Get();
  const TeamTag* right = a_rightTag.Get();
  if (!left || !right) return false;
  // Left 1 with enemy 3 against team 2 compares 2 with 3: no enemy. Swapped, the left enemy id is
  // 0, and 2 differs from 1: enemy.
  return left->enemyId <= 0 ? left->teamId != right->teamId : right->teamId == left->enemyId;
}

bool TeamTagStatics::IsEnemyTeam(const ObjectRef& a_left, const TagRef& a_rightTag) {
  if (!a_left || !a_rightTag) return false;
  return IsEnemyTeam(TagRef(TagOf(a_left)), a_rightTag);
}

bool TeamTagStatics::IsEnemyTeam(const TagRef& a_leftTag, const ObjectRef& a_right) {
  if (!a_leftTag || !a_right) return false;
  return IsEnemyTeam(a_leftTag, TagRef(TagOf(a_right)));
}

bool TeamTagStatics::IsEnemyTeam(const ObjectRef& a_left, const ObjectRef& a_right) {
  if (!a_left || !a_right) return false;
  return IsEnemyTeam(TagRef(TagOf(a_left)), TagRef(TagOf(a_right)));
}

}  // namespace Ferrule
