#pragma once

#include <cstdint>

namespace twofold {

// Anything that a `Ref` can point at or that can own a listener. Objects live on the main thread.
class Object {
public:
    // Names one object for good: a slot is reused, but never with the same generation.
    struct Id {
        uint32_t slot = 0;
        uint32_t generation = 0;

        bool IsAlive() const { return generation != 0 && generations_[slot] == generation; }
        bool operator==(const Id&) const = default;
    };

    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Id GetId() const { return id_; }

private:
    static inline uint32_t* generations_ = nullptr;

    Id id_;
};

}  // namespace twofold
