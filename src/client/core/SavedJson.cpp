/*
 * Reads saved values through PlayerPrefsAES and parses them as JSON, turning parse errors into a
 * SaveError that names the key.
 */
#include "client/core/SavedJson.h"

#include "engine/core/Parallel.h"
#include "foundation/data/PlayerPrefsAES.h"

namespace twofold {
namespace {

template <class Document>
std::optional<Document> Parse(const std::string& key, const std::string& text) {
    if (text.empty()) return std::nullopt;
    // Stands when the text parses but not as the wanted kind, such as an array where an object is
    // expected; a JsonException replaces it.
    std::string problem = "it holds another kind of value";
    try {
        if (std::optional<Document> document = Document::Parse(text)) return document;
    } catch (const JsonException& error) {
        problem = error.what();
    }
    throw SaveError("The saved value \"" + key + "\" cannot be read: " + problem);
}

template <class Document>
std::optional<Document> ReadSaved(const std::string& key) {
    return Parse<Document>(key, PlayerPrefsAES::GetString(key, ""));
}

}  // namespace

std::optional<JObject> ReadSavedObject(const std::string& key) {
    return ReadSaved<JObject>(key);
}

std::optional<JArray> ReadSavedArray(const std::string& key) {
    return ReadSaved<JArray>(key);
}

void VisitSavedObjects(const std::vector<std::string>& keys, const std::function<void(size_t, const JObject&)>& visit) {
    // Fetched for all keys before the parallel part, so the workers only read this list, each at
    // its own index.
    const std::vector<std::optional<std::string>> texts = PlayerPrefsAES::FindAll(keys);
    ForEachInParallel(keys.size(), [&](size_t i) {
        if (!texts[i]) return;
        if (const std::optional<JObject> document = Parse<JObject>(keys[i], *texts[i])) {
            // Parse already names the key in its errors; this does the same for what visit throws.
            FromSaved(keys[i], [&] { visit(i, *document); });
        }
    });
}

}  // namespace twofold
