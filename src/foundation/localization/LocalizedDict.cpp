#include "foundation/localization/LocalizedDict.h"

#include "engine/assets/ContentError.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "foundation/json/Json.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/resources/LResources.h"

namespace twofold {

LocalizedDict* LocalizedDict::Ins() {
    static LocalizedDict dictionary;
    return &dictionary;
}

void LocalizedDict::Load(std::string_view path) {
    const auto table = LResources::Load<TextAsset>(path);
    if (!table) return Log::Error("没有找到当前语言对应的资源{}", path);
    Engine::Ins()->AtShutdown([] { Ins()->UnLoad(); });
    try {
        for (const JToken& entry : JToken::Parse(table->text).AsObject()) {
            if (!Dict.insert_or_assign(entry.Name(), entry.AsString()).second)
                Log::Error("发现重复的key{0},将替换该key对应的值", entry.Name());
        }
    } catch (const JsonException& error) {
        throw ContentError(table->file, 0, error.what());
    }
}

std::string LocalizedDict::Localized(std::string_view key, std::span<const FormatArg> args) const {
    const auto found = Dict.find(key);
    std::string text = found == Dict.end() ? "" : found->second;
    try {
        if (!args.empty()) text = FormatList(text, args);
    } catch (const FormatException& error) {
        Log::Error("[Localization] The text {} is malformed: {}", key, error.what());
    }
    if (!text.empty()) return LocalizedUtil::RecoverNewLine(std::move(text));

    Log::Error("没有找到相应的本地化字符串:{}", key);
    Log::Missing(key);
    return std::string(key);
}

}  // namespace twofold
