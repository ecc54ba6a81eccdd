#pragma once

#include <cstddef>
#include <functional>

namespace twofold {

// Work for other cores goes to two sets of threads that wait for it, one thread fewer than the processor has cores in
// each: one set helps with `ForEachInParallel`, the other runs `RunAside`'s jobs. So a batch never waits behind
// background work, and a thread that waits for a batch runs nothing but that batch meanwhile.

// Runs work(i) for every i below count, spread over the processor's cores, and returns when all have run. The calling
// thread takes indices too, and helpers join in as they are free; each share takes at least `leastPerThread` indices,
// so short lists of small work run on the calling thread alone. The work must touch nothing that another index also
// changes, and may itself call this. Should any throw, the others still run, and the exception of the lowest such
// index is thrown here once all have.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work, size_t leastPerThread = 256);

// Runs the job on a background thread, in the order given, and returns at once. The job must not throw. No thread
// that runs a batch ever takes it on, so work that a frame waits for belongs in `ForEachInParallel` rather than here,
// where it may queue behind long jobs.
void RunAside(std::function<void()> job);

}  // namespace twofold
