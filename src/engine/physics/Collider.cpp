#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"

namespace twofold {

TWOFOLD_COMPONENT(Collider);

namespace {

// The live colliders, in the order they were switched on.
std::vector<Collider*> triggers;
std::vector<Collider*> bodies;

}  // namespace

void Collider::Bind(Binder& bind) {
    bind.Field("offset", offset_);
    bind.Field("size", size_);
    bind.Field("radius", radius_);
    bind.Field("trigger", trigger_);
    if (radius_ <= 0 && (size_.x <= 0 || size_.y <= 0)) bind.Fail("a collider needs a radius or a size");
}

void Collider::OnEnable() {
    (trigger_ ? triggers : bodies).push_back(this);
    lastCenter_.reset();
}

void Collider::OnDisable() {
    std::erase(trigger_ ? triggers : bodies, this);
    contacts_.clear();
}

void Collider::ReportAllContacts() {
    // Handlers switch colliders on and off, so this walks a copy; it is kept to spare an allocation a frame.
    static std::vector<Collider*> due;
    due = triggers;
    for (Collider* trigger : due) trigger->ReportContacts();
}

void Collider::NoteStartingPoints() {
    for (Collider* trigger : triggers) {
        if (!trigger->lastCenter_) trigger->lastCenter_ = trigger->Center();
    }
}

void Collider::ReportContacts() {
    if (!trigger_ || !IsLive()) return;
    const Vec2 to = Center();
    const Vec2 from = std::exchange(lastCenter_, to).value_or(to);

    std::vector<Collider*> left;
    std::erase_if(contacts_, [&](Collider* body) {
        if (body && body->IsLive() && Touches(*body, from, to)) return false;
        if (body) left.push_back(body);
        return true;
    });
    std::vector<Collider*> entered;
    for (Collider* body : bodies) {
        const bool isNew = std::ranges::find(contacts_, body, &Ref<Collider>::Get) == contacts_.end();
        if (isNew && Touches(*body, from, to)) entered.push_back(body);
    }

    for (Collider* body : left) {
        if (IsLive()) Announce(*body, &TriggerHandler::OnTriggerExit);
    }
    for (Collider* body : entered) {
        if (!IsLive() || !body->IsLive()) continue;
        contacts_.emplace_back(body);
        Announce(*body, &TriggerHandler::OnTriggerEnter);
    }
}

// The two shapes touch where this centre lies in the sum of both boxes grown by both radii. That is convex, so the
// distance to it has one minimum along the way, which a ternary search finds.
bool Collider::Touches(const Collider& other, Vec2 from, Vec2 to) const {
    const Vec2 center = other.Center();
    const Vec2 halfSize = (size_ + other.size_) * 0.5f;
    const float reach = radius_ + other.radius_;
    const auto distanceAt = [&](float t) {
        const Vec2 point = Lerp(from, to, t) - center;
        return Length({std::max(std::abs(point.x) - halfSize.x, 0.0f), std::max(std::abs(point.y) - halfSize.y, 0.0f)});
    };

    const float way = Length(to - from);
    const float gap = distanceAt(1) - reach;
    if (gap <= 0 || gap > way) return gap <= 0;

    constexpr float kPrecision = 0.01f;
    constexpr int kMostRounds = 40;
    float low = 0;
    float high = 1;
    for (int round = 0; round < kMostRounds && (high - low) * way > kPrecision; ++round) {
        const float third = (high - low) / 3;
        if (distanceAt(low + third) < distanceAt(high - third)) {
            high -= third;
        } else {
            low += third;
        }
    }
    return distanceAt((low + high) / 2) <= reach;
}

void Collider::Announce(Collider& other, void (TriggerHandler::*event)(Collider&)) {
    for (const auto& [self, partner] : {std::pair{this, &other}, std::pair{&other, this}}) {
        for (TriggerHandler* handler : self->GetNode()->GetComponents<TriggerHandler>()) {
            if (self->IsLive()) Guarded([&] { (handler->*event)(*partner); });
        }
    }
}

}  // namespace twofold
