#pragma once

#include <map>
#include <optional>

#include "engine/core/Signal.h"
#include "foundation/util/Singleton.h"

namespace twofold {

class MapTile;

// Loads the battle's maps as they are needed, keeps them, and shows one at a time behind a fade.
// Ids 0 to 14 are the campaign's, 1000 to 1004 the bosses', 3001 to 3005 the ladder's.
class MapManager : public Singleton<MapManager> {
public:
    Ref<MapTile> NowMap;
    Signal<MapTile&> OnMapChanged;
    // The last campaign map shown.
    int LaseNormalMapID = 0;

    void Bind(Binder& bind) override;

    // Throws when there is no such map.
    MapTile& LoadMap(int mapID);
    MapTile& GetOrLoadMap(int mapID);
    // The map changes half a second later, at full black, unless another is asked for first. It is built, if it is
    // new, a quarter of a second before.
    void ShowMap(int mapID);
    void ShowNextMap();
    // The boss map in the landscape of the last campaign map.
    void ShowNowBossMap();
    void ShowPVPMap();
    // True from ShowMap until the new map is there.
    bool IsChanging() const { return nextMapID_.has_value(); }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void SwitchTo(int mapID);

    Ref<Node> MapTrans;
    std::map<int, Ref<MapTile>> Maps;
    std::optional<int> nextMapID_;
    // When the next map is built, if it is not yet.
    std::optional<double> buildAt_;
};

}  // namespace twofold
