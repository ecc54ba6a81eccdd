#pragma once

namespace twofold {

// A component whose opacity an animation can change.
class Fadeable {
public:
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~Fadeable() = default;
};

}  // namespace twofold
