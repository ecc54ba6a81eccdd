#pragma once

#include "tutorials/guides/ScriptedGuide.h"

// The guides that introduce a feature when the player first reaches it.

namespace twofold {

// The lottery; started by its dialog.
class PrizeGuide : public ScriptedGuide {
public:
    using ScriptedGuide::ScriptedGuide;

private:
    Routine Script(int step) override;
    void OnEnded() override;
};

// The dungeon; offered at every map change of the campaign.
class PVEGuide : public ScriptedGuide {
public:
    using ScriptedGuide::ScriptedGuide;

private:
    Routine Script(int step) override;
    bool IsDue() const override;
};

// The ladder; offered at every change of the roster.
class PVPGuide : public ScriptedGuide {
public:
    using ScriptedGuide::ScriptedGuide;

private:
    Routine Script(int step) override;
    bool IsDue() const override;
};

// The ladder's buff; started by the ladder's button after a first defeat.
class PVPLOSEGuide : public ScriptedGuide {
public:
    using ScriptedGuide::ScriptedGuide;

private:
    Routine Script(int step) override;
};

// Shows no tip and ends after one answered step. The game does not create it.
class HeroGradeGuide : public ScriptedGuide {
public:
    using ScriptedGuide::ScriptedGuide;

private:
    Routine Script(int step) override;
};

}  // namespace twofold
