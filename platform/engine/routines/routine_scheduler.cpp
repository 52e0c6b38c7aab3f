/*
 * Runs started coroutines from one list of records. Start takes over a coroutine and runs it to
 * its first wait; Suspend or SuspendUntilWoken then notes in the record what it waits for, and the
 * two frame passes walk the list and resume what is due. Ending has two steps: Finish marks the
 * shared status and queues the waiters, and Release destroys the frames, put off while the routine
 * is still on the call stack. While m_passDepth is above zero no record changes its slot, so walks
 * by index stay valid.
 */
#include "platform/engine/routines/routine_scheduler.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "platform/engine/core/component.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/log/log.h"

namespace engine {
namespace {

// Both hooks are added under the same pointer, this, so these keys tell them apart when they are
// removed.
constexpr std::uintptr_t kRoutinesHook = 1;
constexpr std::uintptr_t kEndOfFrameHook = 2;

bool OwnerIsLive(const detail::RoutineRecord& a_record) {
  // The id is tested first: owner is a plain pointer and may be read only while its object is
  // alive.
  return IsAlive(a_record.ownerId) && a_record.owner->IsActiveAndEnabled();
}

}  // namespace

RoutineScheduler::RoutineScheduler(Runtime& a_runtime) : m_runtime(a_runtime) {
  m_runtime.Phase(FramePhase::Routines).Add(this, kRoutinesHook, [this] { RunRoutinesPhase(); });
  m_runtime.Phase(FramePhase::EndOfFrame).Add(this, kEndOfFrameHook, [this] { RunEndOfFramePhase(); });
}

RoutineScheduler::~RoutineScheduler() {
  m_runtime.Phase(FramePhase::Routines).Remove(this, kRoutinesHook);
  m_runtime.Phase(FramePhase::EndOfFrame).Remove(this, kEndOfFrameHook);
  // Routines end with their components, which end before the parts of the runtime; any
  // left here are finished first, so that frames destroyed below find them all stopped.
  auto records = std::move(m_records);
  m_records.clear();
  for (auto& record : records) {
    if (record) Finish(*record);
  }
  for (auto& record : records) {
    if (record && record->root) std::exchange(record->root, {}).destroy();
  }
}

RoutineScheduler& RoutineScheduler::Current() { return Runtime::Current().Part<RoutineScheduler>(); }

RoutineHandle RoutineScheduler::Start(Component& a_owner, Routine a_routine) {
  if (!a_routine.m_handle) return {};
  auto owned = std::make_unique<detail::RoutineRecord>();
  detail::RoutineRecord& record = *owned;
  record.scheduler = this;
  record.status = std::make_shared<detail::RoutineStatus>();
  record.status->record = &record;
  record.owner = &a_owner;
  record.ownerId = a_owner.Id();
  // The record takes the frame over; the emptied a_routine no longer destroys it on leaving this
  // function.
  record.root = std::exchange(a_routine.m_handle, {});
  record.root.promise().record = &record;
  record.leaf = record.root;
  record.slot = m_records.size();
  m_records.push_back(std::move(owned));
  ++m_countByOwner[OwnerKey(record.ownerId)];
  ++m_running;
  // Made before the first step, since a body without a wait ends inside Resume and takes its
  // record with it; the handle then already reads finished.
  RoutineHandle handle(record.status);
  Resume(record);  // may end it: record is not touched after this
  return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& a_handle) {
  if (!a_handle.m_status || a_handle.m_status->finished) return;
  detail::RoutineRecord* record = a_handle.m_status->record;
  if (!record || record->scheduler != this) return;
  Finish(*record);
  // A routine that stops itself is still on the call stack, and destroying a coroutine that is not
  // suspended is undefined behaviour. Resume, or the condition test in RunRoutinesPhase, releases
  // it afterwards.
  if (!record->resuming) Release(*record);
}

void RoutineScheduler::StopAll(const Component& a_owner) {
  const ObjectId owner = a_owner.Id();
  if (!m_countByOwner.contains(OwnerKey(owner))) return;
  ++m_passDepth;  // keeps slots in place while this walks them
  for (std::size_t i = 0; i < m_records.size(); ++i) {
    detail::RoutineRecord* record = m_records[i].get();
    if (!record || !(record->ownerId == owner) || record->status->finished) continue;
    Finish(*record);
    if (!record->resuming) Release(*record);
  }
  --m_passDepth;
  Compact();
}

bool RoutineScheduler::IsOwnedBy(const RoutineHandle& a_handle, const Component& a_owner) const {
  // Gives false for a finished routine too, as Finish clears status->record.
  return a_handle.m_status && a_handle.m_status->record && a_handle.m_status->record->ownerId == a_owner.Id();
}

// Gives the first frame in which a wait begun now may end, from the frame in which its pass last
// began. In frame 5 that is 5 while a_passFrame is still 4, and 6 once the pass of frame 5 has
// begun.
std::int64_t RoutineScheduler::WaitStartFrame(std::int64_t a_passFrame) const {
  const std::int64_t frame = m_runtime.Clock().frameCount;
  if (!m_runtime.InFrame()) return frame;  // between frames: the next frame is frameCount
  return a_passFrame == frame ? frame + 1 : frame;
}

void RoutineScheduler::Suspend(detail::RoutineRecord& a_record, std::coroutine_handle<> a_leaf,
                               detail::RoutineWait a_kind, float a_seconds, std::function<bool()> a_condition,
                               bool a_until) {
  if (a_record.status->finished) return;  // stopped while it ran: released when the step returns
  // Every >= comparison with NaN is false, so IsDue would never end such a wait.
  if (std::isnan(a_seconds)) {
    Log::Warning("A routine waited for a number of seconds that is not a number; it waits no time.",
                 IsAlive(a_record.ownerId) ? a_record.owner : nullptr);
    a_seconds = 0.0f;
  }
  const TimeState& clock = m_runtime.Clock();
  a_record.leaf = a_leaf;
  a_record.wait = a_kind;
  ++a_record.waitSerial;
  a_record.waitSeconds = a_seconds;
  switch (a_kind) {
    case detail::RoutineWait::GameTime:
      a_record.waitStart = clock.total;
      a_record.firstFrame = WaitStartFrame(m_routinesPassFrame);
      break;
    case detail::RoutineWait::RealTime:
      a_record.waitStart = clock.unscaledTotal;
      a_record.firstFrame = WaitStartFrame(m_routinesPassFrame);
      break;
    case detail::RoutineWait::NextFrame:
      // Unlike the other waits this ignores whether the pass has run: begun in Update of frame 5,
      // it still skips that frame's pass and ends in frame 6.
      a_record.firstFrame = m_runtime.InFrame() ? clock.frameCount + 1 : clock.frameCount;
      break;
    case detail::RoutineWait::EndOfFrame:
      a_record.firstFrame = WaitStartFrame(m_endPassFrame);
      break;
    case detail::RoutineWait::Condition:
      a_record.condition = std::move(a_condition);
      a_record.until = a_until;
      a_record.firstFrame = WaitStartFrame(m_routinesPassFrame);
      break;
    case detail::RoutineWait::None:
    case detail::RoutineWait::Signal:
      break;
  }
}

std::uint64_t RoutineScheduler::SuspendUntilWoken(detail::RoutineRecord& a_record, std::coroutine_handle<> a_leaf) {
  if (a_record.status->finished) return 0;
  a_record.leaf = a_leaf;
  a_record.wait = detail::RoutineWait::Signal;
  // Counting up before returning makes the first serial 1, which leaves 0 free to mean stopped.
  return ++a_record.waitSerial;
}

// Only queues the wake-up; RunWoken checks it and resumes the routine in a Routines phase. Finish
// can therefore call this without running any routine's body.
void RoutineScheduler::Wake(const std::weak_ptr<detail::RoutineStatus>& a_status, std::uint64_t a_serial) {
  m_woken.emplace_back(a_status, a_serial);
}

void RoutineScheduler::OnBodyEnded(detail::RoutineRecord& a_record) {
  a_record.bodyDone = true;
  // Only marked here: Resume releases the record once the body's last step has returned.
  Finish(a_record);
}

bool RoutineScheduler::IsDue(const detail::RoutineRecord& a_record, bool a_endOfFrame) {
  const TimeState& clock = m_runtime.Clock();
  if (clock.frameCount < a_record.firstFrame) return false;
  // Elapsed time is compared in the float precision of the wait, so that a sum of frame
  // times that lands a hair under the wait (0.1 ten times) still ends it in that frame.
  switch (a_record.wait) {
    case detail::RoutineWait::GameTime:
      return !a_endOfFrame && static_cast<float>(clock.total - a_record.waitStart) >= a_record.waitSeconds;
    case detail::RoutineWait::RealTime:
      return !a_endOfFrame && static_cast<float>(clock.unscaledTotal - a_record.waitStart) >= a_record.waitSeconds;
    case detail::RoutineWait::NextFrame:
      return !a_endOfFrame;
    case detail::RoutineWait::Condition:
      // An empty condition counts as met, since calling an empty std::function throws. The frame
      // test above and a_endOfFrame keep the condition from being called too early or in the
      // EndOfFrame pass.
      return !a_endOfFrame && (!a_record.condition || a_record.condition() == a_record.until);
    case detail::RoutineWait::EndOfFrame:
      return a_endOfFrame;
    case detail::RoutineWait::None:
    case detail::RoutineWait::Signal:
      return false;
  }
  return false;
}

void RoutineScheduler::RunRoutinesPhase() {
  // Set before the walk, so that a wait begun by a routine resumed here gets the next frame as its
  // first.
  m_routinesPassFrame = m_runtime.Clock().frameCount;
  ++m_passDepth;
  // Routines started during the pass are visited too; their waits are not due before the
  // next frame, so the walk ends.
  for (std::size_t i = 0; i < m_records.size(); ++i) {
    detail::RoutineRecord* record = m_records[i].get();
    if (!record || record->resuming || record->status->finished) continue;
    // Checked whether or not the wait is due, so a long wait does not keep the routine of a dead
    // or disabled owner alive.
    if (!OwnerIsLive(*record)) {
      Finish(*record);
      Release(*record);
      continue;
    }
    // A condition may stop routines (this one too); the flag keeps its record alive.
    bool due = false;
    record->resuming = true;
    try {
      due = IsDue(*record, false);
    } catch (const std::exception& a_error) {
      Log::Error(fmt::format("A routine's wait condition failed: {}", a_error.what()), record->owner);
      Finish(*record);
    } catch (...) {
      Log::Error("A routine's wait condition failed with an unknown error.", record->owner);
      Finish(*record);
    }
    record->resuming = false;
    if (record->status->finished) {
      Release(*record);
    } else if (due) {
      Resume(*record);
    }
  }
  // Runs after the walk, so a routine waiting for one that ended in this pass goes on in the same
  // frame.
  RunWoken();
  --m_passDepth;
  Compact();
}

void RoutineScheduler::RunEndOfFramePhase() {
  m_endPassFrame = m_runtime.Clock().frameCount;
  ++m_passDepth;
  for (std::size_t i = 0; i < m_records.size(); ++i) {
    detail::RoutineRecord* record = m_records[i].get();
    // The owner is looked at only for routines due here; the others are checked in the next
    // Routines phase. Wake-ups queued in this pass also stay until then.
    if (!record || record->resuming || record->status->finished || !IsDue(*record, true)) continue;
    if (!OwnerIsLive(*record)) {
      Finish(*record);
      Release(*record);
      continue;
    }
    Resume(*record);
  }
  --m_passDepth;
  Compact();
}

void RoutineScheduler::RunWoken() {
  // Routines woken while this runs (one ended, so its waiter goes on) join the walk.
  for (std::size_t i = 0; i < m_woken.size(); ++i) {
    // Copied, not referenced: Resume may queue more wake-ups and move the vector's storage.
    const auto [weak, serial] = m_woken[i];
    const auto status = weak.lock();
    if (!status || status->finished || !status->record) continue;
    detail::RoutineRecord& record = *status->record;
    // Drops a wake-up whose wait is over. One queued with serial 3 does nothing if the routine has
    // since begun wait 4.
    if (record.wait != detail::RoutineWait::Signal || record.waitSerial != serial || record.resuming) continue;
    if (!OwnerIsLive(record)) {
      Finish(record);
      Release(record);
      continue;
    }
    Resume(record);
  }
  m_woken.clear();
}

void RoutineScheduler::Resume(detail::RoutineRecord& a_record) {
  a_record.wait = detail::RoutineWait::None;
  a_record.condition = nullptr;
  a_record.resuming = true;
  ++m_passDepth;
  a_record.leaf.resume();
  --m_passDepth;
  a_record.resuming = false;
  if (a_record.status->finished) Release(a_record);
}

void RoutineScheduler::Finish(detail::RoutineRecord& a_record) {
  // A routine that stops itself and then runs to its end gets here twice; the second call must not
  // lower the counts again.
  if (a_record.status->finished) return;
  a_record.status->finished = true;
  a_record.status->record = nullptr;
  if (auto it = m_countByOwner.find(OwnerKey(a_record.ownerId)); it != m_countByOwner.end() && --it->second == 0) {
    m_countByOwner.erase(it);
  }
  --m_running;
  auto waiters = std::move(a_record.status->waiters);
  a_record.status->waiters.clear();
  for (const auto& [waiter, serial] : waiters) Wake(waiter, serial);
}

void RoutineScheduler::Release(detail::RoutineRecord& a_record) {
  std::unique_ptr<detail::RoutineRecord> owned = std::move(m_records[a_record.slot]);
  ++m_holes;
  // Destroying the frames runs the destructors of their locals, which may start or stop
  // other routines; this record is already out of the list.
  if (owned->root) std::exchange(owned->root, {}).destroy();
  owned.reset();
  Compact();
}

void RoutineScheduler::Compact() {
  // Waits until no walk or step is running and at least half the slots, and no fewer than 32, are
  // empty. With 100 slots, 40 holes are left alone and 50 are closed.
  if (m_passDepth > 0 || m_holes < 32 || m_holes * 2 < m_records.size()) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < m_records.size(); ++i) {
    if (!m_records[i]) continue;
    if (i != out) m_records[out] = std::move(m_records[i]);
    m_records[out]->slot = out;
    ++out;
  }
  m_records.resize(out);
  m_holes = 0;
}

}  // namespace engine
