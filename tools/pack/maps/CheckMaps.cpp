#include "pack/maps/CheckMaps.h"

#include <fmt/format.h>

#include "engine/render/TmxReader.h"
#include "engine/storage/Files.h"
#include "pack/maps/MapRules.h"

namespace twofold {
namespace {

// The first and last id of the normal, the boss and the ladder maps.
constexpr std::pair<int, int> kMapIds[] = {{0, 14}, {1000, 1004}, {3001, 3005}};

}  // namespace

void CheckMaps(const PackJob& job) {
    const auto readFile = [&](std::string_view file) { return Files::TryRead(job.Assets() / file); };
    for (const auto& [first, last] : kMapIds) {
        for (int id = first; id <= last; ++id) {
            const std::string file = TileMapData::kKind.FileOf(fmt::format("Map{}", id));
            CheckMapRules(file, id, ReadTmx({.file = file, .bytes = Files::Read(job.Assets() / file)}, readFile));
        }
    }
}

}  // namespace twofold
