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
        return LoadFirst(path, &UResources::Load<T>);
    }
    // The same among the built-in resources alone, for one that a download cannot replace after all.
    template <class T>
    static std::shared_ptr<const T> LoadBuiltIn(std::string_view path) {
        return LoadFirst(path, &UResources::LoadBuiltIn<T>);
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

private:
    template <class T>
    static std::shared_ptr<const T> LoadFirst(std::string_view path,
                                              std::shared_ptr<const T> (*load)(std::string_view)) {
        for (const LanguageEnum language : {Localization::Language(), LanguageEnum::en}) {
            if (auto resource = load(Localization::LanguagePath(language).append(path))) return resource;
        }
        return load(path);
    }
};

}  // namespace twofold
