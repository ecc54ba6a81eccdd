#pragma once

#include "foundation/localization/Localization.h"
#include "foundation/resources/UResources.h"

namespace twofold {

// UResources for what may exist once per language: the current language's folder comes before the plain path.
class LResources {
public:
    // The only form that also tries the English folder in between.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        for (const LanguageEnum language : {Localization::Language(), LanguageEnum::en}) {
            if (auto resource = UResources::Load<T>(Localization::LanguagePath(language).append(path))) return resource;
        }
        return UResources::Load<T>(path);
    }

    template <class T>
    static void LoadAsync(std::string_view path, UResources::OnLoaded<T> onDone) {
        UResources::LoadAsync<T>(Localization::ConvertAssetPath(path),
                                 [plain = std::string(path), onDone](auto resource) {
                                     if (!resource) return UResources::LoadAsync<T>(plain, onDone);
                                     if (onDone) onDone(resource);
                                 });
    }

    static WebRequestPtr LoadStreamingAsset(std::string_view path);
    static void LoadStreamingAssetAsync(std::string_view path, UResources::OnRequestDone onDone);
    static std::optional<std::string> ReqFile(std::string_view path) {
        return UResources::ReqFile(Localization::ConvertAssetPath(path));
    }
};

}  // namespace twofold
