#include "foundation/resources/LResources.h"

namespace twofold {

WebRequestPtr LResources::LoadStreamingAsset(std::string_view path) {
    WebRequestPtr request = UResources::LoadStreamingAsset(Localization::ConvertAssetPath(path));
    return request->Error().empty() ? request : UResources::LoadStreamingAsset(path);
}

void LResources::LoadStreamingAssetAsync(std::string_view path, UResources::OnRequestDone onDone) {
    UResources::LoadStreamingAssetAsync(Localization::ConvertAssetPath(path),
                                        [plain = std::string(path), onDone](WebRequestPtr request) {
                                            if (!request->Error().empty())
                                                return UResources::LoadStreamingAssetAsync(plain, onDone);
                                            if (onDone) onDone(request);
                                        });
}

}  // namespace twofold
