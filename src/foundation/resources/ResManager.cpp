#include "foundation/resources/ResManager.h"

#include "engine/assets/Bundle.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Files.h"

namespace twofold {
namespace {

constexpr AssetKind kSceneKind{"scenes", ".xml"};

bool HasDataDir() {
    return Engine::Ins() && !Engine::Ins()->DataDir().empty();
}

void LogGivingWay(const std::exception& error) {
    Log::Error("[ResManager] The download cannot be used, so the built-in resource stands in: {}", error.what());
}

// Hands use() the asset of that kind and name in a downloaded bundle, named as the download in what it throws. False,
// after a log line that names the download, when the file cannot be read, is not a bundle, lacks the asset, or use()
// throws ContentError for what the asset holds.
template <class Use>
bool UseBundledAsset(const std::string& file, const std::string& download, const AssetKind& kind, std::string_view name,
                     Use use) {
    try {
        std::optional<AssetFile> asset = Bundle::Open(Files::Read(file), download).Find(kind, name);
        if (!asset) throw ContentError(download, 0, fmt::format("holds no {}{}", name, kind.extension));
        asset->file = download;
        use(*asset);
        return true;
    } catch (const ContentError& error) {
        LogGivingWay(error);
    } catch (const StorageError& error) {
        LogGivingWay(error);
    }
    return false;
}

// The queue leaves the map first, so a callback may ask for the same thing again.
template <class Queues, class Result>
void Answer(Queues& queues, const typename Queues::key_type& key, const Result& result) {
    const auto queue = queues.extract(key);
    for (const auto& onDone : queue.mapped()) {
        if (onDone) Guarded([&] { onDone(result); });
    }
}

}  // namespace

std::string ResManager::FullDownloadDir() {
    if (!HasDataDir()) throw StorageError("There is no data folder to hold downloads");
    return Engine::Ins()->DataDir() + std::string(DOWNLOAD_DIR_NAME);
}

std::string ResManager::PatchName(std::string_view path) {
    return ReplaceAll(std::string(path), "/", DIR_SPLIT);
}

std::string ResManager::DownloadName(std::string_view patchName) {
    return std::string(DOWNLOAD_DIR_NAME.substr(1)).append(patchName);
}

bool ResManager::IsDownload(std::string_view file) {
    return file.starts_with(DOWNLOAD_DIR_NAME.substr(1));
}

void ResManager::OnCreate() {
    Scenes::Loaded().Connect(this, &ResManager::OnSceneLoaded);
    ReadDownloadDir();
}

void ResManager::OnDestroy() {
    EmptyCaches();
}
void ResManager::OnSceneLoaded() {
    StartRoutine(EmptyCachesNextFrame());
}

Routine ResManager::EmptyCachesNextFrame() {
    co_await NextFrame();
    EmptyCaches();
}

void ResManager::EmptyCaches() {
    for (const auto& [name, path] : cachedSceneBundles_) {
        Scenes::Offer(name, nullptr);
        Scenes::Offer(path, nullptr);
    }
    cachedSceneBundles_.clear();
    cachedObjects_.clear();
}

void ResManager::ReadDownloadDir() {
    EmptyCaches();
    downloadedFiles_.clear();
    if (!HasDataDir()) return;
    const std::string folder = FullDownloadDir();
    Files::CreateFolder(folder);
    for (const std::string& name : Files::List(folder)) downloadedFiles_[name] = folder + name;
}

std::optional<std::string> ResManager::ReqFile(std::string_view name) const {
    const auto found = downloadedFiles_.find(name);
    if (found == downloadedFiles_.end()) return std::nullopt;
    return found->second;
}

ResManager::Resource ResManager::Load(std::string_view path, const ResourceType& type) {
    const auto file = ReqFile(PatchName(path));
    if (!file) return type.loadBuiltIn(path);

    const ResourceKey key(path, &type);
    if (const auto cached = cachedObjects_.find(key); cached != cachedObjects_.end()) return cached->second;
    Resource resource;
    const auto parse = [&](const AssetFile& asset) { resource = type.parse(asset); };
    if (!UseBundledAsset(*file, DownloadName(PatchName(path)), type.kind, path.substr(path.rfind('/') + 1), parse)) {
        resource = type.loadBuiltIn(path);
    }
    // Also what stands in, so that a damaged download is read and logged once until the next scene load.
    if (resource) cachedObjects_[key] = resource;
    return resource;
}

void ResManager::LoadAsync(std::string_view path, const ResourceType& type, std::function<void(Resource)> onDone) {
    const ResourceKey key(path, &type);
    if (const auto cached = cachedObjects_.find(key); cached != cachedObjects_.end()) {
        if (onDone) onDone(cached->second);
        return;
    }
    auto& queue = asyncLoadingQueue_[key];
    queue.push_back(std::move(onDone));
    if (queue.size() == 1) StartRoutine(FinishLoad(key));
}

Routine ResManager::FinishLoad(ResourceKey key) {
    co_await NextFrame();
    Resource resource;
    Guarded([&] { resource = Load(key.first, *key.second); });
    Answer(asyncLoadingQueue_, key, resource);
}

bool ResManager::ReqScene(const std::string& name) {
    if (const auto file = ReqFile(name); file && !cachedSceneBundles_.contains(name)) {
        UseBundledAsset(*file, DownloadName(name), kSceneKind, name, [&](const AssetFile& asset) {
            const TemplatePtr scene = Template::Parse(asset);
            scene->InstantiateInactive()->Destroy();
            Scenes::Offer(name, scene);
            Scenes::Offer(asset.path, scene);
            cachedSceneBundles_[name] = asset.path;
        });
    }
    return Scenes::CanLoad(name);
}

void ResManager::ReqSceneAsync(const std::string& name, std::function<void(bool)> onDone) {
    if (cachedSceneBundles_.contains(name) || !ReqFile(name)) {
        if (onDone) onDone(Scenes::CanLoad(name));
        return;
    }
    auto& queue = asyncLoadingSceneQueue_[name];
    queue.push_back(std::move(onDone));
    if (queue.size() == 1) StartRoutine(FinishSceneLoad(name));
}

Routine ResManager::FinishSceneLoad(std::string name) {
    co_await NextFrame();
    Answer(asyncLoadingSceneQueue_, name, ReqScene(name));
}

}  // namespace twofold
