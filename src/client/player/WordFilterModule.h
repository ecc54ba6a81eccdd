#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/core/BaseModule.h"

namespace twofold {

// Covers forbidden words in the name that the player types. It finds nothing until its word list has loaded.
class WordFilterModule : public BaseModule {
public:
    void Ready() override;

    // One word a line.
    void SetWords(std::string_view list);

    // Whether `content` holds a forbidden word, with up to `filterDeep` other characters between two of its own.
    // `result` gets the content with each such stretch covered by `replaceStr`, or left alone with `checkOnly`.
    bool Filter(std::string_view content, std::string& result, int filterDeep, bool checkOnly, bool bTrim,
                const std::string& replaceStr) const;

private:
    std::vector<std::string> filterWords_;
};

}  // namespace twofold
