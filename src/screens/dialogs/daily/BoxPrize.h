#pragma once

#include <memory>
#include <string>

namespace twofold {

class Sprite;
struct TaskData;

// What an activity box holds.
struct BoxPrize {
    static BoxPrize Of(const TaskData& box);

    std::shared_ptr<const Sprite> Icon() const;
    std::string CountText() const;
    // Without the wallet's toasts: a dialog announces it.
    void Pay() const;

    enum class Kind { Gold, Diamonds, Pots, SkillPoints };
    Kind kind;
    double amount;
};

}  // namespace twofold
