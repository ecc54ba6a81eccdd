#pragma once

#include "tutorials/guides/ScriptedGuide.h"

// The six guides that lead a new player through the first minutes, in their order. The board starts the first that has
// not ended, and each starts the next.

namespace twofold {

// Recruiting, merging and automatic merging.
class ComposeGuide : public ScriptedGuide {
public:
    using ScriptedGuide::ScriptedGuide;

private:
    Routine Script(int step) override;
    BaseGuide* Next(const GuideModule& guides) const override;
};

// Getting more gold.
class CoinGuide : public ScriptedGuide {
public:
    using ScriptedGuide::ScriptedGuide;

private:
    Routine Script(int step) override;
    BaseGuide* Next(const GuideModule& guides) const override;
};

// The first boss and its loot.
class FightBOSSGuide : public ScriptedGuide {
public:
    using ScriptedGuide::ScriptedGuide;

private:
    Routine Script(int step) override;
    BaseGuide* Next(const GuideModule& guides) const override;
    BaseGuide* NextAfterOtherStep(const GuideModule& guides) const override;
};

// Putting that loot on.
class EquipGuide : public ScriptedGuide {
public:
    using ScriptedGuide::ScriptedGuide;

private:
    Routine Script(int step) override;
    BaseGuide* Next(const GuideModule& guides) const override;
};

// Upgrading a skill.
class SkillsGuide : public ScriptedGuide {
public:
    using ScriptedGuide::ScriptedGuide;

private:
    Routine Script(int step) override;
    BaseGuide* Next(const GuideModule& guides) const override;
};

// Claiming the rewards of tasks, and the farewell.
class TaskGuide : public ScriptedGuide {
public:
    using ScriptedGuide::ScriptedGuide;

private:
    Routine Script(int step) override;
};

}  // namespace twofold
