/*
 * Runs skeleton components on scene objects and checks their timing, skins, draw lists, bone
 * following and destruction from inside a callback. The tests step frames where time matters, then
 * read the tracks, the draws, the transforms or the logged errors. The expected numbers come from
 * the skeleton asset they load, so a change to its offsets, skins or animation lengths must be
 * matched here.
 */
#include "platform/engine/skeleton/skeleton_component.h"

#include <gtest/gtest.h>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/skeleton/bone_follower.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/time/time.h"

namespace engine {
namespace {

constexpr const char* kUnit = "Assets/_OrvaneVisual/Skeletons/unit_basic.json";

class SkeletonComponentTest : public testing::RuntimeTest {
 protected:
  // Units made here share one loaded SkeletonData while both live, but each has its own pose and
  // tracks.
  SkeletonAnimation* MakeUnit(Vec2 a_at = {0, 0}) {
    SceneObject* object = SceneObject::Create("unit");
    object->GetTransform().SetPosition(a_at);
    auto* skeleton = object->AddComponent<SkeletonAnimation>();
    EXPECT_TRUE(skeleton->Load(kUnit));
    return skeleton;
  }
  // Returns the first drawn picture with "/head" in its address, which matches both "head.png" and
  // "head_2.png"; empty when none is drawn.
  static std::string HeadSprite(SkeletonComponent& a_skeleton) {
    std::vector<SkeletonSpriteDraw> draws;
    a_skeleton.CollectDraws(draws);
    for (const SkeletonSpriteDraw& draw : draws) {
      if (draw.sprite.find("/head") != std::string::npos) return draw.sprite;
    }
    return {};
  }
};

TEST_F(SkeletonComponentTest, HeadlessFramesKeepTimingAndTracks) {
  SkeletonAnimation* unit = MakeUnit();
  unit->State()->SetAnimation(0, "empty_move", true);
  unit->State()->SetAnimation(1, "empty_attack", false);
  // With a delay of 0 the empty entry starts one mix length before the attack ends: 0.3 - 0.1 =
  // 0.2 s.
  unit->State()->AddEmptyAnimation(1, 0.1f, 0.0f);
  int shots = 0;
  // The comparison adds 1 for a "shot" event and 0 for others.
  unit->State()->e_onEvent.Add(this, 1, [&](TrackEntry&, const EventData& a_event) { shots += a_event.name == "shot"; });
  // Three frames reach 0.15 s, before the mix starts; the two frames further down reach 0.25 s,
  // inside it, where the track already names the empty entry.
  Frames(3, 0.05);
  EXPECT_EQ(unit->CurrentAnimationName(0), "empty_move");
  EXPECT_EQ(unit->CurrentAnimationName(1), "empty_attack");
  EXPECT_EQ(shots, 1);
  Frames(2, 0.05);
  EXPECT_EQ(unit->CurrentAnimationName(1), std::string(AnimationState::kEmptyName)) << "mixing out from 0.2 s, 0.1 before the end";
  // A track that was never used gives an empty name, not an error.
  EXPECT_EQ(unit->CurrentAnimationName(2), "");
}

TEST_F(SkeletonComponentTest, FollowsGameTimeUnlessUnscaled) {
  SkeletonAnimation* unit = MakeUnit();
  SkeletonAnimation* ui = MakeUnit();
  ui->SetUnscaledTime(true);
  for (SkeletonAnimation* s : {unit, ui}) s->State()->SetAnimation(0, "hit", false);
  // With game time stopped the first unit stays at 0, while the unscaled one advances 10 x 0.05 =
  // 0.5 s, enough to finish "hit".
  Time::SetTimeScale(0.0f);
  Frames(10, 0.05);
  EXPECT_FLOAT_EQ(unit->State()->GetCurrent(0)->TrackTime(), 0.0f);
  EXPECT_TRUE(ui->State()->GetCurrent(0)->IsComplete());
}

TEST_F(SkeletonComponentTest, SkinsAndSetupPose) {
  SkeletonAnimation* unit = MakeUnit();
  EXPECT_EQ(HeadSprite(*unit), "Assets/_OrvaneVisual/ART/Skeletons/unit_basic/head.png");
  EXPECT_TRUE(unit->SetSkin("2"));
  EXPECT_EQ(HeadSprite(*unit), "Assets/_OrvaneVisual/ART/Skeletons/unit_basic/head_2.png");
  EXPECT_FALSE(unit->SetSkin("9"));
  EXPECT_EQ(HeadSprite(*unit), "Assets/_OrvaneVisual/ART/Skeletons/unit_basic/head_2.png") << "a refused skin changes nothing";
  // The whole error list is compared, so this also proves that the accepted skin logged nothing.
  EXPECT_EQ(m_log.Errors(), (std::vector<std::string>{"Skin not found: 9"}));
  for (Slot& slot : unit->GetSkeleton()->Slots()) slot.color = {1, 0, 0, 1};
  unit->SetSlotsToSetupPose();
  // White is the setup colour of each slot in this asset; the red set above must be gone.
  for (const Slot& slot : unit->GetSkeleton()->Slots()) EXPECT_EQ(slot.color, Color::White());
}

TEST_F(SkeletonComponentTest, DrawListCarriesPlacementColourAndOrder) {
  SkeletonAnimation* unit = MakeUnit({2, 1});
  unit->SetSortingOrder(-3);
  unit->SetColor({1, 1, 1, 0.5f});
  // Only the head is tinted, so the red expected in the last draw must come from its slot and the
  // half alpha from the component.
  unit->GetSkeleton()->FindSlot("head")->color = {1, 0, 0, 1};
  std::vector<SkeletonSpriteDraw> draws;
  unit->CollectDraws(draws);
  // The list runs in slot order, with the body first and the head last.
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].slot, 0);
  EXPECT_EQ(draws[2].color, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(draws[2].sortingOrder, -3);
  EXPECT_FALSE(draws[2].onInterface);
  EXPECT_NEAR(draws[2].world.tx, 2.0f, 1e-5f);
  // The heights add up to 1.95, while x stays at the object's own 2.
  EXPECT_NEAR(draws[2].world.ty, 1.0f + 0.4f + 0.55f, 1e-5f) << "object, body and head offsets";
  EXPECT_EQ(draws[2].size, Vec2(0.56f, 0.56f));

  // This address has no "[name]" part, so the whole picture is replaced.
  unit->SetTextureOverride("Assets/_OrvaneVisual/ART/Skeletons/unit_basic/head.png", "Assets/skins/USKIN_3.png");
  draws.clear();
  unit->CollectDraws(draws);
  EXPECT_EQ(draws[2].sprite, "Assets/skins/USKIN_3.png");
  EXPECT_EQ(draws[0].sprite, "Assets/_OrvaneVisual/ART/Skeletons/unit_basic/body.png") << "other pictures stay";
  unit->SetTextureOverride("Assets/units.spriteatlasv2", "Assets/USKIN_4.spriteatlasv2");
  EXPECT_EQ(unit->OverriddenSprite("Assets/units.spriteatlasv2[arm]"), "Assets/USKIN_4.spriteatlasv2[arm]")
      << "an atlas override keeps the picture's name";
  // An empty replacement removes the entry, and the address comes back unchanged.
  unit->SetTextureOverride("Assets/units.spriteatlasv2", "");
  EXPECT_EQ(unit->OverriddenSprite("Assets/units.spriteatlasv2[arm]"), "Assets/units.spriteatlasv2[arm]");

  SceneObject* panel = SceneObject::Create("panel");
  auto* graphic = panel->AddComponent<SkeletonGraphic>();
  ASSERT_TRUE(graphic->Load(kUnit));
  draws.clear();
  graphic->CollectDraws(draws);
  EXPECT_TRUE(draws.front().onInterface);
}

TEST_F(SkeletonComponentTest, RestartTrackPlaysFromTheBeginning) {
  SkeletonAnimation* effect = MakeUnit();
  effect->State()->SetAnimation(0, "death", false);
  // Twenty frames make 1 s, enough for "death" to finish.
  Frames(20, 0.05);
  EXPECT_TRUE(effect->State()->GetCurrent(0)->IsComplete());
  EXPECT_TRUE(effect->RestartTrack(0));
  // No frame runs after the restart, so the bone can be upright only because RestartTrack poses
  // the skeleton itself.
  EXPECT_FLOAT_EQ(effect->GetSkeleton()->FindBone("body")->rotation, 0.0f);
  EXPECT_FALSE(effect->RestartTrack(3)) << "nothing plays there";
}

TEST_F(SkeletonComponentTest, BoneFollowerStaysOnItsBone) {
  SkeletonAnimation* unit = MakeUnit({1, 0});
  SceneObject* gun = SceneObject::Create("gun");
  auto* follower = gun->AddComponent<BoneFollower>();
  follower->SetSkeleton(unit);
  ASSERT_TRUE(follower->SetBone("gun"));
  // SetBone places the object at once, without a frame: x is 1 + 0.3 and y is 0.4 + 0.1.
  EXPECT_NEAR(gun->GetTransform().Position().x, 1.3f, 1e-5f);
  EXPECT_NEAR(gun->GetTransform().Position().y, 0.5f, 1e-5f);

  unit->State()->SetAnimation(0, "death", false);  // the body falls over to 90 degrees
  Frames(13, 0.05);
  Vec2 bone;
  ASSERT_TRUE(unit->BoneWorldPosition("gun", bone));
  EXPECT_NEAR(gun->GetTransform().Position().x, bone.x, 1e-5f);
  // The gun's offset from the body, (0.3, 0.1), becomes (-0.1, 0.3) after a quarter turn, which
  // gives (0.9, 0.7) in the world.
  EXPECT_NEAR(gun->GetTransform().Position().x, 1.0f - 0.1f, 1e-4f) << "turned a quarter about the body";
  EXPECT_NEAR(gun->GetTransform().Position().y, 0.4f + 0.3f, 1e-4f);

  ASSERT_TRUE(follower->SetBone("head"));
  Frame();
  ASSERT_TRUE(unit->BoneWorldPosition("head", bone));
  EXPECT_NEAR(gun->GetTransform().Position().x, bone.x, 1e-5f);
  EXPECT_FALSE(follower->SetBone("tail"));
  // A refused name must leave the earlier bone bound.
  EXPECT_EQ(follower->BoneName(), "head");
  EXPECT_EQ(m_log.Errors(), (std::vector<std::string>{"Bone not found: tail"}));
}

TEST_F(SkeletonComponentTest, ComponentDestroyedByItsOwnCallbackStopsSafely) {
  SkeletonAnimation* unit = MakeUnit();
  unit->State()->SetAnimation(0, "hit", false);
  unit->State()->AddAnimation(0, "death", false, 0.0f);
  // The unit is destroyed while its own state is still updating, the case that the liveness check
  // in Update is there for.
  unit->State()->e_onComplete.Add(this, 1, [unit](TrackEntry&) { Destroy(&unit->Owner(), true); });
  // Destroying the state must not report an end for the entry that was playing.
  unit->State()->e_onEnd.Add(this, 2, [](TrackEntry&) { ADD_FAILURE() << "no notice after the state is gone"; });
  Frames(10, 0.05);
  EXPECT_EQ(FindObjectOfType<SkeletonAnimation>(), nullptr);
}

}  // namespace
}  // namespace engine
