#pragma once

#include <cstddef>
#include <functional>

namespace twofold {

// Runs work(i) for every i below count, spread over the processor's cores, and returns when all have run. Each thread
// takes at least `leastPerThread` indices, so short lists of small work run on the calling thread. The work must touch
// nothing that another index also changes. Should any throw, the exception of the lowest such index is thrown here,
// once all have ended.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work, size_t leastPerThread = 256);

// Runs the job on another core, when one is free, and returns at once. The job must not throw.
void RunAside(std::function<void()> job);

}  // namespace twofold
