/*
 * Reads and writes named files as one run of bytes and finds them by kind and name. Opening cuts
 * lines and contents off the front of one view until nothing is left, and copies each piece, so
 * the bundle does not depend on the bytes it was read from.
 */
#include "engine/assets/Bundle.h"

#include <fmt/format.h>

#include <charconv>

namespace twofold {
namespace {

constexpr std::string_view kFirstLine = "TWOFOLD BUNDLE 1";

// Empty when the bytes end before the line does.
std::string_view TakeLine(std::string_view& bytes) {
    const size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return {};
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    return line;
}

}  // namespace

Bundle Bundle::Open(std::string_view bytes, const std::string& origin) {
    if (TakeLine(bytes) != kFirstLine) throw ContentError(origin, 0, "not an asset bundle");
    Bundle bundle;
    while (!bytes.empty()) {
        const std::string_view file = TakeLine(bytes);
        const std::string_view digits = TakeLine(bytes);
        size_t size = 0;
        // In "a.xml\n5\nhello" the next name would follow the "o" directly, with no newline
        // between. The size is checked before the cut, because substr would quietly return fewer
        // bytes.
        if (std::from_chars(digits.begin(), digits.end(), size).ec != std::errc() || size > bytes.size()) {
            throw ContentError(origin, 0, "the asset bundle is cut short");
        }
        bundle.Add(std::string(file), std::string(bytes.substr(0, size)));
        bytes.remove_prefix(size);
    }
    return bundle;
}

std::string Bundle::ToBytes() const {
    std::string bytes = fmt::format("{}\n", kFirstLine);
    for (const Entry& entry : entries_) bytes += fmt::format("{}\n{}\n{}", entry.file, entry.bytes.size(), entry.bytes);
    return bytes;
}

std::optional<AssetFile> Bundle::Find(const AssetKind& kind, std::string_view name) const {
    const std::string start = fmt::format("{}/", kind.folder);
    const std::string end = fmt::format("/{}{}", name, kind.extension);
    for (const auto& [file, bytes] : entries_) {
        if (!file.starts_with(start) || !file.ends_with(end)) continue;
        // "templates/ui/Title.xml" gives the path "ui/Title" for the name "Title".
        // "templates/Title.xml" matches too, as start and end may share the slash.
        return AssetFile{file.substr(start.size(), file.size() - start.size() - kind.extension.size()), file, bytes};
    }
    return std::nullopt;
}

}  // namespace twofold
