#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace twofold {

class Collider;

// Implemented by components that want to hear of their node's contacts.
class TriggerHandler {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // Also comes when the other collider is switched off.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerHandler() = default;
};

// A circle or an upright box in the world. A trigger reports, to the handlers on both nodes, when a collider that is
// no trigger enters or leaves it. It is tested along the whole way it moved, so a fast shot skips nothing.
class Collider : public Component {
public:
    void Bind(Binder& bind) override;

    void SetSize(Vec2 size) { size_ = size; }
    // Reports the trigger's contacts now, for a shot that is about to end before the next frame's test.
    void ReportContacts();

    // Called by the engine at the start and at the end of each frame.
    static void ReportAllContacts();
    static void NoteStartingPoints();

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 Center() const { return GetNode()->LocalToWorld(offset_); }
    bool Touches(const Collider& other, Vec2 from, Vec2 to) const;
    void Announce(Collider& other, void (TriggerHandler::*event)(Collider&));

    Vec2 offset_{};
    // The shape is this box grown by this radius.
    Vec2 size_{};
    float radius_ = 0;
    bool trigger_ = false;
    // Absent until the end of the frame in which it was switched on, since a spawner places it only afterwards.
    std::optional<Vec2> lastCenter_;
    std::vector<Ref<Collider>> contacts_;
};

}  // namespace twofold
