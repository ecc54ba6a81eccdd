#pragma once

#include <functional>
#include <map>

#include "engine/assets/Assets.h"
#include "foundation/resources/AutoManager.h"

namespace twofold {

// Lets the files of the download folder win over the built-in resources. It owns the index of that folder, what has
// been taken out of its bundles, and the loads under way. Callers go through UResources.
class ResManager : public AutoManager<ResManager> {
public:
    using Resource = std::shared_ptr<const void>;

    // One type of asset, with the type itself erased.
    struct ResourceType {
        template <class T>
        static const ResourceType& Of() {
            static constexpr ResourceType type{T::kKind,
                                               [](std::string_view path) -> Resource { return Assets::Load<T>(path); },
                                               [](const AssetFile& file) -> Resource { return Take<T>(file); }};
            return type;
        }

        AssetKind kind;
        Resource (*loadBuiltIn)(std::string_view path);
        // Throws ContentError when the file cannot stand for the built-in resource.
        Resource (*parse)(const AssetFile& file);

    private:
        // What builds nodes must build here already, where the built-in resource can still stand in, rather than
        // fail later on the screen it was to make.
        template <class T>
        static Resource Take(const AssetFile& file) {
            auto resource = T::Parse(file);
            if constexpr (requires { resource->InstantiateInactive(); }) resource->InstantiateInactive()->Destroy();
            return resource;
        }
    };

    static constexpr const char* kNodeName = "ResManager(AUTO)";
    static constexpr std::string_view DOWNLOAD_DIR_NAME = "/Update/";
    // Stands for "/" in the name of a downloaded file.
    static constexpr std::string_view DIR_SPLIT = "_!_";

    // Ends with a slash. Throws StorageError when the engine runs without a data folder.
    static std::string FullDownloadDir();
    // The name under which the download folder holds the patch for a resource path.
    static std::string PatchName(std::string_view path);
    // How messages name a downloaded file, such as "Update/en_!_ScriptText".
    static std::string DownloadName(std::string_view patchName);
    // Whether an asset's file, as messages name it, is a download.
    static bool IsDownload(std::string_view file);

    // Indexes the download folder anew and forgets what was taken from it. Loads under way still get their answer.
    void ReadDownloadDir();
    // The full path of each file by its name.
    const std::map<std::string, std::string, std::less<>>& DownloadedFiles() const { return downloadedFiles_; }
    std::optional<std::string> ReqFile(std::string_view name) const;

    // A download that cannot be used is logged by its name, and the built-in resource stands in for it.
    Resource Load(std::string_view path, const ResourceType& type);
    // Passes over the downloads.
    static Resource LoadBuiltIn(std::string_view path, const ResourceType& type) { return type.loadBuiltIn(path); }
    void LoadAsync(std::string_view path, const ResourceType& type, std::function<void(Resource)> onDone);
    bool ReqScene(const std::string& name);
    void ReqSceneAsync(const std::string& name, std::function<void(bool)> onDone);

private:
    using ResourceKey = std::pair<std::string, const ResourceType*>;

    void OnCreate() override;
    void OnDestroy() override;
    void OnSceneLoaded();

    Routine FinishLoad(ResourceKey key);
    Routine FinishSceneLoad(std::string name);
    Routine EmptyCachesNextFrame();
    void EmptyCaches();

    std::map<std::string, std::string, std::less<>> downloadedFiles_;
    std::map<ResourceKey, Resource> cachedObjects_;
    // The full path of each downloaded scene that is on offer, by its bare name.
    std::map<std::string, std::string> cachedSceneBundles_;
    std::map<ResourceKey, std::vector<std::function<void(Resource)>>> asyncLoadingQueue_;
    std::map<std::string, std::vector<std::function<void(bool)>>> asyncLoadingSceneQueue_;
};

}  // namespace twofold
