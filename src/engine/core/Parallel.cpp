#include "engine/core/Parallel.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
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

// Threads that wait for jobs of one kind and run them in the order given, so that a frame which hands some out does not
// pay for starting threads.
class Pool {
public:
    explicit Pool(size_t threads) {
        for (size_t i = 0; i < threads; ++i) {
            std::thread([this] {
                while (true) RunNext();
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

private:
    void RunNext() {
        std::unique_lock lock(mutex_);
        queued_.wait(lock, [this] { return !jobs_.empty(); });
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
    }

    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::function<void()>> jobs_;
};

// The shares of batches and the background jobs have threads of their own, so that a batch never waits behind
// background work. The threads live as long as the process, and a copy made by fork has none of them: it gets pools of
// its own and leaves the old ones, whose locks may have been held in that moment, untouched.
struct Pools {
    Pool batches{std::max<size_t>(Cores() - 1, 1)};
    Pool aside{std::max<size_t>(Cores() - 1, 1)};
    pid_t owner = getpid();

    static Pools& Get() {
        static std::atomic<Pools*> current = new Pools;
        Pools* pools = current.load();
        // In a copy made by fork, only the thread that called it runs until the new pools are made.
        if (pools->owner != getpid()) current.store(pools = new Pools);
        return *pools;
    }
};

// The indices are handed out one by one, so that shares of a list whose items differ in size end together. A batch ends
// when every index has run, whether or not each thread that was asked to help has come by: one that comes later finds
// nothing left and is gone at once, which is why it keeps the batch alive.
class Batch {
public:
    Batch(size_t count, const std::function<void(size_t)>& work) : count_(count), work_(work) {}

    void RunShare() {
        for (size_t index = next_++; index < count_; index = next_++) {
            try {
                work_(index);
            } catch (...) {
                const std::lock_guard lock(mutex_);
                failures_.push_back({index, std::current_exception()});
            }
            if (ran_.fetch_add(1) + 1 == count_) {
                // Under the lock, so that the wait cannot miss it between its check and its sleep.
                const std::lock_guard lock(mutex_);
                ended_.notify_all();
            }
        }
    }

    // Waits for the indices that other threads took, and runs nothing else meanwhile.
    void AwaitEnd() {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return ran_ == count_; });
    }

    // Takes the exceptions along, so that a helper that comes later never holds the last of one.
    void Rethrow() {
        if (failures_.empty()) return;
        const std::vector<Failure> failures = std::move(failures_);
        std::rethrow_exception(std::ranges::min(failures, {}, &Failure::index).exception);
    }

private:
    const size_t count_;
    const std::function<void(size_t)>& work_;
    std::atomic<size_t> next_ = 0;
    std::mutex mutex_;
    std::condition_variable ended_;
    std::atomic<size_t> ran_ = 0;
    std::vector<Failure> failures_;
};

}  // namespace

void RunAside(std::function<void()> job) {
    Pools::Get().aside.Add(std::move(job));
}

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work, size_t leastPerThread) {
    const size_t shares = std::clamp<size_t>(count / std::max<size_t>(leastPerThread, 1), 1, Cores());
    const auto batch = std::make_shared<Batch>(count, work);
    if (shares > 1) {
        Pool& helpers = Pools::Get().batches;
        for (size_t share = 1; share < shares; ++share) helpers.Add([batch] { batch->RunShare(); });
    }
    batch->RunShare();
    batch->AwaitEnd();
    batch->Rethrow();
}

}  // namespace twofold
