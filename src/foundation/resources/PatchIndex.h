#pragma once

#include "foundation/json/Json.h"

namespace twofold {

// The "Type" of the update server's answer.
enum class UpdateType { NoUpdate = 0, MainPak = 1, Patch = 2 };

// One file of the download folder, as an index lists it.
struct Patch {
    bool NeedDelete() const { return MD5.empty(); }

    int Version = 0;
    // In the server's own unit; only summed and shown.
    float Size = 0;
    std::string MD5;
};

// Patches by file name, in the order in which they are applied.
using PatchSet = std::vector<std::pair<std::string, Patch>>;

// A patch state: what is installed, or what the server offers. UpdateManager owns one of each.
class PatchIndex {
public:
    static constexpr std::string_view INDEX_FILE_NAME = ".patchIndex";
    static std::string Full_Index_File_Path();

    PatchIndex() = default;
    // Throws JsonException when a patch is not an object.
    PatchIndex(const JObject& json, int versionCode);
    // Nullopt when the file cannot be read, deciphered or understood.
    static std::optional<PatchIndex> ReadFromFile(int versionCode);
    // Throws StorageError.
    void WriteToFile() const;

    // The server's entries that the local state lacks or has in an older version, and all its deletions.
    static PatchSet FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server);
    // False for a name that would leave the download folder or overwrite the index.
    static bool IsPatchName(std::string_view name);

    void UpdatePatch(const std::string& name, const Patch& patch);
    void SetNewPatches(PatchSet patches) { Patches = std::move(patches); }
    // Deletions do not count.
    float TotalPatchSize() const;
    std::string AddressOf(const std::string& name, const Patch& patch) const;

    // The version code of the client that the patches belong to.
    int Version = -1;
    int PatchVersion = 0;
    // {0} stands for a patch's name and {1} for its version.
    std::string PatchBaseURL;
    // The notice for the player.
    std::string PatchInfo;
    PatchSet Patches;
};

// The server's offer of a whole new client.
struct MainPakIndex {
    MainPakIndex(const JObject& json, int versionCode)
        : Version(json["Version"].OptInt(versionCode)), URL(json["URL"].OptString()), Info(json["Info"].OptString()) {}

    int Version;
    std::string URL;
    std::string Info;
};

}  // namespace twofold
