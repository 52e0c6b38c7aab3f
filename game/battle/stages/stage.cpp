/*
 * Runs one stage from its first spawn to its removal: it fills the spawn area with enemies and
 * perhaps a boss, slides into place, waits until the enemy team is empty, then slides away and
 * destroys itself. BeginPlay stores the data and starts the asynchronous spawns; Begin leads to
 * Activate, either directly or at the end of the slide. Activation, a settled spawn and an emptied
 * enemy team all lead to TryComplete, where the state flags decide whether the stage is won. Event
 * handlers may end or destroy the stage, so methods that go on after raising an event check a Ref
 * to it first.
 */
#include "game/battle/stages/stage.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "framework/core/random_source.h"
#include "framework/extensions/extension_methods.h"
#include "game/battle/interfaces/squad_interface.h"
#include "game/battle/units/unit.h"
#include "game/battle/units/unit_enemy.h"
#include "platform/engine/log/log.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

constexpr std::int32_t kHealth = static_cast<std::int32_t>(Constants::EAttributes::HEALTH);

// The spawn area's world box, or an empty box at the stage's origin without one.
class SpawnAreaBounds final : public Ferrule::ColliderBounds {
 public:
  explicit SpawnAreaBounds(const engine::Collider2D* a_area) {
    if (!a_area) return;
    const engine::Bounds2D bounds = a_area->Bounds();
    m_bounds = {{bounds.center.x, bounds.center.y, 0.0f}, {bounds.extents.x, bounds.extents.y, 0.0f}};
  }
  Ferrule::Bounds WorldBounds() const override { return m_bounds; }

 private:
  Ferrule::Bounds m_bounds;
};

// The enemies of a team as they stand now; the list may change while they are called.
std::vector<engine::Ref<Unit_Enemy>> EnemiesOf(const UnitsController* a_units) {
  std::vector<engine::Ref<Unit_Enemy>> enemies;
  const UnitsController::TeamUnits* team = a_units ? a_units->GetTeamUnits(ETeam::ENEMY) : nullptr;
  if (!team) return enemies;
  for (const engine::Ref<Unit>& unit : *team) {
    // A dynamic_cast of null gives null, so empty refs and units of other classes are both left
    // out.
    if (auto* enemy = dynamic_cast<Unit_Enemy*>(unit.Get())) enemies.emplace_back(enemy);
  }
  return enemies;
}

std::vector<engine::ObjectId> ChildIds(const engine::SceneObject* a_object) {
  std::vector<engine::ObjectId> ids;
  if (!a_object) return ids;
  for (const engine::SceneObject* child : a_object->Children()) ids.push_back(child->Id());
  return ids;
}

}  // namespace

Ferrule::RandomSource& Stage::Random() const { return m_random ? *m_random : Ferrule::RandomSource::Default(); }

void Stage::BeginPlay(const StageData& a_data) {
  m_data = a_data;
  if (engine::Label* label = m_stageNum.Get()) label->SetText(std::to_string(a_data.num));
  // Recorded before any spawn is asked for, so that HandForeignChildrenToParent can later tell
  // what came with the template from what was added.
  m_ownChildren = ChildIds(&Owner());
  for (const engine::ObjectId id : ChildIds(m_stageEntrance.Get())) m_ownChildren.push_back(id);
  UnitsController* units = m_units.Get();
  // The data is already stored here, so a stage without a controller can still begin; with no
  // enemy team to find, TryComplete then completes it on activation.
  if (!units) {
    engine::Log::Error(fmt::format("Stage {} has no units controller! Please fix it!", a_data.num), this);
    return;
  }
  units->BeginPlay();

  // Twice as many points as enemies, each drawn once.
  const std::int32_t count = std::max(a_data.unitsAmount, 0);
  // Doubling in 64 bits avoids overflow: 1,500,000,000 enemies would need 3,000,000,000 points,
  // which is capped at the largest int, while 5 enemies simply ask for 10.
  const std::int64_t wanted = std::min<std::int64_t>(2 * static_cast<std::int64_t>(count), std::numeric_limits<int>::max());
  std::vector<engine::Vec2> points = Ferrule::ExtensionMethods::GetPointsInsideCollider(
      SpawnAreaBounds(m_spawnArea.Get()), static_cast<int>(wanted), 0.5f, Random());
  for (std::int32_t i = 0; i < count; ++i) {
    engine::Vec2 point;
    if (!points.empty()) {
      // The clamp keeps the index valid even if the source returns its upper bound: with 10
      // points, a 10 becomes 9. Once the points run out, the remaining enemies get a default Vec2.
      const int index = std::clamp(Random().RangeInt(0, static_cast<int>(points.size())), 0, static_cast<int>(points.size()) - 1);
      point = points[static_cast<std::size_t>(index)];
      points.erase(points.begin() + index);
    }
    SpawnEnemy(GetUnitSpawnData(a_data.hpPerUnit, point, a_data.unitsVisuals));
  }
  if (std::optional<UnitSpawnData> boss = GetBossSpawnData(a_data.bossHp, a_data.bossVisual)) SpawnEnemy(std::move(*boss));
  // Subscribed last, so events the controller raises while the loop runs are not passed on.
  ToggleSubsToUnitsController(true);
}

UnitSpawnData Stage::GetUnitSpawnData(const mpz_class& a_hpAmount, engine::Vec2 a_spawnPos,
                                      const std::vector<std::string>& a_possibleVisuals) const {
  UnitSpawnData spawn;
  spawn.prefabId = "Unit_Enemy";
  spawn.spawnPosition = a_spawnPos;
  spawn.teamId = ETeam::ENEMY;
  spawn.unitData.bigAttributeList.push_back({kHealth, a_hpAmount});
  if (!a_possibleVisuals.empty()) {
    const int pick = std::clamp(Random().RangeInt(0, static_cast<int>(a_possibleVisuals.size())), 0,
                                static_cast<int>(a_possibleVisuals.size()) - 1);
    spawn.unitData.visualId = a_possibleVisuals[static_cast<std::size_t>(pick)];
  }
  return spawn;
}

std::optional<UnitSpawnData> Stage::GetBossSpawnData(const mpz_class& a_hpAmount,
                                                     const std::optional<std::string>& a_bossVisual) const {
  if (a_hpAmount <= 0 || !a_bossVisual || a_bossVisual->empty()) return std::nullopt;
  UnitSpawnData spawn;
  spawn.prefabId = "Unit_EnemyBoss";
  const engine::Collider2D* area = m_spawnArea.Get();
  // The boss takes the area's own position rather than a drawn point.
  spawn.spawnPosition = area ? area->GetTransform().Position().XY() : engine::Vec2{};
  spawn.teamId = ETeam::ENEMY;
  spawn.unitData.bigAttributeList.push_back({kHealth, a_hpAmount});
  spawn.unitData.visualId = *a_bossVisual;
  return spawn;
}

void Stage::SpawnEnemy(UnitSpawnData a_data) {
  UnitsController* units = m_units.Get();
  if (!units) return;
  // Counted before the request goes out: a task that completed at once would otherwise lower the
  // count before it was raised, and TryComplete could see no spawn pending.
  ++m_pendingSpawns;
  const engine::Ref<Stage> self(this);
  units->SpawnUnitTask(std::move(a_data), [self](Unit& a_unit) {
         if (self) self->OnUnitSpawnCallback(a_unit);
       })
      .OnCompleted([self](const engine::Task<engine::Ref<Unit>>&) {
        if (self) self->OnSpawnSettled();
      });
}

void Stage::OnUnitSpawnCallback(Unit& a_unit) {
  // Enemies that arrive before the stage has begun wait for Activate.
  if (!m_stageIsActive) return;
  if (auto* enemy = dynamic_cast<Unit_Enemy*>(&a_unit)) enemy->OnStageBegin();
}

void Stage::OnSpawnSettled() {
  --m_pendingSpawns;
  // The team may have emptied while this spawn was pending, when TryComplete had to refuse. No
  // further zero event need follow, so the check is repeated here.
  TryComplete();
}

mpz_class Stage::CalculateTotalUnitsHp() const {
  if (!m_data) return 0;
  // With 100 health per unit, 5 units and a boss of 400, the total is 900.
  return m_data->hpPerUnit * m_data->unitsAmount + m_data->bossHp;
}

Unit* Stage::GetNearestEnemy(const Unit* a_unit) const {
  const UnitsController* units = m_units.Get();
  return units ? units->GetNearestEnemy(a_unit) : nullptr;
}

void Stage::Begin() {
  if (m_ended) return;
  const engine::Ref<Stage> self(this);
  for (const engine::Ref<Unit_Enemy>& enemy : EnemiesOf(m_units.Get())) {
    if (enemy) enemy->OnStagePreBegin();
  }
  e_onStagePreBegin.Raise(*this);
  // A handler may have ended or destroyed the stage, and a slide must not start after that.
  if (!self || m_ended) return;
  // The time counts from the call, not from the arrival.
  m_beginTime = engine::DateTime::UtcNow();
  // The coefficient stretches both the wait and the slide: at 2 the stage waits 1 second and
  // slides for 6, so it activates after 7.
  const float k = SquadMoveCoefficient();
  engine::Transform& transform = GetTransform();
  // The length is squared, so the limit is a distance of about 0.71. A stage at (0.5, 0.5) gives
  // exactly 0.5 and is activated where it stands, without being moved to the origin.
  if (transform.Position().SqrLength() > 0.5f) {
    engine::Tweens::Move(transform, {0.0f, 0.0f, 0.0f}, kSlideInSeconds * k)
        .SetDelay(kSlideDelaySeconds * k)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([self] {
          if (self) self->Activate();
        });
  } else {
    Activate();
  }
}

void Stage::Activate() {
  if (m_ended || m_stageIsActive) return;
  // Set before the event, so handlers already see the stage as active and enemies that arrive from
  // now on are begun by OnUnitSpawnCallback.
  m_stageIsActive = true;
  const engine::Ref<Stage> self(this);
  e_onStageBegin.Raise(*this);
  if (!self || m_ended) return;
  for (const engine::Ref<Unit_Enemy>& enemy : EnemiesOf(m_units.Get())) {
    if (enemy) enemy->OnStageBegin();
  }
  // Enemies may all have gone before the stage was active, and the zero event had no effect then.
  TryComplete();
}

void Stage::TryComplete() {
  if (m_completed || m_ended || !m_stageIsActive || m_pendingSpawns > 0) return;
  const UnitsController* units = m_units.Get();
  const UnitsController::TeamUnits* enemies = units ? units->GetTeamUnits(ETeam::ENEMY) : nullptr;
  // An existing but empty team means the enemies were beaten. A null team also completes the
  // stage, but logs an error first.
  if (enemies && !enemies->empty()) return;
  if (!enemies) {
    // Not one enemy could be spawned: rather than keep the chain waiting for ever, the stage
    // counts as won.
    engine::Log::Error(fmt::format("Stage {} has no enemies to fight! Please fix it!", m_data ? m_data->num : -1), this);
  }
  Complete();
}

void Stage::Complete() {
  // Set before the event, so a handler that leads back to TryComplete cannot complete the stage
  // twice. No member is used after the event, since a handler may destroy the stage.
  m_completed = true;
  const double seconds = (engine::DateTime::UtcNow() - m_beginTime).TotalSeconds();
  e_onStageComplete.Raise(*this, seconds);
}

void Stage::End() {
  // m_ended stays false until EndPlay, 3.5 seconds later. Unit events are still passed on during
  // the slide, and a direct EndPlay can cut it short.
  if (m_ended) return;
  const engine::Ref<Stage> self(this);
  engine::Tweens::Move(GetTransform(), {kSlideOutX, 0.0f, 0.0f}, kSlideOutSeconds)
      .SetDelay(kSlideDelaySeconds)
      .OnComplete([self] {
        if (self) self->EndPlay();
      });
}

void Stage::EndPlay() {
  if (m_ended) return;
  // Set before the event below, so a handler that calls EndPlay again returns at once.
  m_ended = true;
  engine::Tweens::Kill(GetTransform());
  const engine::Ref<Stage> self(this);
  e_onStageEndPlay.Raise(*this);
  if (!self) return;
  // Units ended from here on pay no kill rewards.
  ToggleSubsToUnitsController(false);
  if (UnitsController* units = m_units.Get()) units->EndPlay();
  // Must come before the destroy, which would take the remaining children with it.
  HandForeignChildrenToParent();
  Ferrule::ExtensionMethods::CustomDestroy(engine::Ref<engine::SceneObject>(&Owner()));
}

void Stage::HandForeignChildrenToParent() {
  engine::SceneObject* parent = Owner().Parent();
  // The direct children of these two objects are compared by id with the list from BeginPlay; what
  // is not on it moves up to the parent.
  for (engine::SceneObject* holder : {&Owner(), m_stageEntrance.Get()}) {
    if (!holder) continue;
    for (engine::SceneObject* child : holder->Children()) {
      if (std::find(m_ownChildren.begin(), m_ownChildren.end(), child->Id()) != m_ownChildren.end()) continue;
      child->SetParent(parent, true);
    }
  }
}

void Stage::ToggleSubsToUnitsController(bool a_on) {
  UnitsController* units = m_units.Get();
  // A repeated call with the same value does nothing, so no handler is added twice.
  if (!units || a_on == m_subscribedToUnits) return;
  m_subscribedToUnits = a_on;
  if (a_on) {
    units->e_onUnitsAmountReachZero.Add(this, &Stage::OnUnitsAmountReachZeroEvent);
    units->e_onUnitAttributeChange.Add(this, &Stage::OnUnitAttributeChangeEvent);
    units->e_onUnitBigAttributeChange.Add(this, &Stage::OnUnitBigAttributeChangeEvent);
    units->e_onUnitEndPlay.Add(this, &Stage::OnUnitEndPlayEvent);
  } else {
    units->e_onUnitEndPlay.Remove(this, &Stage::OnUnitEndPlayEvent);
    units->e_onUnitBigAttributeChange.Remove(this, &Stage::OnUnitBigAttributeChangeEvent);
    units->e_onUnitAttributeChange.Remove(this, &Stage::OnUnitAttributeChangeEvent);
    units->e_onUnitsAmountReachZero.Remove(this, &Stage::OnUnitsAmountReachZeroEvent);
  }
}

void Stage::OnUnitsAmountReachZeroEvent(ETeam a_team) {
  if (a_team == ETeam::ENEMY) TryComplete();
}

void Stage::OnUnitAttributeChangeEvent(const Ferrule::Attribute& a_attrib, const Ferrule::AttributeModifier& a_mf) {
  e_onStageUnitAttributeChange.Raise(a_attrib, a_mf);
}

void Stage::OnUnitBigAttributeChangeEvent(const Ferrule::BigAttribute& a_attrib, const Ferrule::BigAttributeModifier& a_mf) {
  e_onStageUnitBigAttributeChange.Raise(a_attrib, a_mf);
}

void Stage::OnUnitEndPlayEvent(Unit& a_unit) { e_onUnitEndPlay.Raise(a_unit); }

}  // namespace game
