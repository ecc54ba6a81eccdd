/*
 * Reads, replaces and lists whole files, turning system errors into `std::error_code` values that
 * `Check` throws as `StorageError`. Writing goes to a suffixed neighbour first, which is renamed
 * over the target once its bytes are flushed, and listing leaves out names with that suffix.
 * Queries such as `TryRead` report failure through their result instead.
 */
#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace twofold {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// Marks a file still being written. List() hides the ones that a crash leaves behind.
constexpr std::string_view kUnfinishedSuffix = ".~unfinished";
constexpr size_t kChunkSize = 16384;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

void Check(std::error_code error, std::string_view action, const std::string& path) {
    if (error) throw StorageError(fmt::format("Cannot {} {}: {}", action, path, error.message()));
}

std::error_code ReadInto(std::string& bytes, const std::string& path) {
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) return LastError();
    std::error_code unknown;
    // The size merely reserves room; the loop below reads to the end whatever it says.
    if (const auto size = fs::file_size(path, unknown); !unknown) bytes.reserve(size);
    char chunk[kChunkSize];
    while (const size_t count = std::fread(chunk, 1, kChunkSize, file.get())) bytes.append(chunk, count);
    // `fread` gives 0 both at the end and on an error, so `ferror` has to tell them apart.
    return std::ferror(file.get()) ? LastError() : std::error_code();
}

std::error_code WriteThrough(const std::string& path, std::string_view bytes, Files::Flush flush) {
    const File file(std::fopen(path.c_str(), "wbe"), std::fclose);
    // One item of the full size makes a partial write count as failure. Empty input skips
    // `fwrite`, which would return 0 for it.
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 &&
                         (flush == Files::Flush::ToSystem || fdatasync(fileno(file.get())) == 0);
    return written ? std::error_code() : LastError();
}

}  // namespace

bool Files::Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::string Files::Read(const std::string& path) {
    std::string bytes;
    Check(ReadInto(bytes, path), "read", path);
    return bytes;
}

// An empty file gives an empty string, while a failure gives `nullopt` and discards what was read
// so far.
std::optional<std::string> Files::TryRead(const std::string& path) {
    std::string bytes;
    if (ReadInto(bytes, path)) return std::nullopt;
    return bytes;
}

void Files::Write(const std::string& path, std::string_view bytes, Flush flush) {
    // A bare name such as "a.txt" has no parent path, so there is no folder to create.
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) CreateFolder(folder);
    // Lies in the target's own folder, since a rename cannot cross file systems.
    const std::string unfinished = path + std::string(kUnfinishedSuffix);
    std::error_code error = WriteThrough(unfinished, bytes, flush);
    if (!error) fs::rename(unfinished, path, error);
    // `error` already holds the cause, so this removal cannot alter what is reported.
    if (error) std::remove(unfinished.c_str());
    Check(error, "write", path);
}

void Files::Remove(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    Check(error, "remove", path);
}

// On POSIX an existing file at `to` is replaced.
void Files::Move(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    Check(error, "move", from);
}

void Files::CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    Check(error, "create the folder", path);
}

std::vector<std::string> Files::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        std::string name = entry.path().filename();
        if (entry.is_regular_file(error) && !name.ends_with(kUnfinishedSuffix)) names.push_back(std::move(name));
    }
    // Directory iteration has no specified order.
    std::ranges::sort(names);
    return names;
}

}  // namespace twofold
