#include "foundation/resources/UResources.h"

#include "engine/core/Log.h"
#include "engine/net/Web.h"
#include "engine/storage/Files.h"
#include "foundation/util/Utf16.h"

namespace twofold {
namespace {

// The cache outlives the process, so this hash must never change.
std::string CacheFile(const std::string& dir, const std::string& url) {
    constexpr uint32_t kSeed = 5381;
    constexpr uint32_t kStep = 33;
    constexpr uint32_t kMix = 1566083941;
    uint32_t sums[] = {kSeed, kSeed};
    const std::u16string units = ToUtf16(url);
    for (size_t i = 0; i < units.size(); ++i) sums[i % 2] = (sums[i % 2] * kStep) ^ units[i];
    return dir + std::to_string(static_cast<int32_t>(sums[0] + sums[1] * kMix));
}

WebRequestPtr RequestAsset(const std::string& dir, const std::string& url) {
    const std::string cached = CacheFile(dir, url);
    return Files::Exists(cached) ? Web::GetLocal("file://" + cached) : Web::Get(url, Web::kLargestPicture);
}

Routine HandOverWhenDone(WebRequestPtr request, UResources::OnRequestDone onDone) {
    do {
        co_await NextFrame();
    } while (!request->IsDone());
    if (onDone) onDone(request);
}

}  // namespace

WebRequestPtr UResources::LoadStreamingAsset(std::string_view path) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    const std::string builtIn = "streaming/" + std::string(path);
    auto file = ReqFile(name.substr(0, name.rfind('.')));
    if (!file) file = Assets::Locate(builtIn);
    return Web::GetLocal("file://" + file.value_or(Assets::Dir() + "/" + builtIn));
}

void UResources::LoadStreamingAssetAsync(std::string_view path, OnRequestDone onDone) {
    ResManager::Ins()->StartRoutine(HandOverWhenDone(LoadStreamingAsset(path), std::move(onDone)));
}

WebRequestPtr UResources::LoadAsset(const std::string& dir, const std::string& url) {
    WebRequestPtr request = RequestAsset(dir, url);
    Web::Wait(*request);
    return request;
}

void UResources::LoadAssetAsync(const std::string& dir, const std::string& url, OnRequestDone onDone) {
    ResManager::Ins()->StartRoutine(HandOverWhenDone(RequestAsset(dir, url), std::move(onDone)));
}

bool UResources::SaveAsset(const std::string& dir, const std::string& url, const WebRequest& request) {
    const std::string file = CacheFile(dir, url);
    if (Files::Exists(file)) return true;
    try {
        if (!request.IsDone() || !request.Error().empty()) throw StorageError("A failed download is not cached");
        Files::Write(file, request.Body());
        return true;
    } catch (const StorageError& error) {
        Log::Error("[ResManager] {}", error.what());
        return false;
    }
}

bool UResources::RemoveAsset(const std::string& dir, const std::string& url) {
    try {
        Files::Remove(CacheFile(dir, url));
        return true;
    } catch (const StorageError&) {
        return false;
    }
}

}  // namespace twofold
