/*
 * Writes packed output so that repeated runs touch little: Write skips equal bytes, and the plain
 * folders are mirrored by deleting what has no source and copying what is newer.
 */
#include "pack/PackJob.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace twofold {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPlainFolders[] = {"art", "atlases", "maps", "scenes", "streaming", "styles", "templates"};

}  // namespace

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    return files;
}

void PackJob::Write(const fs::path& file, std::string_view bytes) const {
    const fs::path target = out / file;
    if (std::ifstream old(target, std::ios::binary); old) {
        if (std::string(std::istreambuf_iterator<char>(old), {}) == bytes) return;
    }
    fs::create_directories(target.parent_path());
    std::ofstream stream(target, std::ios::binary);
    // The flush brings out errors that would otherwise stay in the buffer until the destructor,
    // which cannot report them.
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("Cannot write " + target.string());
}

void CopyPlainAssets(const PackJob& job) {
    for (const char* folder : kPlainFolders) {
        const fs::path from = job.Assets() / folder;
        const fs::path to = job.out / folder;
        // Files removed from the source must not linger in the output. The list is complete before
        // the first removal, so no directory is changed while being walked.
        for (const fs::path& file : FilesBelow(to)) {
            if (!fs::exists(from / file)) fs::remove(to / file);
        }
        for (const fs::path& file : FilesBelow(from)) {
            fs::create_directories((to / file).parent_path());
            // An existing target is replaced only if the source has a later modification time.
            fs::copy_file(from / file, to / file, fs::copy_options::update_existing);
        }
    }
}

}  // namespace twofold
