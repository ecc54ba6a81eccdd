#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace twofold {

// The samples of a long clip as they are read from its file, a little ahead of the loudspeaker. One thread fills it
// and one other takes from it, neither waiting for the other: what has not been read in time is heard as silence.
class AudioStream {
public:
    // A second and a half of mono samples.
    static constexpr size_t kAhead = size_t{1} << 16;

    // `length` samples from byte `offset` of the file at `location`, which is opened by the first `Fill`.
    AudioStream(std::string location, size_t offset, size_t length, bool loops);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // The filling thread's part: reads what there is room for, from the start again when it loops.
    void Fill();
    // The other's: copies up to `count` samples that have been read, and tells how many.
    size_t Take(int16_t* into, size_t count);
    // Whether everything will have been taken once what is read is: a clip that does not loop has been read to its
    // end, or the file could not be read.
    bool Drained() const { return ended_.load(std::memory_order_acquire) && Readable() == 0; }

private:
    size_t Readable() const {
        return written_.load(std::memory_order_acquire) - taken_.load(std::memory_order_acquire);
    }
    void End();

    const std::string location_;
    const size_t offset_;
    const size_t length_;
    const bool loops_;
    int file_ = -1;
    // The next sample of the clip to read; the filling thread's alone.
    size_t next_ = 0;

    // Left unset: only what has been read is ever taken.
    std::array<int16_t, kAhead> ahead_;
    // Counts of samples since the start, so that their difference is what waits in `ahead_`.
    std::atomic<size_t> written_{0};
    std::atomic<size_t> taken_{0};
    std::atomic<bool> ended_{false};
};

}  // namespace twofold
