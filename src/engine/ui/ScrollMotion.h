#pragma once

namespace twofold {

// The feel of scrolling along one axis: following a finger, stretching past the ends, gliding on after
// the release and springing back. A scroll view owns one. Offsets run from 0 to the range.
class ScrollMotion {
public:
    float Offset() const { return offset_; }
    float Range() const { return range_; }
    void SetRange(float range);
    // Jumps there, within the range, and stops gliding.
    void JumpTo(float offset);

    void Grab();
    void Pull(float distance);
    void Release() { held_ = false; }
    // Starts a glide that covers about this distance and stops at the ends, as a wheel should.
    void Nudge(float distance);

    void Advance(float seconds);

private:
    float Overshoot() const;

    float offset_ = 0;
    float range_ = 0;
    float speed_ = 0;
    float pulledThisFrame_ = 0;
    float nudgeLeft_ = 0;
    bool held_ = false;
};

}  // namespace twofold
