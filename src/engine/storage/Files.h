#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace twofold {

// A file or the preference store could not be used. The message names the path and is fit to show.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whole files by path. What changes the disk throws StorageError when it fails.
namespace Files {

// Waiting for the disk can cost a frame. A file that is only handed to the system outlives the process, but may not
// outlive a power cut.
enum class Flush { ToDisk, ToSystem };

bool Exists(const std::string& path);
// Throws when the file cannot be read.
std::string Read(const std::string& path);
std::optional<std::string> TryRead(const std::string& path);
// Creates missing folders. The file is replaced in one step, so a crash leaves either the old or the new one.
void Write(const std::string& path, std::string_view bytes, Flush flush = Flush::ToDisk);
// A file that is not there counts as removed.
void Remove(const std::string& path);
void Move(const std::string& from, const std::string& to);
void CreateFolder(const std::string& path);
// The sorted names of the files directly in a folder; none when there is no such folder.
std::vector<std::string> List(const std::string& folder);

}  // namespace Files
}  // namespace twofold
