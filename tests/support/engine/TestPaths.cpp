/*
 * Locates the source tree and manages a uniquely named scratch folder whose lifetime is that of
 * its object.
 */
#include "support/engine/TestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace twofold {

namespace fs = std::filesystem;

std::string SourceDir() {
    return TWOFOLD_SOURCE_DIR;
}

// `mkdtemp` overwrites the X's in place, so `path_` then holds the real name.
TempDir::TempDir() : path_((fs::temp_directory_path() / "twofold-XXXXXX").string()) {
    if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot make a temporary folder");
}

TempDir::~TempDir() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& file, const std::string& bytes) const {
    const std::string path = *this / file;
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

}  // namespace twofold
