/*
 * Runs each started coroutine inside a fiber, kept in one list. A start runs it at once to its
 * first wait, where awaiting a `Wait` stores the innermost suspended coroutine and its wait in the
 * fiber that is running. `Resume` goes on with the fibers whose wait in that phase is over.
 * Stopping only clears a flag, so a fiber stays in memory until `Sweep` frees it.
 */
#include "engine/async/Scheduler.h"

#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace twofold {

// One started coroutine together with those it is awaiting.
class detail::Fiber : public Object {
public:
    // `routine_` must stay declared before `next_`, which reads its frame.
    Fiber(Routine routine, const Object* owner) : owner(owner), routine_(std::move(routine)), next_(routine_.frame_) {}

    void Run() {
        // A coroutine may start another while it runs, so the outer fiber is put back afterwards.
        Fiber* const outer = std::exchange(current, this);
        next_.resume();
        current = outer;
        if (!routine_.frame_.done()) return;
        running = false;
        // This rethrows an exception that escaped the routine, now that its fiber no longer counts
        // as running.
        Guarded([this] { routine_.await_resume(); });
    }

    void Suspend(std::coroutine_handle<> waiting, Wait wait) {
        next_ = waiting;
        wait_ = std::move(wait);
        waitFrame_ = Clock::Frame();
    }

    bool IsDue(Wait::Phase phase) {
        // Frame times are single precision, so sixty of them may fall just short of a second.
        constexpr double kSlack = 1e-5;
        // With `Seconds(1)` begun at 10, the wait ends at 11: a clock at 10.999995 is due, one at
        // 10.99998 is not.
        if (!running || wait_.phase != phase) return false;
        if (phase != Wait::Phase::Update) return true;
        // A wait begun in this frame is never due in it, even one of zero seconds.
        if (waitFrame_ == Clock::Frame()) return false;
        if (Clock::Time() + kSlack < wait_.time || Clock::UnscaledTime() + kSlack < wait_.unscaledTime) return false;
        try {
            return !wait_.condition || wait_.condition();
        } catch (const std::exception& exception) {
            Log::Exception(exception);
            return running = false;
        }
    }

    static inline Fiber* current = nullptr;
    const Object* const owner;
    bool running = true;

private:
    Routine routine_;
    std::coroutine_handle<> next_;
    Wait wait_;
    int64_t waitFrame_ = 0;
};

namespace {

using detail::Fiber;

std::vector<std::unique_ptr<Fiber>> fibers;

}  // namespace

RoutineHandle Scheduler::Start(Routine routine, const Object* owner) {
    // The pointer outlasts any growth of the list, which `Run` may cause by starting others.
    Fiber* fiber = fibers.emplace_back(std::make_unique<Fiber>(std::move(routine), owner)).get();
    fiber->Run();
    return RoutineHandle(fiber);
}

void Scheduler::StopAllOf(const Object* owner) {
    for (const auto& fiber : fibers) {
        // Free tasks have a null owner, so a null `owner` here stops them.
        if (fiber->owner == owner) fiber->running = false;
    }
}

void Scheduler::StopAll() {
    for (const auto& fiber : fibers) fiber->running = false;
}

void Scheduler::Resume(Wait::Phase phase) {
    // By index and only up to the present end, since a coroutine may start others.
    for (size_t i = 0, count = fibers.size(); i < count; ++i) {
        if (fibers[i]->IsDue(phase)) fibers[i]->Run();
    }
}

void Scheduler::Sweep() {
    // Freed only after the list is in order again, as a coroutine's locals may start or stop others when they go.
    std::vector<std::unique_ptr<Fiber>> ended;
    for (auto& fiber : fibers) {
        if (!fiber->running) ended.push_back(std::move(fiber));
    }
    if (!ended.empty()) std::erase(fibers, nullptr);
}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    Fiber::current->Suspend(waiting, std::move(*this));
}

Wait NextFrame() {
    return {};
}

Wait Seconds(float scaledSeconds) {
    return {.time = Clock::Time() + scaledSeconds};
}

Wait RealSeconds(float unscaledSeconds) {
    return {.unscaledTime = Clock::UnscaledTime() + unscaledSeconds};
}

Wait EndOfFrame() {
    return {.phase = Wait::Phase::EndOfFrame};
}

Wait FixedStep() {
    return {.phase = Wait::Phase::FixedStep};
}

Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

RoutineHandle::RoutineHandle(Fiber* fiber) : fiber_(fiber) {}

bool RoutineHandle::IsRunning() const {
    return fiber_ && fiber_->running;
}

void RoutineHandle::Stop() const {
    if (fiber_) fiber_->running = false;
}

RoutineHandle StartFreeTask(Routine routine) {
    return Scheduler::Start(std::move(routine), nullptr);
}

}  // namespace twofold
