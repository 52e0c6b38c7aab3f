/*
 * Checks the playback of tracks on a three-bone skeleton, from key sampling through queueing,
 * mixing and callbacks to slots. The fixture drives one AnimationState in fixed steps, poses one
 * Skeleton with it and writes down the callbacks as text with their time. Tests then compare the
 * arm's rotation, the name of the playing entry or that list of calls.
 */
#include "platform/engine/skeleton/animation_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/testing/runtime_fixture.h"

namespace engine {
namespace {

// An arm on a root; "swing" loops the arm 0 to 90 degrees in 1 s, "hit" raises it to 30 in
// 0.5 s with a "strike" event at 0.25, "raise" holds it at 45, "step" jumps 10 then 20.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1}, {"name": "hand", "parent": "arm", "x": 1}],
  "slots": [{"name": "arm", "bone": "arm", "attachment": "plain"}],
  "skins": {"default": {"arm": {"plain": {"sprite": "Assets/arm.png"}, "fist": {"sprite": "Assets/fist.png"}}}},
  "animations": {
    "swing": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}},
              "events": [{"time": 0, "name": "begin"}, {"time": 0.5, "name": "tick"}]},
    "hit": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 30}]}},
            "events": [{"time": 0.25, "name": "strike"}]},
    "raise": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "value": 45}]}}},
    "step": {"bones": {"arm": {"rotate": [{"time": 0, "value": 10, "curve": "stepped"}, {"time": 0.5, "value": 20}]}}},
    "reach": {"bones": {"hand": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": 2}]},
                        "arm": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 3, "y": 1}]}}},
    "blink": {"duration": 1, "slots": {"arm": {"attachment": [{"time": 0.5, "name": "fist"}],
                                                "color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "000000ff"}]}}}
  }
})";

// Parsed on the first call and shared after that, so the skeleton and the state of each test are
// built on the same data.
std::shared_ptr<const SkeletonData> TestData() {
  std::string error;
  static const auto data = SkeletonData::Parse(kSkeleton, error);
  return data;
}

class AnimationStateTest : public ::testing::Test {
 protected:
  AnimationStateTest() : m_skeleton(TestData()), m_state(TestData()) {
    m_state.e_onStart.Add(this, 1, [this](TrackEntry& a_entry) { Note("start", a_entry); });
    m_state.e_onComplete.Add(this, 2, [this](TrackEntry& a_entry) { Note("complete", a_entry); });
    m_state.e_onEnd.Add(this, 3, [this](TrackEntry& a_entry) { Note("end", a_entry); });
    m_state.e_onEvent.Add(this, 4, [this](TrackEntry& a_entry, const EventData& a_event) {
      Note("event " + a_event.name, a_entry);
    });
  }
  void Note(const std::string& a_what, const TrackEntry& a_entry) {
    // Time is noted in hundredths of a second. Adding 0.5 rounds it, as the summed steps may come
    // out slightly below 0.25 and would otherwise read 24.
    m_calls.push_back(a_what + " " + a_entry.Name() + "@" + std::to_string(static_cast<int>(m_time * 100 + 0.5)));
  }
  // Advances in steps of 0.05 s and poses the skeleton.
  void Run(double a_seconds) {
    // The small tolerance prevents an extra step when the sum of steps lands just under a_seconds.
    for (double done = 0.0; done < a_seconds - 1e-9; done += 0.05) {
      // Moved on before Update, so calls raised inside carry the time at the end of the step.
      m_time += 0.05;
      // As a float, 0.05 is slightly above the exact value, so ten steps reach a key at 0.5 and do
      // not stop just short of it.
      m_state.Update(0.05f);
    }
    m_state.Apply(m_skeleton);
  }
  // Bones keep the order of the JSON: 0 is the root, 1 the arm, 2 the hand.
  float ArmRotation() const { return m_skeleton.Bones()[1].rotation; }
  // An empty string means the track has no entry at all; an empty animation gives kEmptyName.
  std::string Playing(int a_track) const {
    const TrackEntryRef entry = m_state.GetCurrent(a_track);
    return entry ? entry->Name() : "";
  }

  Skeleton m_skeleton;
  AnimationState m_state;
  std::vector<std::string> m_calls;
  double m_time = 0.0;
};

TEST_F(AnimationStateTest, KeysInterpolateOrStep) {
  struct Case {
    const char* animation;
    bool loop;
    double at;
    float rotation;
  };
  // Looping swing at 1.25 s is 0.25 into its second round, a quarter of 90 degrees. Step at 0.5 s
  // shows its last key, 20, when played once, but looping it has wrapped to the first, 10.
  for (const Case& c : {Case{"swing", true, 0.5, 45.0f}, Case{"swing", true, 1.25, 22.5f}, Case{"step", false, 0.45, 10.0f},
                        Case{"step", false, 0.5, 20.0f}, Case{"step", true, 0.5, 10.0f}, Case{"hit", false, 2.0, 30.0f}}) {
    // Without a mix duration the new entry replaces the old one outright, so the cases do not
    // affect each other.
    m_state.SetAnimation(0, c.animation, c.loop);
    Run(c.at);
    EXPECT_NEAR(ArmRotation(), c.rotation, 1e-3f) << c.animation << " at " << c.at;
  }
  m_state.SetAnimation(0, "reach", false);
  Run(0.5);
  EXPECT_NEAR(m_skeleton.Bones()[2].y, 1.0f, 1e-4f) << "translation adds to the setup place";
  EXPECT_NEAR(m_skeleton.Bones()[1].scaleX, 2.0f, 1e-4f);
  Vec2 hand{m_skeleton.Bones()[2].world.tx, m_skeleton.Bones()[2].world.ty};
  // Halfway the arm's x scale is 2, so the hand's offset of 1 becomes 2, added to the arm's own
  // place at 1.
  EXPECT_NEAR(hand.x, 1.0f + 2.0f, 1e-4f) << "the arm's scale stretches the hand's offset";
}

TEST_F(AnimationStateTest, QueuedEntryFollowsTheOneBefore) {
  struct Case {
    const char* name;
    bool firstLoops;
    float delay;
    double at;
    const char* playing;
  };
  const Case cases[] = {
      {"waits for the end of a single play", false, 0.0f, 0.45, "hit"},
      {"starts when the single play ends", false, 0.0f, 0.55, "swing"},
      {"a positive delay counts from the start before", false, 0.2f, 0.25, "swing"},
      {"a negative delay starts before the end", false, -0.2f, 0.35, "swing"},
      {"waits for the end of the round in progress", true, 0.0f, 0.95, "hit"},
      {"starts at the end of the round", true, 0.0f, 1.05, "swing"},
  };
  for (const Case& c : cases) {
    // Also drops a swing still queued from the case before.
    m_state.SetAnimation(0, "hit", c.firstLoops);
    if (c.firstLoops) Run(0.6);  // queued during the second round: waits for its end at 1.0
    m_state.AddAnimation(0, "swing", true, c.delay);
    // Times in the table count from the start of hit, so the 0.6 s already played is taken off.
    Run(c.firstLoops ? c.at - 0.6 : c.at);
    EXPECT_EQ(Playing(0), c.playing) << c.name;
  }
}

TEST_F(AnimationStateTest, AddingToAnEmptyTrackStartsAtOnceAfterItsDelay) {
  TrackEntryRef entry = m_state.AddAnimation(0, "swing", true, 0.5f);
  EXPECT_EQ(Playing(0), "swing");
  Run(0.5);
  // The delay has just run out here: track time went from -0.5 to 0, where swing has its first
  // key.
  EXPECT_NEAR(ArmRotation(), 0.0f, 1e-4f);
  Run(0.5);
  EXPECT_NEAR(ArmRotation(), 45.0f, 1e-3f);
}

TEST_F(AnimationStateTest, CallbacksInOrderWithTheirTiming) {
  // The forge's hammer: "hit" once, then "swing" looping behind it.
  m_state.SetAnimation(0, "hit", false);
  m_state.AddAnimation(0, "swing", true, 0.0f);
  Run(1.6);
  // At 0.5 s hit completes before it ends, since its progress is noted before the queue is looked
  // at. At 1.5 s swing wraps, and its begin key comes before complete because events are queued
  // first.
  EXPECT_EQ(m_calls, (std::vector<std::string>{
                         "start hit@0", "event strike hit@25", "complete hit@50", "end hit@50", "start swing@50",
                         "event begin swing@50", "event tick swing@100", "event begin swing@150", "complete swing@150"}));
}

TEST_F(AnimationStateTest, CompleteFiresEveryRoundOfALoop) {
  m_state.SetAnimation(0, "hit", true);
  // Long enough for three full rounds of 0.5 s; each count of 1 shows that a round completes once
  // and at its own time.
  Run(1.6);
  EXPECT_EQ(std::count(m_calls.begin(), m_calls.end(), "complete hit@50"), 1);
  EXPECT_EQ(std::count(m_calls.begin(), m_calls.end(), "complete hit@100"), 1);
  EXPECT_EQ(std::count(m_calls.begin(), m_calls.end(), "complete hit@150"), 1);
}

TEST_F(AnimationStateTest, EmptyAnimationMixesTheTrackOut) {
  // An attack on track 1 over a pose on track 0, then an empty animation queued behind it.
  m_state.SetAnimation(0, "raise", true);
  m_state.SetAnimation(1, "hit", false);
  // Starts at 0.3 s: hit ends at 0.5, less the mix of 0.2.
  m_state.AddEmptyAnimation(1, 0.2f, 0.0f);
  Run(0.2);
  // After 0.2 s hit has turned the arm by 0.2 / 0.5 * 30 = 12 degrees, and track 0's 45 does not
  // show through.
  EXPECT_NEAR(ArmRotation(), 12.0f, 1e-3f) << "track 1 wins over track 0";
  Run(0.2);  // 0.4 s: the empty entry began mixing at 0.3 (0.5 minus its mix)
  EXPECT_EQ(Playing(1), std::string(AnimationState::kEmptyName));
  // Half mixed: halfway between hit at 0.4 s (24) and track 0 (45).
  EXPECT_NEAR(ArmRotation(), 34.5f, 1e-2f);
  Run(0.2);
  // The mix ended at 0.5 s and hit was let go, though the empty entry is still the current one.
  EXPECT_NEAR(ArmRotation(), 45.0f, 1e-3f) << "after the mix only track 0 shows";
  EXPECT_NE(std::find(m_calls.begin(), m_calls.end(), "complete (empty)@50"), m_calls.end()) << "the empty entry completes with its mix";
}

TEST_F(AnimationStateTest, SetEmptyAnimationFadesOutFromNow) {
  m_state.SetAnimation(0, "raise", true);
  Run(0.1);
  m_state.SetEmptyAnimation(0, 0.5f);
  Run(0.25);
  // No track lies below, so the pose fades towards the setup rotation of 0, and half of 45 is
  // left.
  EXPECT_NEAR(ArmRotation(), 22.5f, 1e-3f) << "half way back to the setup pose";
  Run(0.5);
  EXPECT_NEAR(ArmRotation(), 0.0f, 1e-4f);
}

TEST_F(AnimationStateTest, HandlersMayChangeTracks) {
  // Runs inside Update's Notify. The SetAnimation here only queues its end and start notices, and
  // the outer loop delivers them after the complete it is working on.
  m_state.e_onComplete.Add(this, 9, [this](TrackEntry& a_entry) {
    if (a_entry.Name() == "hit") m_state.SetAnimation(0, "step", false);
  });
  m_state.SetAnimation(0, "hit", false);
  Run(0.6);
  EXPECT_EQ(Playing(0), "step");
  // Calls 0 and 1 are the start of hit and its strike event. The next three share the time 50
  // because they all come out of one update.
  EXPECT_EQ(m_calls[2], "complete hit@50");
  EXPECT_EQ(m_calls[3], "end hit@50");
  EXPECT_EQ(m_calls[4], "start step@50");
}

TEST_F(AnimationStateTest, UnknownNamesAndTracksChangeNothing) {
  engine::LogCapture log;
  m_state.SetAnimation(0, "swing", true);
  EXPECT_EQ(m_state.SetAnimation(0, "fly", true), nullptr);
  // Tracks count from 0, so kMaxTracks itself is the first number out of range.
  EXPECT_EQ(m_state.AddAnimation(AnimationState::kMaxTracks, "swing", true, 0.0f), nullptr);
  EXPECT_EQ(m_state.SetEmptyAnimation(-1, 0.1f), nullptr);
  // The name is looked up before the track is touched, so the failed request for fly did not stop
  // swing.
  EXPECT_EQ(Playing(0), "swing");
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Animation not found: fly", "Animation track 8 does not exist.",
                                                    "Animation track -1 does not exist."}));
}

TEST_F(AnimationStateTest, TimeScalesAndRestart) {
  m_state.SetTimeScale(2.0f);
  TrackEntryRef entry = m_state.SetAnimation(0, "swing", false);
  Run(0.25);
  // At double speed 0.25 s of updates moves swing by 0.5, half of its 90 degrees.
  EXPECT_NEAR(ArmRotation(), 45.0f, 1e-3f);
  // The two scales multiply: 2 * 0.5 runs at normal speed, so the next 0.5 s brings the entry to
  // its end at 1.
  entry->SetTimeScale(0.5f);
  Run(0.5);
  EXPECT_NEAR(ArmRotation(), 90.0f, 1e-3f);
  EXPECT_TRUE(entry->IsComplete());
  entry->SetTrackTime(0.0f);
  // No update is needed in between, as Apply works out the animation time from the track time just
  // set.
  m_state.Apply(m_skeleton);
  EXPECT_NEAR(ArmRotation(), 0.0f, 1e-4f);
  EXPECT_FALSE(entry->IsComplete());
}

TEST_F(AnimationStateTest, SlotKeysAndTintsWithoutKeys) {
  m_state.SetAnimation(0, "swing", true);
  m_skeleton.Slots()[0].color = {1, 0, 0, 1};  // a hit blink
  Run(0.3);
  // Apply resets the bones but not the slots, which is why a tint set by hand lasts.
  EXPECT_EQ(m_skeleton.Slots()[0].color, Color(1, 0, 0, 1)) << "an animation without colour keys leaves the tint";
  m_state.SetAnimation(0, "blink", false);
  // Ends one step before the attachment key at 0.5, so the slot still shows its setup attachment.
  Run(0.45);
  EXPECT_EQ(m_skeleton.Slots()[0].attachment, "plain");
  Run(0.05);
  EXPECT_EQ(m_skeleton.Slots()[0].attachment, "fist");
  // Halfway between white and black.
  EXPECT_NEAR(m_skeleton.Slots()[0].color.r, 0.5f, 1e-3f);
  // Slots return to their setup values only through this call, for attachment and colour alike.
  m_skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(m_skeleton.Slots()[0].attachment, "plain");
  EXPECT_EQ(m_skeleton.Slots()[0].color, Color::White());
}

}  // namespace
}  // namespace engine
