#pragma once

#include "engine/assets/TextAsset.h"
#include "engine/net/WebRequest.h"
#include "foundation/resources/ResManager.h"

namespace twofold {

// Resources by path, where a downloaded patch wins over what is built in. The asynchronous forms answer on the frame
// loop, or at once for a patched resource that is cached.
class UResources {
public:
    template <class T>
    using OnLoaded = std::function<void(std::shared_ptr<const T>)>;
    using OnRequestDone = std::function<void(WebRequestPtr)>;

    // Null when there is no such resource.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(ResManager::Ins()->Load(path, ResManager::ResourceType::Of<T>()));
    }
    // The resource that a download would replace.
    template <class T>
    static std::shared_ptr<const T> LoadBuiltIn(std::string_view path) {
        return std::static_pointer_cast<const T>(ResManager::LoadBuiltIn(path, ResManager::ResourceType::Of<T>()));
    }
    template <class T>
    static void LoadAsync(std::string_view path, OnLoaded<T> onDone) {
        ResManager::Ins()->LoadAsync(path, ResManager::ResourceType::Of<T>(), [onDone](ResManager::Resource resource) {
            if (onDone) onDone(std::static_pointer_cast<const T>(resource));
        });
    }

    // The full path of the downloaded file with exactly this name.
    static std::optional<std::string> ReqFile(std::string_view name) { return ResManager::Ins()->ReqFile(name); }
    // Puts a downloaded scene on offer, if there is one, and tells whether a scene of that name can be loaded.
    static bool ReqScene(const std::string& name) { return ResManager::Ins()->ReqScene(name); }
    static void ReqSceneAsync(const std::string& name, std::function<void(bool)> onDone) {
        ResManager::Ins()->ReqSceneAsync(name, std::move(onDone));
    }

    // A file of the assets' "streaming" folder, as a finished request whose error tells whether it was there.
    static WebRequestPtr LoadStreamingAsset(std::string_view path);
    static void LoadStreamingAssetAsync(std::string_view path, OnRequestDone onDone);

    // A picture from the web, or its copy in the cache folder `dir`, which ends with a slash. LoadAsset blocks.
    static WebRequestPtr LoadAsset(const std::string& dir, const std::string& url);
    static void LoadAssetAsync(const std::string& dir, const std::string& url, OnRequestDone onDone);
    // Keeps a successful download in the cache; a copy that is already there stays.
    static bool SaveAsset(const std::string& dir, const std::string& url, const WebRequest& request);
    static bool RemoveAsset(const std::string& dir, const std::string& url);
};

}  // namespace twofold
