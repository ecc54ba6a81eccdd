/*
 * Fills one shared dictionary from JSON tables and looks up texts in it. Load reads a table,
 * completing a downloaded one from its built-in counterpart, and needs an Engine to register the
 * unloading with. Localized fills in the arguments and falls back on the key itself, so a missing
 * text shows up as its key.
 */
#include "foundation/localization/LocalizedDict.h"

#include <set>

#include "engine/assets/ContentError.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "foundation/json/Json.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/resources/LResources.h"

namespace twofold {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// Throws ContentError, naming the table's file, when it is not an object of texts.
Texts ReadTexts(const TextAsset& table) {
    try {
        Texts texts;
        for (const JToken& entry : JToken::Parse(table.text).AsObject())
            texts.emplace_back(entry.Name(), entry.AsString());
        return texts;
    } catch (const JsonException& error) {
        throw ContentError(table.file, 0, error.what());
    }
}

// A downloaded table over the built-in one that it replaces: the built-in texts stand in for those that the download
// lacks, and for all of them when it cannot be read, so that no screen goes without its words.
Texts ReadDownloadedTexts(const TextAsset& download, std::string_view path) {
    const auto builtIn = LResources::LoadBuiltIn<TextAsset>(path);
    // Read outside the try block, so a broken built-in table throws through to the caller of Load,
    // while a broken download is only logged.
    Texts texts = builtIn ? ReadTexts(*builtIn) : Texts();
    Texts downloaded;
    try {
        downloaded = ReadTexts(download);
    } catch (const ContentError& error) {
        Log::Error("[Localization] The download cannot be used, so the built-in texts stand in: {}", error.what());
        return texts;
    }
    // The keys are views into downloaded, so they may be used only until its strings are moved out
    // below.
    std::set<std::string_view> keys;
    for (const auto& text : downloaded) keys.insert(text.first);
    // Only the texts that the download lacks stay, so Load does not report the replaced ones as
    // repeated keys.
    std::erase_if(texts, [&](const auto& text) { return keys.contains(text.first); });
    if (!texts.empty()) {
        Log::Error("[Localization] {} lacks {} texts, so the built-in ones stand in", download.file, texts.size());
    }
    texts.insert(texts.end(), std::make_move_iterator(downloaded.begin()), std::make_move_iterator(downloaded.end()));
    return texts;
}

}  // namespace

LocalizedDict* LocalizedDict::Ins() {
    static LocalizedDict dictionary;
    return &dictionary;
}

void LocalizedDict::Load(std::string_view path) {
    const auto table = LResources::Load<TextAsset>(path);
    if (!table) return Log::Error("没有找到当前语言对应的资源{}", path);
    Engine::Ins()->AtShutdown([] { Ins()->UnLoad(); });
    for (auto& [key, text] :
         ResManager::IsDownload(table->file) ? ReadDownloadedTexts(*table, path) : ReadTexts(*table)) {
        if (!Dict.insert_or_assign(key, std::move(text)).second)
            Log::Error("发现重复的key{0},将替换该key对应的值", key);
    }
}

std::string LocalizedDict::Localized(std::string_view key, std::span<const FormatArg> args) const {
    const auto found = Dict.find(key);
    std::string text = found == Dict.end() ? "" : found->second;
    try {
        // Without arguments the text is not parsed, so its braces stay as written. When FormatList
        // throws, text still holds the unfilled version, which is then returned.
        if (!args.empty()) text = FormatList(text, args);
    } catch (const FormatException& error) {
        Log::Error("[Localization] The text {} is malformed: {}", key, error.what());
    }
    // An empty text in the table counts as missing too.
    if (!text.empty()) return LocalizedUtil::RecoverNewLine(std::move(text));

    Log::Error("没有找到相应的本地化字符串:{}", key);
    Log::Missing(key);
    return std::string(key);
}

}  // namespace twofold
