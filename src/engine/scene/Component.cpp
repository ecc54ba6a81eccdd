/*
 * Moves a component through its life by comparing what its hooks were last told with its present
 * state. `SetEnabled` runs the disable and enable checks, `Node` runs them when activation
 * changes, and each check acts only when its flag is out of step. The flags change before the hook
 * runs, so a hook that calls back in does not set itself off again.
 */
#include "engine/scene/Component.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"

namespace twofold {

void Component::SetEnabled(bool enabled) {
    if (destroyed_ || enabled_ == enabled) return;
    enabled_ = enabled;
    DisableIfDue();
    EnableIfDue();
}

void Component::Destroy() {
    if (destroyed_) return;
    // Has to come before `destroyed_` is set: `SetEnabled` ignores a destroyed component, so
    // `OnDisable` would not run.
    SetEnabled(false);
    destroyed_ = true;
    StopRoutines();
    Stage::Get().Doom(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_ || !node_->IsActiveInHierarchy()) return {};
    hasRoutines_ = true;
    return Scheduler::Start(std::move(routine), this);
}

void Component::StopRoutines() {
    // Clearing the flag skips the scheduler unless a routine was started since the last stop.
    if (std::exchange(hasRoutines_, false)) Scheduler::StopAllOf(this);
}

void Component::CreateIfDue() {
    if (created_ || destroyed_ || !node_->IsActiveInHierarchy()) return;
    created_ = true;
    Guarded([this] { OnCreate(); });
}

void Component::EnableIfDue() {
    if (!created_ || announcedEnabled_ || !IsLive()) return;
    announcedEnabled_ = true;
    Stage::Get().Enlist(this);
    Guarded([this] { OnEnable(); });
}

void Component::DisableIfDue() {
    if (!announcedEnabled_ || IsLive()) return;
    announcedEnabled_ = false;
    Guarded([this] { OnDisable(); });
}

}  // namespace twofold
