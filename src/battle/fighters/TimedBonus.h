#pragma once

#include <type_traits>
#include <vector>

#include "client/core/Saturate.h"

namespace twofold {

// The passing changes that skills have made to one stat of one fighter. The fighter keeps them, so
// each runs out by itself whatever becomes of the skill object, and survives a re-apply.
template <class Amount>
class TimedBonus {
public:
    void Add(Amount amount, float seconds) { entries_.push_back({amount, seconds}); }
    void Clear() { entries_.clear(); }

    Amount AddedTo(Amount stat) const {
        double total = stat;
        for (const Entry& entry : entries_) total += entry.amount;
        if constexpr (std::is_integral_v<Amount>) return TruncateToInt(total);
        return static_cast<Amount>(total);
    }

    // True when a change ran out in this step.
    bool Advance(float seconds) {
        if (entries_.empty()) return false;
        for (Entry& entry : entries_) entry.secondsLeft -= seconds;
        return std::erase_if(entries_, [](const Entry& entry) { return entry.secondsLeft <= 0; }) > 0;
    }

private:
    struct Entry {
        Amount amount;
        float secondsLeft;
    };

    std::vector<Entry> entries_;
};

}  // namespace twofold
