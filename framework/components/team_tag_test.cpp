/*
 * Checks the team rules on real scene objects: first a table of id pairs run through the object
 * and mixed overloads, then the refusals for objects whose tag is missing or which have been
 * destroyed. Tagged supplies the units for both tests.
 */
#include "framework/components/team_tag.h"

#include <gtest/gtest.h>

#include "platform/engine/testing/runtime_fixture.h"

namespace Ferrule {
namespace {

class TeamTagTest : public engine::testing::RuntimeTest {
 protected:
  // Makes a unit with both ids set; the default enemy id of 0 makes all other teams its enemies.
  engine::SceneObject* Tagged(int a_team, int a_enemy = 0) {
    engine::SceneObject* object = engine::SceneObject::Create("unit");
    TeamTagStatics::SetTeamTag(object, a_team, a_enemy);  // no tag yet: nothing happens
    object->AddComponent<TeamTag>();
    TeamTagStatics::SetTeamTag(object, a_team, a_enemy);
    return object;
  }
};

TEST_F(TeamTagTest, EnemyRuleReadsOnlyTheLeftTag) {
  constexpr int NONE = 0, PLAYER = 1, ENEMY = 2;
  struct Case {
    int leftTeam, leftEnemy, rightTeam, rightEnemy;
    bool enemy;
  };
  // The fourth row differs in team yet is no enemy, because the left tag names team 3; the fifth
  // row meets that team.
  const Case cases[] = {
      {PLAYER, 0, ENEMY, 0, true},  {PLAYER, 0, PLAYER, 0, false}, {PLAYER, 0, NONE, 0, true},
      {1, 3, 2, 0, false},          {1, 3, 3, 0, true},
      {2, 0, 1, 3, true},  // the sides of the case above swapped: the left enemy id of 0 decides
      {3, 0, 1, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.leftTeam << "/" << c.leftEnemy << " vs " << c.rightTeam << "/" << c.rightEnemy);
    engine::SceneObject* left = Tagged(c.leftTeam, c.leftEnemy);
    engine::SceneObject* right = Tagged(c.rightTeam, c.rightEnemy);
    // The three calls take object and object, tag and object, object and tag; all must agree,
    // since they end in the same comparison.
    EXPECT_EQ(TeamTagStatics::IsEnemyTeam(left, right), c.enemy);
    EXPECT_EQ(TeamTagStatics::IsEnemyTeam(left->GetComponent<TeamTag>(), right), c.enemy);
    EXPECT_EQ(TeamTagStatics::IsEnemyTeam(left, right->GetComponent<TeamTag>()), c.enemy);
  }
}

TEST_F(TeamTagTest, MissingOrDestroyedTagsRefuse) {
  engine::SceneObject* untagged = engine::SceneObject::Create("plain");
  engine::SceneObject* otherUntagged = engine::SceneObject::Create("plain");
  engine::SceneObject* zeroA = Tagged(0);
  engine::SceneObject* zeroB = Tagged(0);
  // Having no tag is not the same as being on team 0: two untagged objects are not friendly, while
  // two tagged with 0 are.
  EXPECT_FALSE(TeamTagStatics::IsFriendlyTeam(untagged, otherUntagged));
  EXPECT_TRUE(TeamTagStatics::IsFriendlyTeam(zeroA, zeroB));
  EXPECT_FALSE(TeamTagStatics::IsEnemyTeam(untagged, zeroA));

  engine::SceneObject* enemy = Tagged(2, 7);
  TeamTagStatics::SetTeamTag(zeroA, enemy);
  EXPECT_EQ(zeroA->GetComponent<TeamTag>()->enemyId, 7) << "both ids are copied from the instigator";
  const engine::Ref<engine::SceneObject> gone(enemy);
  // Destroyed at once, since no frame runs before the checks. A live team 2 would be an enemy of
  // zeroB, so the false answer below comes from the dead reference.
  engine::Destroy(enemy, true);
  EXPECT_FALSE(TeamTagStatics::IsEnemyTeam(zeroB, gone));
  EXPECT_FALSE(TeamTagStatics::IsFriendlyTeam(gone, zeroB));
}

}  // namespace
}  // namespace Ferrule
