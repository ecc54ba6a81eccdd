#pragma once

#include "engine/async/Routine.h"

namespace twofold {

// Owns every started coroutine and resumes it when its wait is over.
class Scheduler {
public:
    // `owner` is null for a free task.
    static RoutineHandle Start(Routine routine, const Object* owner);
    static void StopAllOf(const Object* owner);
    static void StopAll();

    static void Resume(Wait::Phase phase);
    // Frees the coroutines that have ended or were stopped.
    static void Sweep();
};

}  // namespace twofold
