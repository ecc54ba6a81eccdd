#pragma once

#include <string>

#include "engine/core/Object.h"

namespace twofold {

// One tutorial, owned by the GuideModule: its saved checkpoint and end mark, and the state that its script shares with
// the guide overlay.
class BaseGuide : public Object {
public:
    explicit BaseGuide(std::string guideName);

    // Starts the script, unless CantGuide.
    virtual void CheckGuide() = 0;
    virtual bool Enable() const;
    // The player has answered the present tip.
    virtual void OnStepDone();

    bool CantGuide() const;
    bool CheckIsStepDone() const { return IsStepDone; }

    // The script's last checkpoint; 0 before the first.
    int Step() const;
    void SetStep(int step);
    bool IsEnd() const;
    void SetIsEnd(bool isEnd);

    // Also the prefix of its saved keys.
    const std::string GuideName;
    bool IsStepDone = false;
    // The script is running.
    bool IsActive = false;
};

}  // namespace twofold
