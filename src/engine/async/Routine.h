#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/Ref.h"

namespace twofold {

namespace detail {

struct PromiseBase {
    // Hands control back to the coroutine that awaits this one, if any.
    struct Return {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ending) noexcept {
            return ending.promise().caller;
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    Return final_suspend() noexcept { return {}; }
    void unhandled_exception() { exception = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr exception;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) { result = std::move(value); }
    T Take() { return std::move(*result); }
    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
    void Take() {}
};

class Fiber;

}  // namespace detail

// A function that can wait on the frame loop. It does nothing until it is started (`Component::StartRoutine`,
// `StartFreeTask`) or awaited by another. It takes its arguments by value and is never a capturing lambda.
template <class T>
class [[nodiscard]] Coroutine {
public:
    struct promise_type : detail::Promise<T> {
        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Coroutine(Coroutine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Coroutine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        frame_.promise().caller = caller;
        return frame_;
    }
    T await_resume() {
        if (frame_.promise().exception) std::rethrow_exception(frame_.promise().exception);
        return frame_.promise().Take();
    }

private:
    friend class detail::Fiber;

    explicit Coroutine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

using Routine = Coroutine<void>;

// What a coroutine can `co_await`; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Phase { FixedStep, Update, EndOfFrame };

    Phase phase = Phase::Update;
    double time = 0;
    double unscaledTime = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const noexcept {}
};

// These three resume in a later frame, however short the time.
Wait NextFrame();
Wait Seconds(float scaledSeconds);
Wait RealSeconds(float unscaledSeconds);
Wait EndOfFrame();
Wait FixedStep();
// Goes on at once when the condition already holds; else it is asked once a frame.
Wait Until(std::function<bool()> condition);

// Names a started coroutine. A default one, or one whose coroutine has ended, is not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(detail::Fiber* fiber);

    bool IsRunning() const;
    // A coroutine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<detail::Fiber> fiber_;
};

// Runs `routine` to its first wait, and from there on to its end whatever becomes of any node. It therefore holds
// `Ref`s and checks them after each wait.
RoutineHandle StartFreeTask(Routine routine);

}  // namespace twofold
