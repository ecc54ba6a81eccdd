#include "engine/core/Parallel.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace twofold {
namespace {

struct Failure {
    size_t index;
    std::exception_ptr exception;
};

size_t Cores() {
    return std::max(1U, std::thread::hardware_concurrency());
}

// Threads that wait for work, so that a frame which hands some out does not pay for starting threads. Whoever waits
// for work of its own meanwhile takes on what is queued, so work that hands out work never stalls.
class Pool {
public:
    explicit Pool(size_t threads) {
        for (size_t i = 0; i < threads; ++i) {
            std::thread([this] {
                while (true) RunNext(/*waits=*/true);
            }).detach();
        }
    }

    void Add(std::function<void()> job) {
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        queued_.notify_one();
    }

    // False when nothing was queued and `waits` is false.
    bool RunNext(bool waits) {
        std::unique_lock lock(mutex_);
        if (waits) queued_.wait(lock, [this] { return !jobs_.empty(); });
        if (jobs_.empty()) return false;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        return true;
    }

    // The threads live as long as the process, and a copy made by fork has none of them: it gets a pool of its own and
    // leaves the old one, whose lock may have been held in that moment, untouched.
    static Pool& Get() {
        static Pool* pool = nullptr;
        static pid_t owner = 0;
        if (!pool || owner != getpid()) {
            pool = new Pool(std::max<size_t>(Cores() - 1, 1));
            owner = getpid();
        }
        return *pool;
    }

private:
    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::function<void()>> jobs_;
};

// The indices are handed out one by one, so that shares of a list whose items differ in size end together.
class Batch {
public:
    Batch(size_t count, const std::function<void(size_t)>& work, size_t shares)
        : count_(count), work_(work), sharesLeft_(shares) {}

    void RunShare() {
        for (size_t index = next_++; index < count_; index = next_++) {
            try {
                work_(index);
            } catch (...) {
                const std::lock_guard lock(mutex_);
                failures_.push_back({index, std::current_exception()});
                break;
            }
        }
        const std::lock_guard lock(mutex_);
        if (--sharesLeft_ == 0) ended_.notify_all();
    }

    void AwaitEnd(Pool& pool) {
        while (!HasEnded()) {
            if (pool.RunNext(/*waits=*/false)) continue;
            std::unique_lock lock(mutex_);
            ended_.wait(lock, [this] { return sharesLeft_ == 0; });
        }
    }

    void Rethrow() const {
        if (failures_.empty()) return;
        std::rethrow_exception(std::ranges::min(failures_, {}, &Failure::index).exception);
    }

private:
    bool HasEnded() {
        const std::lock_guard lock(mutex_);
        return sharesLeft_ == 0;
    }

    const size_t count_;
    const std::function<void(size_t)>& work_;
    std::atomic<size_t> next_ = 0;
    std::mutex mutex_;
    std::condition_variable ended_;
    size_t sharesLeft_;
    std::vector<Failure> failures_;
};

}  // namespace

void RunAside(std::function<void()> job) {
    Pool::Get().Add(std::move(job));
}

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work, size_t leastPerThread) {
    const size_t shares = std::clamp<size_t>(count / std::max<size_t>(leastPerThread, 1), 1, Cores());
    Batch batch(count, work, shares);
    if (shares > 1) {
        Pool& pool = Pool::Get();
        for (size_t share = 1; share < shares; ++share) pool.Add([&batch] { batch.RunShare(); });
        batch.RunShare();
        batch.AwaitEnd(pool);
    } else {
        batch.RunShare();
    }
    batch.Rethrow();
}

}  // namespace twofold
