/*
 * Compares the rows of the Skill table with the templates that their Prefab cells name, and stops
 * at the first disagreement. For a row, CheckSkillTemplates reads the template's root and finds
 * the SkillBase among its children; the argument, effect and reach checks then work from these two
 * elements. Faults are reported at the template's element or attribute, or at the table's row.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/assets/Element.h"
#include "engine/core/Strings.h"
#include "pack/tables/TableChecks.h"

namespace twofold {
namespace {

// What the components assume when the template does not say.
constexpr float kDefaultSpeed = 2;
constexpr float kDefaultLifetime = 1;

constexpr std::array kHomingShots = {"SkillConditionSlot", "SkillConditionSlotNormalAttack"};
constexpr std::array kStraightShots = {"SkillConditionMove", "SkillConditionMoveAround"};
// These run on the skill object, so they end with it.
constexpr std::array kLastingEffects = {"SkillAffectDamageTime", "SkillAffectDamageTimes", "SkillAffectMaxHPDamage",
                                        "SkillAddHPByMaxHP", "SkillAddHPByTransferSkill"};

// Looks at direct children only and returns the first match in the template's order, whatever the
// order of the tags. The pointer leads into `skill`, which must outlive it.
template <class Tags>
const Element* FindPart(const Element& skill, const Tags& tags) {
    const auto part = std::ranges::find_if(
        skill.children, [&](const Element& child) { return std::ranges::find(tags, child.tag) != tags.end(); });
    return part == skill.children.end() ? nullptr : &*part;
}

// A missing attribute gives the default, but one that is present must hold exactly one number;
// anything else fails instead of falling back.
float NumberOr(const Element& part, std::string_view name, float def) {
    const Attribute* attribute = part.Find(name);
    if (!attribute) return def;
    const auto numbers = ParseNumbers(attribute->value);
    if (!numbers || numbers->size() != 1) attribute->where.Fail(attribute->name + " must be a number");
    return numbers->front();
}

// The position in ArgTypes picks the column, and "Attack" and "None" take up a position too:
// "Attack|None|X" needs AttackParam and Param2, while Param1 is not looked at.
void CheckArguments(const Element& base, const SourceRow& row) {
    const Attribute* argTypes = base.Find("ArgTypes");
    if (!argTypes) return;
    int slot = 0;
    for (const std::string_view type : Split(argTypes->value, '|')) {
        const std::string column = type == "Attack" ? "AttackParam" : fmt::format("Param{}", slot);
        // Asked before the cell is read, because Cell throws a plain std::out_of_range for an
        // unknown column.
        if (type != "None" && !row.Has(column)) {
            argTypes->where.Fail(fmt::format("{} does not work in argument slot {}", type, slot));
        }
        row.Require(type == "None" || !row.Cell(column).empty(),
                    column + " is empty, but the skill's template uses it");
        ++slot;
    }
}

void CheckEffects(const Element& skill) {
    for (const Element& part : skill.children) {
        // The default of 1 lets parts without these attributes pass.
        for (const std::string interval : {"Interval", "AffectTime"}) {
            if (NumberOr(part, interval, 1) <= 0) part.where.Fail(interval + " must be positive");
        }
        const Attribute* isAdd = part.Find("IsAdd");
        if (part.tag == "SkillAffectAddAttackRate" && (!isAdd || isAdd->value != "false")) {
            part.where.Fail("haste needs IsAdd=\"false\", or it slows its caster down");
        }
    }
    if (const Element* lasting = FindPart(skill, kLastingEffects); lasting && FindPart(skill, kHomingShots)) {
        lasting->where.Fail("a homing shot ends as it hits, so it cannot carry an effect that takes time");
    }
}

// The reach is speed times lifetime, so with both defaults it is 2 * 1 = 2 cells. A fighter that
// lists this skill needs a range below that: 1.5 passes, 2 fails. Skills without a shot are not
// limited.
void CheckReach(const Element& skill, const Element& base, int id, const SourceTable& fighters) {
    const Element* shot = FindPart(skill, kHomingShots);
    if (!shot) shot = FindPart(skill, kStraightShots);
    if (!shot) return;
    const float reach = NumberOr(*shot, "speed", kDefaultSpeed) * NumberOr(base, "AutoDespawnTime", kDefaultLifetime);
    for (const SourceRow& fighter : fighters.Rows()) {
        fighter.Require(
            std::ranges::count(fighter.Ints("SkillID"), id) == 0 || fighter.Number("attr_AttackRange") < reach,
            fmt::format("the shot of skill {} flies only {} cells", id, reach));
    }
}

}  // namespace

void CheckSkillTemplates(const GameTables& tables, const TemplateReader& read) {
    for (const SourceRow& row : tables["Skill"].Rows()) {
        const Element skill = read(row.Cell("Prefab"));
        const Element* base = FindPart(skill, std::array{"SkillBase"});
        if (!base) skill.where.Fail("a skill's root needs a SkillBase");
        CheckArguments(*base, row);
        CheckEffects(skill);
        CheckReach(skill, *base, row.Int("ID"), tables["Hero"]);
    }
}

}  // namespace twofold
