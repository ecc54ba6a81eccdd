/*
 * Finds asset files in a stack of folders and keeps what was made of them. Load asks the cache
 * first, then either reads the bytes and parses them or, for types with an opener, hands over just
 * the location. Open must come before the first use, and Mount adds folders that take precedence
 * over those already there.
 */
#include "engine/assets/Assets.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace twofold {
namespace {

namespace fs = std::filesystem;

using Cache = std::map<std::string, std::shared_ptr<const void>, std::less<>>;

// The built-in folder first; a later one wins.
std::vector<std::string> folders;
// By the kind's address, which tells apart two types that read the same files. Misses are remembered too.
std::map<const AssetKind*, Cache> caches;

}  // namespace

std::string AssetKind::FileOf(std::string_view path) const {
    return fmt::format("{}/{}{}", folder, path, extension);
}

std::shared_ptr<const void> Assets::Load(const AssetKind& kind, std::string_view path, Parser parse, Opener open) {
    // Stays valid if a parser loads further assets, as inserting into a map moves no entries.
    Cache& cache = caches[&kind];
    if (const auto cached = cache.find(path); cached != cache.end()) return cached->second;

    std::string file = kind.FileOf(path);
    std::shared_ptr<const void> asset;
    if (!open) {
        auto bytes = ReadFile(file);
        if (bytes) asset = parse({std::string(path), std::move(file), std::move(*bytes)});
    } else if (const auto location = Locate(file)) {
        asset = open({std::string(path), std::move(file), {}}, *location);
    }
    // Also stores null for a missing file, so one that appears later isn't noticed until the
    // caches are cleared. If the parser throws, nothing is stored and the next call tries again.
    cache.emplace(path, asset);
    return asset;
}

void Assets::ThrowMissing(const std::string& file) {
    Log::Missing(file);
    throw ContentError(file, 0, "no such asset");
}

std::vector<std::string> Assets::List(const AssetKind& kind, std::string_view below) {
    std::set<std::string> paths;
    for (const std::string& dir : folders) {
        const fs::path folder = fs::path(dir) / kind.folder;
        std::error_code absent;
        // With the error code, a folder that doesn't exist gives an empty loop instead of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(folder / below, absent)) {
            if (entry.path().extension() != kind.extension) continue;
            // Cut relative to the kind's folder, not to `below`, so the result can be passed to
            // Load. The set merges a path found in several folders.
            paths.insert(entry.path().lexically_relative(folder).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> Assets::ReadFile(std::string_view file) {
    const auto location = Locate(file);
    if (!location) return std::nullopt;
    auto bytes = Files::TryRead(*location);
    // A file that exists but can't be read is an error, unlike an absent one.
    if (!bytes) throw ContentError(std::string(file), 0, "cannot be read");
    return bytes;
}

std::optional<std::string> Assets::Locate(std::string_view file) {
    for (auto dir = folders.rbegin(); dir != folders.rend(); ++dir) {
        std::string location = fmt::format("{}/{}", *dir, file);
        std::error_code absent;
        if (fs::is_regular_file(location, absent)) return location;
    }
    return std::nullopt;
}

const std::string& Assets::Dir() {
    return folders.at(0);
}

void Assets::Mount(const std::string& dir) {
    folders.push_back(dir);
    // The new folder may replace assets already loaded or supply ones that were missing. Callers
    // keep the assets they hold.
    caches.clear();
}

void Assets::Open(const std::string& dir) {
    // Empties the list so that `dir` becomes its first folder, the one Dir returns.
    Close();
    Mount(dir.empty() ? ProgramDir() + "/assets" : dir);
}

void Assets::Close() {
    folders.clear();
    caches.clear();
}

std::string ProgramDir() {
    // On Linux this link leads to the running executable, whatever the working directory.
    return fs::read_symlink("/proc/self/exe").parent_path().string();
}

}  // namespace twofold
