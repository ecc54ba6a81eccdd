#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace twofold {

struct MapData;

// Everything that the battle asks of the screens above it. The application plugs in
// the real one; this base ignores every request, so the battle also runs with no screens at all.
class BoardPort {
public:
    virtual ~BoardPort() = default;

    // The port in use, never null. Whoever plugs one in owns it, and plugs in null before it ends.
    static BoardPort* Ins();
    static void Plug(BoardPort* port);

    virtual void ShowFightBoss(bool /*isShow*/) {}
    // The strip of the previous, current and next level.
    virtual void ShowBossMap(const MapData& /*mapData*/) {}
    virtual void EnterOtherMode(bool /*isEnter*/) {}
    // Flies at least `min` and fewer than `max` coins from a position on the canvas to the gold counter.
    virtual void FlyCoins(Vec2 /*from*/, int /*min*/, int /*max*/) {}
    virtual void RefreshTasks() {}
    // Whether a page covers the lower half of the screen.
    virtual bool IsPageOpen() const { return false; }
    // The open part of the map, where the fight is seen, in pixels from the bottom left of the screen.
    virtual std::optional<Rect> OpenField() const { return std::nullopt; }
};

}  // namespace twofold
