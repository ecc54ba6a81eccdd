#include "client/core/SavedJson.h"

#include "foundation/data/PlayerPrefsAES.h"

namespace twofold {
namespace {

template <class Document>
std::optional<Document> ReadSaved(const std::string& key) {
    const std::string text = PlayerPrefsAES::GetString(key, "");
    if (text.empty()) return std::nullopt;
    std::string problem = "it holds another kind of value";
    try {
        if (std::optional<Document> document = Document::Parse(text)) return document;
    } catch (const JsonException& error) {
        problem = error.what();
    }
    throw JsonException("The saved value \"" + key + "\" cannot be read: " + problem);
}

}  // namespace

std::optional<JObject> ReadSavedObject(const std::string& key) {
    return ReadSaved<JObject>(key);
}

std::optional<JArray> ReadSavedArray(const std::string& key) {
    return ReadSaved<JArray>(key);
}

}  // namespace twofold
