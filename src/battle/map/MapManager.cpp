/*
 * Builds maps from templates, keeps them by id and swaps the visible one while the screen is
 * black. ShowMap only notes the wanted id and starts the fade; OnUpdate builds the map part way
 * into it, then SwitchTo shows the map and tells the listeners of OnMapChanged. OnCreate sets
 * NowMap, which SwitchTo relies on when it hides the old map.
 */
#include "battle/map/MapManager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "battle/map/MapTile.h"
#include "client/config/Defines.h"
#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "foundation/resources/UResources.h"
#include "foundation/ui/Black.h"

namespace twofold {
namespace {

constexpr int kMapsPerLandscape = 3;
constexpr int kFirstBossMap = 1000;
constexpr int kFirstLadderMap = 3001;
constexpr int kLadderMaps = 5;
constexpr float kFadeSeconds = 1;
// The next map is built on the way to black, in a frame of its own, so that the frame at full black only shows it.
constexpr float kBuildAfterSeconds = kFadeSeconds / 4;

}  // namespace

TWOFOLD_COMPONENT(MapManager);

void MapManager::Bind(Binder& bind) {
    bind.Field("MapTrans", MapTrans);
}

void MapManager::OnCreate() {
    Singleton::OnCreate();
    Log::Info("[MapManager] Start Load First Map");
    NowMap = &LoadMap(0);
    NowMap->SetIsActice(true);
    Log::Info("[MapManager] First Map Loaded");
}

MapTile& MapManager::LoadMap(int mapID) {
    const auto model = UResources::Load<Template>(fmt::format("Maps/Map{}", mapID));
    MapTile* map = model ? model->Instantiate(MapTrans)->GetComponent<MapTile>() : nullptr;
    if (!map) throw std::runtime_error(fmt::format("[MapManager] Can't Load Map. MapID: {}", mapID));
    map->SetIsActice(false);
    Maps[mapID] = map;
    return *map;
}

MapTile& MapManager::GetOrLoadMap(int mapID) {
    const auto found = Maps.find(mapID);
    return found != Maps.end() ? *found->second : LoadMap(mapID);
}

void MapManager::ShowMap(int mapID) {
    nextMapID_ = mapID;
    buildAt_ = Clock::UnscaledTime() + kBuildAfterSeconds;
    Black::Ins()->FadeOutIn(kFadeSeconds, [self = Ref(this), mapID] {
        if (self) self->SwitchTo(mapID);
    });
}

// A screen's fade cancels ours, and the battle would wait for its map for ever.
void MapManager::OnUpdate() {
    if (nextMapID_ && !Black::Ins()->GetNode()->IsActive()) ShowMap(*nextMapID_);
    if (nextMapID_ && buildAt_ && Clock::UnscaledTime() >= *buildAt_) {
        // Cleared first, so that a build that throws is not tried again on the next frame.
        buildAt_.reset();
        GetOrLoadMap(*nextMapID_);
    }
}

void MapManager::SwitchTo(int mapID) {
    // Cleared before the signal goes out, so IsChanging is already false for the listeners, and
    // one that calls ShowMap keeps its request.
    nextMapID_.reset();
    buildAt_.reset();
    MapTile& map = GetOrLoadMap(mapID);
    // Hidden before the new one is shown, so that a switch to the current map leaves it visible.
    NowMap->SetIsActice(false);
    NowMap = &map;
    map.SetIsActice(true);
    map.ArmEndPoint();
    // Boss and ladder maps leave it alone, so ShowNextMap carries on from the campaign map before
    // them.
    if (mapID < kFirstBossMap) LaseNormalMapID = mapID;
    OnMapChanged.Emit(map);
    Log::Info("[MapManager] Changed Map To {}", mapID);
}

void MapManager::ShowNextMap() {
    ShowMap((LaseNormalMapID + 1) % Defines::ALL_MAPS);
}

void MapManager::ShowNowBossMap() {
    // Campaign map 7 gives 7 / 3 = 2 and so boss map 1002.
    ShowMap(kFirstBossMap + LaseNormalMapID / kMapsPerLandscape);
}

void MapManager::ShowPVPMap() {
    // The upper bound is left out, so the ids run from 3001 to 3005.
    ShowMap(Random::Range(kFirstLadderMap, kFirstLadderMap + kLadderMaps));
}

}  // namespace twofold
