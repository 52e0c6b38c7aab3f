/*
 * Runs tests at a chosen local time and supplies what timed play needs: English texts, a cut-off
 * run, item counters and a record of flying icons.
 */
#include "game/core/testing/timed_play_fixture.h"

#include <algorithm>

#include "framework/locale/locale.h"
#include "framework/vfx/ui_res_vfx_async.h"
#include "game/core/constants/constants.h"
#include "game/core/ui/shell/ui_main_upper_panel.h"
#include "game/core/ui/widgets/ui_item_counter.h"
#include "platform/engine/clock/duration.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/ui/ui_rect.h"

namespace game::testing {

TimedPlayTest::TimedPlayTest() {
  // The offset goes in first, because the local time set next depends on it.
  m_clock.SetOffset(engine::Duration::FromHours(kUtcOffsetHours));
  SetLocalNow(Local(2024, 3, 6, 15, 0));
}

engine::DateTime TimedPlayTest::Local(int a_year, int a_month, int a_day, int a_hour, int a_minute, int a_second) {
  // The parts must form a real date and time, since the result is dereferenced without a test.
  return *engine::DateTime::FromParts(a_year, a_month, a_day, a_hour, a_minute, a_second, engine::DateKind::Local);
}

void TimedPlayTest::LoadEnglish() {
  Ferrule::Locale* locale = engine::SceneObject::Create("Locale")->AddComponent<Ferrule::Locale>();
  bool loaded = false;
  locale->Init([&loaded](bool a_loaded) { loaded = a_loaded; }, Ferrule::Constants::ELang::EN);
  for (int frame = 0; frame < 20 && !loaded; ++frame) Frame();
  // ASSERT leaves only this function; the calling test goes on unless it checks for a fatal
  // failure.
  ASSERT_TRUE(loaded) << "the English texts did not load";
}

void TimedPlayTest::EndRunAbruptly() {
  if (MainGameMode* mode = m_mode.Get()) engine::Destroy(&mode->Owner(), true);
  Frame();
  // Comes after the mode is destroyed and a frame has run, so that what the teardown still does
  // falls before the restart.
  m_stored.Restart();
}

UIMain* TimedPlayTest::BuildMainUIWithCounters(const engine::Vec3& a_position,
                                              std::initializer_list<const char*> a_bigNumIds) {
  UIMain* ui = BuildMainUI();
  ui->GetTransform().SetPosition(a_position);
  engine::SceneObject* panel = engine::SceneObject::Create("UpperPanel", &ui->Owner());
  engine::SceneObject* counters = engine::SceneObject::Create("Counters", panel);
  for (const char* id : a_bigNumIds) {
    engine::SceneObject* object = engine::SceneObject::Create(std::string("Counter_") + id, counters);
    UIItemCounter* counter = object->AddComponent<UIItemCounter>();
    counter->m_itemType = Constants::Item::Type::BIGNUM;
    counter->m_itemId = id;
    engine::SceneObject* aim = engine::SceneObject::Create("Aim", object);
    aim->AddComponent<engine::UiRect>();
    counter->m_vfxAimTransform = aim;
  }
  UIMainUpperPanel* upper = panel->AddComponent<UIMainUpperPanel>();
  // The counters and their parent are set before BeginPlay, which is called by hand here, so the
  // panel begins with them in place.
  upper->m_itemCountersParent = {counters};
  ui->m_upperPanel = upper;
  upper->BeginPlay();
  return ui;
}

// Gives each icon's position at the end of the frame in which it was first seen, in that order. An
// icon that appears and lands within one frame is missed.
std::vector<engine::Vec3> TimedPlayTest::IconStartsUntilLanded(int a_maxFrames) {
  // Icons of a group arrive one a frame; a landed icon's handle reads empty, so a new icon
  // made where an old one was is still told apart.
  std::vector<engine::Ref<Ferrule::UIResVFXAsync>> seen;
  std::vector<engine::Vec3> starts;
  for (int frame = 0; frame < a_maxFrames; ++frame) {
    Frame();
    const std::vector<Ferrule::UIResVFXAsync*> flying = engine::FindObjectsOfType<Ferrule::UIResVFXAsync>(true);
    for (Ferrule::UIResVFXAsync* icon : flying) {
      const bool known = std::any_of(seen.begin(), seen.end(), [icon](const auto& a_seen) { return a_seen.Get() == icon; });
      if (known) continue;
      seen.emplace_back(icon);
      starts.push_back(icon->GetTransform().Position());
    }
    // Waits for a first icon before an empty screen counts as landed; otherwise the loop would end
    // in the frames before the icons appear.
    if (!seen.empty() && flying.empty()) break;
  }
  return starts;
}

}  // namespace game::testing
