#include "engine/core/Parallel.h"

#include <algorithm>
#include <exception>
#include <future>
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

// Each share takes every `stride`th index, so that shares of a list whose items differ in size are alike.
std::optional<Failure> RunShare(size_t first, size_t stride, size_t count, const std::function<void(size_t)>& work) {
    for (size_t index = first; index < count; index += stride) {
        try {
            work(index);
        } catch (...) {
            return Failure{index, std::current_exception()};
        }
    }
    return std::nullopt;
}

}  // namespace

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work, size_t leastPerThread) {
    const size_t shares = std::clamp<size_t>(count / std::max<size_t>(leastPerThread, 1), 1,
                                             std::max(1U, std::thread::hardware_concurrency()));
    std::vector<std::future<std::optional<Failure>>> others;
    for (size_t share = 1; share < shares; ++share) {
        others.push_back(std::async(std::launch::async, RunShare, share, shares, count, std::cref(work)));
    }
    std::vector<Failure> failures;
    if (std::optional<Failure> failure = RunShare(0, shares, count, work)) failures.push_back(*failure);
    for (auto& other : others) {
        if (std::optional<Failure> failure = other.get()) failures.push_back(*failure);
    }
    if (failures.empty()) return;
    std::rethrow_exception(std::ranges::min(failures, {}, &Failure::index).exception);
}

}  // namespace twofold
