/*
 * Gives each object a slot and a generation, by which an Id can tell whether its object still
 * lives. The constructor takes a free slot, and the destructor raises its generation, which ends
 * every Id handed out for it.
 */
#include "engine/core/Object.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Ref.h"

namespace twofold {
namespace {

struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> free;
};

// Never freed, so that static objects and handles may be destroyed in any order.
Slots& TheSlots() {
    static Slots* slots = new Slots;
    return *slots;
}

}  // namespace

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growth may move the vector's storage, so the pointer that IsAlive reads is renewed.
        generations_ = slots.generations.data();
    }
    id_ = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Object::~Object() {
    // A generation that wraps round to 0 retires its slot, since reuse would repeat old ids.
    if (++generations_[id_.slot] != 0) TheSlots().free.push_back(id_.slot);
}

void detail::ThrowEmptyRef(const char* where) {
    throw std::logic_error(std::string("Use of an empty reference: ") + where);
}

}  // namespace twofold
