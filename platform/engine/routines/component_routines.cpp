// The routine operations of Component, kept beside the scheduler they drive.

#include "platform/engine/core/component.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/log/log.h"
#include "platform/engine/routines/routine_scheduler.h"

namespace engine {

RoutineHandle Component::StartRoutine(Routine a_routine) {
  // A refusal gives an empty handle, and the routine's frame is destroyed along with the by-value
  // parameter.
  if (m_shutDown || !m_enabled || m_owner->m_destroying || !m_owner->ActiveInHierarchy()) {
    Log::Error("A routine cannot start on a component that is disabled, inactive or being destroyed.", this);
    return {};
  }
  return RoutineScheduler::Current().Start(*this, std::move(a_routine));
}

void Component::StopRoutine(const RoutineHandle& a_handle) {
  // A finished routine, or a runtime or scheduler that is not there, makes this a quiet no-op.
  // Exists is asked before Current is used.
  if (a_handle.IsFinished() || !Runtime::Exists()) return;
  RoutineScheduler* scheduler = Runtime::Current().FindPart<RoutineScheduler>();
  if (!scheduler) return;
  // Checked before Stop, so that one component cannot end a routine that runs on another.
  if (!scheduler->IsOwnedBy(a_handle, *this)) {
    Log::Error("A routine can only be stopped through the component it runs on.", this);
    return;
  }
  scheduler->Stop(a_handle);
}

void Component::StopAllRoutines() {
  // Having no runtime or no scheduler is not an error here, as there is then nothing to stop.
  if (!Runtime::Exists()) return;
  if (RoutineScheduler* scheduler = Runtime::Current().FindPart<RoutineScheduler>()) scheduler->StopAll(*this);
}

}  // namespace engine
