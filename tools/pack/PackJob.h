#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace twofold {

// What one run of the packer reads and where it writes.
struct PackJob {
    // The root of the source tree, which holds assets/ and config/.
    std::filesystem::path source;
    std::filesystem::path keys;
    std::filesystem::path out;

    std::filesystem::path Assets() const { return source / "assets"; }
    // Writes a file below `out`, unless it already holds these bytes.
    void Write(const std::filesystem::path& file, std::string_view bytes) const;
};

// Relative to `folder`; none when it does not exist.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder);

// Mirrors the folders of assets/ that ship as they are written.
void CopyPlainAssets(const PackJob& job);

}  // namespace twofold
