/*
 * Carries samples from a file to the mixer through a ring that one thread fills and another
 * empties without locks. Both counts only grow, and their remainder by `kAhead` gives the place in
 * the ring. Each side publishes its count after copying, so the other never touches samples still
 * in use.
 */
#include "engine/audio/AudioStream.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace twofold {

AudioStream::AudioStream(std::string location, size_t offset, size_t length, bool loops)
    : location_(std::move(location)), offset_(offset), length_(length), loops_(loops) {}

AudioStream::~AudioStream() {
    if (file_ >= 0) close(file_);
}

void AudioStream::End() {
    ended_.store(true, std::memory_order_release);
}

void AudioStream::Fill() {
    if (ended_.load(std::memory_order_relaxed)) return;
    if (file_ < 0 && (file_ = open(location_.c_str(), O_RDONLY | O_CLOEXEC)) < 0) return End();
    const size_t written = written_.load(std::memory_order_relaxed);
    // With 70000 written and 10000 taken, 60000 samples wait and there is room for 5536.
    size_t room = kAhead - (written - taken_.load(std::memory_order_acquire));
    size_t at = written;
    while (room > 0) {
        if (next_ == length_) {
            if (!loops_ || length_ == 0) break;
            next_ = 0;
        }
        // Up to the end of the clip, of the room and of the ring, whichever comes first.
        const size_t count = std::min({length_ - next_, room, kAhead - at % kAhead});
        const auto bytes = static_cast<ssize_t>(count * sizeof(int16_t));
        const off_t from = static_cast<off_t>(offset_ + next_ * sizeof(int16_t));
        if (pread(file_, ahead_.data() + at % kAhead, static_cast<size_t>(bytes), from) != bytes) {
            End();
            break;
        }
        next_ += count;
        at += count;
        room -= count;
    }
    written_.store(at, std::memory_order_release);
    // Marked after the count is published, so that a reader who sees the end also sees the last
    // samples.
    if (!loops_ && next_ == length_) End();
}

size_t AudioStream::Take(int16_t* into, size_t count) {
    const size_t taken = taken_.load(std::memory_order_relaxed);
    count = std::min(count, written_.load(std::memory_order_acquire) - taken);
    // From place 65000, a take of 1024 copies 536 samples up to the ring's end and 488 from its
    // start.
    const size_t first = std::min(count, kAhead - taken % kAhead);
    std::memcpy(into, ahead_.data() + taken % kAhead, first * sizeof(int16_t));
    std::memcpy(into + first, ahead_.data(), (count - first) * sizeof(int16_t));
    taken_.store(taken + count, std::memory_order_release);
    return count;
}

}  // namespace twofold
