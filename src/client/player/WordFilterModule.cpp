/*
 * Finds listed words in a text by comparing upper-cased code points, not bytes. Ready loads the
 * list in the background and SetWords splits it into entries, which Filter reads on each call.
 * Filter marks matches in an upper-cased copy and builds the result from the original letters, so
 * both must keep the same length and positions.
 */
#include "client/player/WordFilterModule.h"

#include <locale.h>
#include <wctype.h>

#include <optional>
#include <stdexcept>

#include "engine/assets/TextAsset.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "foundation/resources/UResources.h"

namespace twofold {
namespace {

// Marks a covered character. It is no code point, so no word matches it and every search comes to an end.
constexpr char32_t kCovered = 0xFFFFFFFF;

// Positions of the first and last matched letters, both inclusive.
struct Stretch {
    std::size_t first;
    std::size_t last;
};

// Knows the letters of every script, whatever the locale of the process.
locale_t UnicodeLocale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return locale;
}

char32_t ToUpper(char32_t letter) {
    // newlocale gives null where the system lacks that locale; the process's own locale then
    // decides.
    return UnicodeLocale() ? towupper_l(letter, UnicodeLocale()) : towupper(letter);
}

bool IsSpace(char32_t letter) {
    return UnicodeLocale() ? iswspace_l(letter, UnicodeLocale()) : iswspace(letter);
}

std::u32string Decode(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) letters += TakeCodePoint(text);
    return letters;
}

std::u32string Trim(std::u32string letters) {
    while (!letters.empty() && IsSpace(letters.back())) letters.pop_back();
    while (!letters.empty() && IsSpace(letters.front())) letters.erase(0, 1);
    return letters;
}

std::u32string ToUpper(std::u32string letters) {
    for (char32_t& letter : letters) letter = ToUpper(letter);
    return letters;
}

// Follows the word from the first place where its first letter stands.
std::optional<Stretch> FindWord(const std::u32string& content, const std::u32string& word, int maxGap) {
    // An empty word, such as a blank line in the list, matches nothing; front() must not be called
    // on it.
    const std::size_t first = word.empty() ? content.npos : content.find(word.front());
    if (first == content.npos) return std::nullopt;
    std::size_t last = first;
    for (const char32_t letter : std::u32string_view(word).substr(1)) {
        const std::size_t next = content.find(letter, last + 1);
        // Counts the characters between two matched letters: for AB in AXB, 2 - 0 - 1 = 1, which
        // passes with a maxGap of 1 and gives the stretch 0 to 2.
        if (next == content.npos || static_cast<int>(next - last - 1) > maxGap) return std::nullopt;
        last = next;
    }
    return Stretch{first, last};
}

}  // namespace

void WordFilterModule::Ready() {
    UResources::LoadAsync<TextAsset>("WordFilter", [self = Ref<WordFilterModule>(this)](const auto& list) {
        // The answer may come after the module is gone, or without an asset.
        if (self && list) self->SetWords(list->text);
    });
}

void WordFilterModule::SetWords(std::string_view list) {
    // Starts with one empty entry so that back() is valid for the first byte.
    filterWords_.assign(1, "");
    for (const char byte : list) {
        if (byte == '\n') {
            filterWords_.emplace_back();
        } else if (byte != '\r') {
            filterWords_.back() += byte;
        }
    }
}

bool WordFilterModule::Filter(std::string_view content, std::string& result, int filterDeep, bool checkOnly, bool bTrim,
                              const std::string& replaceStr) const {
    if (replaceStr.empty()) throw std::invalid_argument("The word filter needs a text to cover words with");
    const std::u32string letters = bTrim ? Trim(Decode(content)) : Decode(content);

    std::u32string searched = ToUpper(letters);
    bool found = false;
    for (const std::string& entry : filterWords_) {
        // The covering text is taken out of the entry first: with "*", the entry "a*b" is searched
        // as AB.
        const std::u32string word = ToUpper(Decode(ReplaceAll(entry, replaceStr, "")));
        while (const std::optional<Stretch> match = FindWord(searched, word, filterDeep)) {
            const std::size_t length = match->last - match->first + 1;
            searched.replace(match->first, length, length, kCovered);
            found = true;
        }
    }

    std::string text;
    for (std::size_t at = 0; at < letters.size(); ++at) {
        if (searched[at] == kCovered && !checkOnly) {
            // Written once for each covered character, gaps included: "xaybz" with the word "ab",
            // a depth of 1 and "*" becomes "x***z".
            text += replaceStr;
        } else {
            AppendUtf8(text, letters[at]);
        }
    }
    // Written last, so result may be the very string that content views.
    result = std::move(text);
    return found;
}

}  // namespace twofold
