#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentError.h"

namespace twofold {

// Where the files of one type of asset lie: <folder>/<path><extension>.
struct AssetKind {
    std::string_view folder;
    std::string_view extension;

    std::string FileOf(std::string_view path) const;
};

struct AssetFile {
    // As asked for, such as "Menus/Title".
    std::string path;
    // For messages, such as "templates/Menus/Title.xml".
    std::string file;
    std::string bytes;
};

// The built-in assets, read on first use and kept. A type of asset `T` has
//     static constexpr AssetKind kKind;
//     static std::shared_ptr<const T> Parse(const AssetFile&);   // throws ContentError
// and may have, to read no more of a file on disk than it needs (music, which plays as it is read),
//     static std::shared_ptr<const T> Open(const AssetFile&, const std::string& location);   // no bytes given
class Assets {
public:
    // Null when there is no such file; throws `ContentError` when it is faulty.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        const Parser parse = [](const AssetFile& file) -> std::shared_ptr<const void> { return T::Parse(file); };
        Opener open = nullptr;
        if constexpr (requires(const AssetFile& file, const std::string& location) { T::Open(file, location); }) {
            open = [](const AssetFile& file, const std::string& location) -> std::shared_ptr<const void> {
                return T::Open(file, location);
            };
        }
        return std::static_pointer_cast<const T>(Load(T::kKind, path, parse, open));
    }
    // Throws `ContentError` also when there is no such file.
    template <class T>
    static std::shared_ptr<const T> Require(std::string_view path) {
        auto asset = Load<T>(path);
        if (!asset) ThrowMissing(T::kKind.FileOf(path));
        return asset;
    }
    template <class T>
    static bool Exists(std::string_view path) {
        return Locate(T::kKind.FileOf(path)).has_value();
    }
    // The paths of all assets of a kind, or of those in its folder `below` and deeper, sorted.
    static std::vector<std::string> List(const AssetKind& kind, std::string_view below = {});

    // The bytes of a file below the assets folder, such as "maps/Meadow.tsx".
    static std::optional<std::string> ReadFile(std::string_view file);
    // Where that file is on disk.
    static std::optional<std::string> Locate(std::string_view file);
    static const std::string& Dir();

    // Looks in `dir` before the folders known so far.
    static void Mount(const std::string& dir);
    // An empty `dir` is the folder "assets" beside the program.
    static void Open(const std::string& dir);
    static void Close();

private:
    using Parser = std::shared_ptr<const void> (*)(const AssetFile&);
    using Opener = std::shared_ptr<const void> (*)(const AssetFile&, const std::string&);

    static std::shared_ptr<const void> Load(const AssetKind& kind, std::string_view path, Parser parse, Opener open);
    [[noreturn]] static void ThrowMissing(const std::string& file);
};

// The folder that holds the running program.
std::string ProgramDir();

}  // namespace twofold
