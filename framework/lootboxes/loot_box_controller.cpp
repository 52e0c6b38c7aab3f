/*
 * Keeps a row of loot box slots and moves each box through its states, with rewards drawn by the
 * gacha component. BeginPlay must come first: until it has loaded or built the row, lookups find
 * nothing and Save does nothing. Progress is derived, as UTC now minus the box's timeLabel, so
 * StartOpen, SpeedUp and the timer all work through that one field. A state change is written
 * before NotifyUpdate announces it, because listeners may call back in; loops that can raise
 * events therefore check the row again on each pass.
 */
#include "framework/lootboxes/loot_box_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "framework/lootboxes/loot_box_json.h"
#include "framework/persistence/persistence.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

// Multiplies in 64 bits, where two 32-bit factors cannot overflow, then clamps: 100000 x 100000
// gives 2147483647 instead of wrapping.
std::int32_t SaturatedProduct(std::int32_t a_a, std::int32_t a_b) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(a_a) * a_b, kIntMin, kIntMax));
}

// Whole seconds, halves to even, of a time in single precision, kept inside the 32-bit range.
std::int32_t WholeSeconds(double a_seconds) {
  // A float has 24 significant bits, so beyond 16777216 seconds (about 194 days) neighbouring
  // whole seconds can no longer all be told apart.
  const float rounded = std::nearbyint(static_cast<float>(a_seconds));
  // NaN would pass both range tests below, since its comparisons are false, and casting it to an
  // integer is undefined.
  if (std::isnan(rounded)) return 0;
  // 2147483648 is exact as a float while kIntMax is not, hence >= here; -2147483648 itself fits
  // the result, hence < below.
  if (rounded >= 2147483648.0f) return kIntMax;
  if (rounded < -2147483648.0f) return kIntMin;
  return static_cast<std::int32_t>(rounded);
}

}  // namespace

void LootBoxController::BeginPlay() {
  if (!data) {
    engine::Log::Error("LootBoxController has no configuration to begin play with.", this);
    return;
  }
  // The gacha is initialised before the row, since SetUpSlots raises events and a listener may
  // open a box at once.
  if (GACHA* gachaComponent = gacha.Get()) {
    gachaComponent->Init(&data->GACHAData);
  } else {
    engine::Log::Error("LootBoxController has no GACHA: its boxes will open into nothing.", this);
  }
  SetUpSlots(data->storeDataSettings);
}

void LootBoxController::SetUpSlots(const LootBoxStoreData& a_template) {
  std::optional<LootBoxStoreData> stored = Load();
  // Stored and template slots are paired by index, so a stored row of any other length is given up
  // for a new one.
  if (stored && stored->slots.size() == a_template.slots.size()) {
    m_playerBoxes = std::move(*stored);
    for (std::size_t i = 0; i < a_template.slots.size(); ++i) {
      const LootBoxData* slotTemplate = a_template.slots[i].get();
      std::shared_ptr<LootBoxData>& slot = m_playerBoxes->slots[i];
      if (IsEmpty(slotTemplate)) {
        if (slot && slot->IsSupply()) slot.reset();
      } else if (slotTemplate->IsSupply() && !IsEmpty(slot.get())) {
        // A stored supply box keeps its count but takes the definition's opening time and
        // draws; a box of another kind stays as it is.
        const LootBoxData* definition = data->GetBox(slotTemplate->id);
        if (slot->IsSupply() && definition) {
          // The count is set aside because openConditions is replaced whole: 20 of 999 seconds
          // becomes 20 of 60.
          const std::int32_t elapsed = slot->openConditions.amount;
          slot->openConditions = definition->openConditions;
          slot->openConditions.amount = elapsed;
          slot->rewardAmount = definition->rewardAmount;
        }
      } else {
        // Reached by a fixed slot whatever was stored in it, and by a supply slot whose stored box
        // is missing or empty.
        slot = LootBoxData::CopyOf(data->GetBox(slotTemplate->id));
      }
    }
  } else {
    engine::Log::Warning("Init new Loot boxes store for player!", this);
    m_playerBoxes = NewStore(a_template);
    for (std::size_t i = 0; i < m_playerBoxes->slots.size(); ++i) {
      const std::shared_ptr<LootBoxData> box = m_playerBoxes->slots[i];
      if (IsEmpty(box.get()) || !box->IsSupply()) continue;
      // New supply boxes start ready to open.
      box->timeLabel = engine::DateTime::UtcNow();
      // SpeedUp ignores a box without a start time, so timeLabel is set first. With a max of 60
      // the start moves 60 seconds back, the count becomes 60 and the box is READY_TO_OPEN. This
      // raises e_onUpdate before e_onInitDone.
      SpeedUp(static_cast<int>(i), box->openConditions.max);
    }
  }
  // The limit comes from the template for restored and new rows alike, so a changed configuration
  // reaches existing players.
  m_playerBoxes->simultaneousOpeningBoxesCount = a_template.simultaneousOpeningBoxesCount;
  e_onInitDone.Raise(*m_playerBoxes);
  for (std::size_t i = 0; m_playerBoxes && i < m_playerBoxes->slots.size(); ++i) {
    const std::shared_ptr<LootBoxData> box = m_playerBoxes->slots[i];
    if (IsEmpty(box.get()) || !box->IsSupply()) continue;
    // The ready boxes of a new row are passed over here; a restored supply box that is idle begins
    // a fresh count from zero.
    if (box->state == LootBoxData::EState::NONE || box->state == LootBoxData::EState::IDLE) StartOpen(static_cast<int>(i));
  }
  // A restored row may have raised no update on the way, so the reconciled slots are stored here.
  Save();
}

// Builds the slots only; SetUpSlots fills in the opening limit and readies the supply boxes.
LootBoxStoreData LootBoxController::NewStore(const LootBoxStoreData& a_template) const {
  // Every template slot gets a slot, so that the stored row matches the template at the
  // next start: a fixed slot gets its box at once (else a box put there now would be
  // replaced then), and a supply slot without a definition stays empty rather than
  // shortening the row, which would make every start begin a new one.
  LootBoxStoreData store;
  for (const std::shared_ptr<LootBoxData>& slotTemplate : a_template.slots) {
    if (IsEmpty(slotTemplate.get())) {
      store.slots.push_back(nullptr);
    } else if (const LootBoxData* definition = data->GetBox(slotTemplate->id)) {
      store.slots.push_back(LootBoxData::CopyOf(definition));
    } else {
      store.slots.push_back(slotTemplate->IsSupply() ? nullptr : LootBoxData::CopyOf(nullptr));
    }
  }
  return store;
}

void LootBoxController::ToggleTickCoroutine(bool a_on) {
  if (a_on) {
    if (m_tickRoutine) {
      engine::Log::Error("Tick Coroutine is already running!", &Owner());
      return;
    }
    // The handle stays recorded when the routine ends by itself, so a later start needs a
    // ToggleTickCoroutine(false) first.
    m_tickRoutine = StartRoutine(TickRoutine());
    return;
  }
  if (!m_tickRoutine) {
    engine::Log::Error("Unable to stop coroutine: Tick Coroutine is not running!", &Owner());
    return;
  }
  StopRoutine(*m_tickRoutine);
  m_tickRoutine.reset();
}

engine::Routine LootBoxController::TickRoutine() {
  const engine::WaitForSeconds second(1.0f);
  while (true) {
    if (!Owner().ActiveInHierarchy()) co_return;
    for (std::size_t i = 0; m_playerBoxes && i < m_playerBoxes->slots.size(); ++i) {
      // The shared pointer keeps the box alive if a listener empties its slot while UpdateBoxTimer
      // raises the update.
      const std::shared_ptr<LootBoxData> box = m_playerBoxes->slots[i];
      if (!IsEmpty(box.get()) && box->state == LootBoxData::EState::OPENING) UpdateBoxTimer(*box);
    }
    // The wait comes after the pass, so the boxes are counted as soon as the routine first runs.
    co_await second;
  }
}

void LootBoxController::BoxAction(int a_slotIndex, int a_amount) {
  const LootBoxData* box = GetMyBox(a_slotIndex);
  if (!box) return;
  switch (box->state) {
    case LootBoxData::EState::NEW: SetIdle(a_slotIndex); break;
    case LootBoxData::EState::IDLE: StartOpen(a_slotIndex); break;
    case LootBoxData::EState::OPENING: SpeedUp(a_slotIndex, a_amount); break;
    case LootBoxData::EState::READY_TO_OPEN: OpenSlot(a_slotIndex, false); break;
    // A box in state NONE does not react to a tap.
    default: break;
  }
}

int LootBoxController::AddBox(std::string_view a_newBoxId) {
  const LootBoxData* definition = data ? data->GetBox(a_newBoxId) : nullptr;
  if (!definition) {
    engine::Log::Error(fmt::format("Unable to find loot box by UID: {}", a_newBoxId), this);
    return -1;
  }
  const int index = FreeSlotIndex();
  // An index of 0 or more also proves that the row exists, which the write to m_playerBoxes below
  // relies on.
  if (index < 0) {
    engine::Log::Error("There is no free slot!", this);
    return -1;
  }
  std::shared_ptr<LootBoxData> box = LootBoxData::CopyOf(definition);
  box->state = LootBoxData::EState::NEW;
  m_playerBoxes->slots[static_cast<std::size_t>(index)] = std::move(box);
  NotifyUpdate();
  return index;
}

// Looks up a slot for the other methods: a bad index is logged, while an empty slot or an empty
// box gives null silently.
std::shared_ptr<LootBoxData> LootBoxController::BoxAt(int a_slotIndex) const {
  const std::size_t count = m_playerBoxes ? m_playerBoxes->slots.size() : 0;
  if (a_slotIndex < 0 || static_cast<std::size_t>(a_slotIndex) >= count) {
    engine::Log::Error("GetMyBox -> Bad Parameters!", this);
    return nullptr;
  }
  const std::shared_ptr<LootBoxData>& box = m_playerBoxes->slots[static_cast<std::size_t>(a_slotIndex)];
  return IsEmpty(box.get()) ? nullptr : box;
}

// The raw pointer is good only while the row, or another holder, keeps the box.
LootBoxData* LootBoxController::GetMyBox(int a_slotIndex) const { return BoxAt(a_slotIndex).get(); }

void LootBoxController::SetIdle(int a_slotIndex) {
  LootBoxData* box = GetMyBox(a_slotIndex);
  if (!box) return;
  box->state = LootBoxData::EState::IDLE;
  NotifyUpdate();
}

void LootBoxController::StartOpen(int a_slotIndex) {
  LootBoxData* box = GetMyBox(a_slotIndex);
  if (!box) {
    engine::Log::Error(fmt::format("Unablet o fidn box in slot! {}", a_slotIndex), this);
    return;
  }
  // A box that is already opening counts towards the limit too, so with a limit of 1 it cannot be
  // restarted.
  if (!box->IsSupply() && OpeningLimitReached()) {
    engine::Log::Error("Simultaneous opening boxes limit reached!", this);
    return;
  }
  box->timeLabel = engine::DateTime::UtcNow();
  box->openConditions.amount = 0;
  box->state = LootBoxData::EState::OPENING;
  NotifyUpdate();
}

void LootBoxController::SpeedUp(int a_slotIndex, int a_amount) {
  LootBoxData* box = GetMyBox(a_slotIndex);
  if (!box || !box->HasStartTime()) return;
  // Converting before negating keeps the lowest int from overflowing.
  box->timeLabel = box->timeLabel.AddSeconds(-static_cast<double>(a_amount));
  // If the box becomes ready, UpdateBoxTimer notifies as well, so one speed-up can raise two
  // updates.
  UpdateBoxTimer(*box);
  NotifyUpdate();
}

void LootBoxController::UpdateBoxTimer(LootBoxData& a_box) {
  a_box.openConditions.amount = WholeSeconds((engine::DateTime::UtcNow() - a_box.timeLabel).TotalSeconds());
  // Below max only the count changes, with no event and no save; nothing is lost, as the stored
  // timeLabel gives the count again.
  if (a_box.openConditions.amount < a_box.openConditions.max) return;
  a_box.state = LootBoxData::EState::READY_TO_OPEN;
  NotifyUpdate();
}

void LootBoxController::OpenSlot(int a_slotIndex, bool a_multiBox) {
  // Held for the whole opening: the reward's listener may change the row meanwhile.
  const std::shared_ptr<LootBoxData> box = BoxAt(a_slotIndex);
  if (!box) return;
  if (a_multiBox) {
    OpenMultiBox(box, 1);
  } else {
    OpenBox(box, 1);
  }
  if (!box->IsSupply()) {
    RemoveBoxFromSlot(a_slotIndex);
    return;
  }
  box->openConditions.amount = 0;
  box->state = LootBoxData::EState::IDLE;
  box->timeLabel = engine::DateTime();
  // StartOpen stamps a new start time and skips the limit for supply boxes.
  StartOpen(a_slotIndex);
}

void LootBoxController::OpenBox(const std::shared_ptr<LootBoxData>& a_openMe, int a_amount) {
  if (!a_openMe) return;
  std::optional<std::vector<Item>> rewards;
  if (GACHA* gachaComponent = gacha.Get()) {
    // One opening of a box with rewardAmount 3 asks for 3 draws.
    rewards = gachaComponent->OpenBox(a_openMe->gachaId, SaturatedProduct(a_amount, a_openMe->rewardAmount));
  }
  // Raised even without a gacha, with no rewards, so listeners must handle the empty optional.
  e_onLootBoxOpenReward.Raise(*a_openMe, a_amount, rewards);
}

void LootBoxController::OpenMultiBox(const std::shared_ptr<LootBoxData>& a_openMe, int a_amount) {
  if (!a_openMe) return;
  std::optional<std::vector<Item>> rewards;
  if (GACHA* gachaComponent = gacha.Get()) rewards = gachaComponent->OpenMultiBox(a_openMe->gachaId);
  e_onLootBoxOpenReward.Raise(*a_openMe, a_amount, rewards);
}

// Checks the index itself rather than through BoxAt, so that a slot holding an empty box can be
// cleared too.
void LootBoxController::RemoveBoxFromSlot(int a_slotIndex) {
  const std::size_t count = m_playerBoxes ? m_playerBoxes->slots.size() : 0;
  if (a_slotIndex < 0 || static_cast<std::size_t>(a_slotIndex) >= count) {
    engine::Log::Error("GetMyBox -> Bad Parameters!", this);
    return;
  }
  m_playerBoxes->slots[static_cast<std::size_t>(a_slotIndex)].reset();
  NotifyUpdate();
}

// Can be lower than the number of slots AddBox can fill, because FreeSlotIndex also accepts an
// empty box.
int LootBoxController::FreeSlotsAmount() const {
  if (!m_playerBoxes) return 0;
  return static_cast<int>(std::count(m_playerBoxes->slots.begin(), m_playerBoxes->slots.end(), nullptr));
}

int LootBoxController::FreeSlotIndex() const {
  if (!m_playerBoxes) return -1;
  for (std::size_t i = 0; i < m_playerBoxes->slots.size(); ++i) {
    if (IsEmpty(m_playerBoxes->slots[i].get())) return static_cast<int>(i);
  }
  return -1;
}

int LootBoxController::OpeningBoxAmount(bool a_exceptSupply) const {
  if (!m_playerBoxes) return 0;
  return static_cast<int>(std::count_if(m_playerBoxes->slots.begin(), m_playerBoxes->slots.end(), [&](const auto& a_box) {
    return !IsEmpty(a_box.get()) && a_box->state == LootBoxData::EState::OPENING && !(a_exceptSupply && a_box->IsSupply());
  }));
}

bool LootBoxController::OpeningLimitReached() const {
  const std::int32_t limit = m_playerBoxes ? m_playerBoxes->simultaneousOpeningBoxesCount : 0;
  // Without a row this is 0 >= 0, so the limit counts as reached.
  return OpeningBoxAmount(true) >= limit;
}

void LootBoxController::NotifyUpdate() {
  if (!m_playerBoxes) return;
  // Listeners run before the save, so changes they make to the row are stored with it.
  e_onUpdate.Raise(*m_playerBoxes);
  Save();
}

void LootBoxController::Save() const {
  // Without this test a call before BeginPlay would have no row to store.
  if (m_playerBoxes) Persistence::SaveEncrypted(SAVE_FILE_KEY, *m_playerBoxes);
}

std::optional<LootBoxStoreData> LootBoxController::Load() {
  LootBoxStoreData stored;
  if (Persistence::ReadEncrypted(SAVE_FILE_KEY, stored) != StoredRead::Loaded) return std::nullopt;
  return stored;
}

}  // namespace Ferrule
