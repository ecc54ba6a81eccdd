/*
 * Checks the assets against each other and against the source code that names them. Templates and
 * scenes are built for their text keys, while names written in code are gathered by searching the
 * source as plain text, so no screen has to be played. Each test collects what is missing and
 * compares it with nothing, so a failure lists the names or characters at fault.
 */
#include <filesystem>
#include <regex>
#include <set>

#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Utf8.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "foundation/json/Json.h"
#include "foundation/localization/TextHelper.h"
#include "support/engine/EngineTest.h"

namespace twofold {
namespace {

using Names = std::set<std::string>;

constexpr const char* kLanguages[] = {"en", "zh", "zht", "es", "vi"};
constexpr const char* kTextTables[] = {"VornText", "ScriptText", "UIPrefabText"};

// What the pattern's first group matches in the files below a folder of the source tree. It is tried only where
// `lead` stands, which spares the regular expression most of the text.
Names Harvest(const std::string& folder, const std::string& lead, const std::string& pattern) {
    const std::regex expression(pattern);
    Names names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceDir() + "/" + folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string text = Files::Read(entry.path());
        // The search resumes one character after the last lead, so several names in one line are
        // all found.
        for (size_t at = text.find(lead); at != text.npos; at = text.find(lead, at + 1)) {
            std::cmatch match;
            // The match has to begin right behind the lead; without match_continuous the
            // expression would run on and pick up unrelated text further down.
            if (std::regex_search(text.c_str() + at + lead.size(), text.c_str() + text.size(), match, expression,
                                  std::regex_constants::match_continuous)) {
                names.insert(match[1]);
            }
        }
    }
    return names;
}

// The path has no extension, as in "en/VornText".
JObject LoadJson(const std::string& path) {
    return JObject::Parse(Assets::Require<TextAsset>(path)->text).value();
}

struct Content : EngineTest {
    // Builds every scene and template, and gives the text keys of their labels. A template that others include may
    // need their parameters and actions, and is built as a part of them.
    Names BuildEverything() {
        const Names included = Harvest("assets", "template=\"", R"(([^"]+))");
        Names keys;
        for (const AssetKind& kind : {Template::kKind, AssetKind{"scenes", ".xml"}}) {
            for (const std::string& path : Assets::List(kind)) {
                if (included.contains(path)) continue;
                const std::string file = kind.FileOf(path);
                Node* instance = Template::Parse({path, file, *Assets::ReadFile(file)})->InstantiateInactive();
                // The keys are copied into the set before the instance that owns the labels is
                // destroyed.
                for (const TextHelper* label : instance->GetComponentsInChildren<TextHelper>()) keys.insert(label->Key);
                instance->Destroy();
            }
        }
        return keys;
    }
};

TEST_F(Content, EveryTemplateBuildsAndEveryKeyHasItsTextInEveryLanguage) {
    Names keys = BuildEverything();
    // The lookahead leaves out names that begin with Load_, so LString::NO_BUY gives NO_BUY.
    keys.merge(Harvest("src", "LString::", R"((?!Load_)(\w+))"));
    // A comma or bracket must follow the closing quote, so a literal that is only the first part
    // of a longer key is not taken for a key. The raw string needs its own delimiter because the
    // pattern contains a bracket followed by a quote.
    keys.merge(Harvest("src", "T(\"", R"re((\w+)"[,)])re"));
    // A known key shows that the harvest worked; an empty set would pass in every language.
    ASSERT_TRUE(keys.contains("NO_BUY"));

    for (const std::string language : kLanguages) {
        // A fresh copy for each language. A key is covered when any one of the tables has it.
        Names lacking = keys;
        for (const char* table : kTextTables) {
            for (const JToken& text : LoadJson(language + "/" + table)) lacking.erase(std::string(text.Name()));
        }
        EXPECT_EQ(lacking, Names{}) << language;
    }
}

TEST_F(Content, EveryPictureLoadsAndEverySoundAndScreenThatIsNamedExists) {
    for (const std::string& path : Assets::List(Sprite::kKind)) Assets::Require<Sprite>(path);
    for (const char* folder : {"src", "assets/templates", "assets/scenes"}) {
        for (const std::string& name : Harvest(folder, "\"Audio/", R"re((\w+)")re")) {
            EXPECT_TRUE(Assets::Exists<AudioClip>("Audio/" + name)) << name;
        }
    }
    // The name must end in a word character before the quote, so a bare folder prefix such as
    // "UI/dialogs/" is skipped.
    for (const std::string& name : Harvest("src", "\"UI/", R"re(([\w/]*\w)")re")) {
        EXPECT_TRUE(Assets::Exists<Template>("UI/" + name)) << name;
    }
}

TEST_F(Content, TheFontHasEveryCharacterOfEveryText) {
    std::string lacking;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceDir() + "/assets/texts")) {
        if (entry.path().extension() != ".csv") continue;
        const std::string text = Files::Read(entry.path());
        for (size_t next = 0; next < text.size();) {
            const size_t at = next;
            // Decoding moves `next` past the character, so the bytes from `at` to `next` are the
            // character as it stands in the file.
            const char32_t character = DecodeUtf8(text, next);
            if (character > ' ' && !Font::Shared().Has(character)) lacking += text.substr(at, next - at);
        }
    }
    EXPECT_EQ(lacking, "");
}

}  // namespace
}  // namespace twofold
