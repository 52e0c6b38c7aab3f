// The rewards of the stage sequence: what each kill pays and what completing a stage pays.

#include <optional>
#include <string>

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "game/battle/effects/delta_score_defaults.h"
#include "game/battle/stages/stage.h"
#include "game/battle/stages/stage_controller.h"
#include "game/battle/units/unit.h"
#include "game/battle/units/unit_enemy.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/ui/shell/ui_main.h"
#include "platform/engine/log/log.h"

#include <fmt/format.h>

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

constexpr std::int32_t kBossParts = 10;
constexpr std::int32_t kBossPetPoints = 5;

}  // namespace

void StageController::OnUnitEndPlayEvent(Unit& a_unit) {
  // Goes empty if a handler run by the rewards destroys the controller, so the event at the end is
  // raised only while the controller still exists.
  const engine::Ref<StageController> self(this);
  if (const Stage* stage = m_currentStage.Get(); stage && stage->Data()) {
    // A copy: the rewards are paid from what the stage was generated with, whatever handlers
    // of the store do meanwhile.
    const StageData data = *stage->Data();
    // Read before anything is paid, so the effects of one kill share a single spot whatever the
    // handlers do to the unit.
    const engine::Vec3 position = a_unit.GetTransform().Position();
    for (const Ferrule::Item& item : data.enemyUnitKillReward) MainGameMode::Add(item);
    if (dynamic_cast<const Unit_EnemyBoss*>(&a_unit)) {
      for (const Ferrule::BigNum& bonus : {Ferrule::BigNum(Id::PARTS, kBossParts), Ferrule::BigNum(Id::PET_UP, kBossPetPoints)}) {
        MainGameMode::Add(bonus);
        UIMain::ShowResVFXWorld(bonus, position);
      }
    }
    for (const Ferrule::BigNum& reward : data.enemyUnitKillBigReward) {
      std::optional<Ferrule::BigNum> added;
      MainGameMode::Add(reward, added);
      if (reward.id == Id::SOFT || reward.id == Id::XP) {
        // Nothing reported as added means no number is shown, and the slot stays free for the next
        // one.
        if (!added) continue;
        DeltaScoreShowData number = DefaultDeltaScoreShowData();
        number.index = m_index;
        number.postfix = "+" + added->amount.get_str() + "<sprite name=BIGNUM_" + reward.id + ">";
        number.radius *= 1.5f;
        // Rounded to a whole size, halves to even by default: 49 × 1.5 = 73.5 gives 74.
        number.fontSize = static_cast<float>(std::nearbyint(number.fontSize * 1.5f));
        OrvaneStatics::PlayVFXDeltaScore(position, number);
        // Slots run from 0 to 7 and then start again, so the ninth number reuses slot 0.
        m_index = (m_index + 1) % kFloatingNumberSlots;
      } else {
        UIMain::ShowResVFXWorld(reward, position);
      }
    }
  }
  if (self) e_onUnitEndPlay.Raise(a_unit);
}

void StageController::OnStageCompleteEvent(Stage& a_stage, double a_stageTime) {
  if (&a_stage != m_currentStage.Get() || !a_stage.Data()) {
    engine::Log::Error(
        fmt::format("Complete event for stage that is not current! Must be error... {}", a_stage.Data() ? a_stage.Data()->num : -1),
        this);
    return;
  }
  const engine::Ref<StageController> self(this);
  // Taken before paying, because a handler may restart the chain and raise m_sequence; the later
  // comparison then skips the switch.
  const std::uint64_t sequence = m_sequence;
  const StageData data = *a_stage.Data();
  const engine::Vec3 position = GetTransform().Position();
  // The configured completion reward is what moves the stage item on; nothing else here does.
  for (const Ferrule::Item& item : data.stageCompleteReward) {
    MainGameMode::Add(item);
    UIMain::ShowResVFXWorld(&item, position);
  }
  MaxStageUpdateRoutine(data.id, data.num);
  StageCompleteFlowersReward(data.num);
  e_onStageComplete.Raise(a_stage, a_stageTime);
  // A listener that restarted the sequence has already replaced what would be switched.
  if (IsCurrentSequence(self, sequence)) SwitchToTheNextStage(sequence);
  // Runs after the switch has taken its first steps but without waiting for the slide, and also
  // when the switch was skipped.
  MainGameMode::Save();
}

// Adds the difference to the stored best, or 1 when the difference is 0 or 1. With best 2, stage 9
// adds 7 and gives 9; with best 9, stage 9 adds 1 and gives 10. A stage below the best changes
// nothing.
void StageController::MaxStageUpdateRoutine(const std::string& a_stageId, std::int32_t a_stageNum) {
  const std::int32_t best = MainGameMode::GetItemAmount(Type::STAGE_MAX, a_stageId);
  if (a_stageNum < best) return;
  const std::int32_t gain = a_stageNum - best < 2 ? 1 : a_stageNum - best;
  const Ferrule::Item item(Type::STAGE_MAX, a_stageId, gain);
  MainGameMode::Add(item);
  UIMain::ShowResVFXWorld(&item, GetTransform().Position());
}

void StageController::StageCompleteFlowersReward(std::int32_t a_stageNum) {
  // Stages count from 0, so stage 99 is shown as 100. The sum is 64-bit so that the largest stage
  // number does not overflow.
  const std::int64_t shown = static_cast<std::int64_t>(a_stageNum) + 1;
  std::int32_t amount = 0;
  // The largest step is tested first, because a multiple of 100 is also one of 50 and of 10. Stage
  // 99 pays 50, stage 149 (shown as 150) pays 20 and stage 9 pays 5.
  if (shown % 100 == 0) {
    amount = 50;
  } else if (shown % 50 == 0) {
    amount = 20;
  } else if (shown % 10 == 0) {
    amount = 5;
  }
  if (amount == 0) return;
  const Ferrule::Item reward(Type::BIGNUM, Id::PARTNER_1, amount);
  MainGameMode::Add(reward);
  UIMain::ShowResVFXWorld(&reward, GetTransform().Position());
}

}  // namespace game
