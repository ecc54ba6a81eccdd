#pragma once

#include <string>

namespace twofold {

// The root of the source tree.
std::string SourceDir();

// A fresh folder that is removed with this object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& file) const { return path_ + "/" + file; }
    // Writes a file below the folder, making the folders on its way, and gives its full path.
    std::string Write(const std::string& file, const std::string& bytes) const;

private:
    std::string path_;
};

}  // namespace twofold
