/*
 * Checks heroes, their skills, the card prices and the Transfer paths. Where a value grows with a
 * level, its formula is tested at the far end of the range. CheckHeroes has to run first: it makes
 * sure that each profession has a row for every level and one skill list throughout, and
 * CheckAbility relies on both when it looks at the top-level hero only.
 */
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

#include "pack/tables/TableChecks.h"

namespace twofold {
namespace {

constexpr int kSkillsPerProfession = 4;
// The ladder lifts an opponent's skills well above the player's top level of 50, but never to this.
constexpr int kSkillLevelBound = 100;
constexpr int kLevelsPerRank = 10;
constexpr int kTopRank = 4;

constexpr int kBoardCells = 10;
// The first tutorial buys several cards with the 1500 gold that a player starts with.
constexpr int kDearestFirstCard = 300;

constexpr int kPaths = 2;
constexpr int kPathLevels = 10;
constexpr int kExpPerBadge = 10;
// Attribute abilities have ids below this one, skill abilities above.
constexpr int kAbilityBoundary = 10000;
// Equipment and earlier bonuses are assumed to multiply a hero's own attributes by no more than this.
constexpr double kGearHeadroom = 20;

void CheckFighter(const SourceRow& row, const SourceTable& skills) {
    for (const char* column : {"attr_HP", "attr_Attack", "attr_AttackRange", "attr_MoveSpeed"}) {
        row.Require(row.Int(column) >= 1, fmt::format("{} must be at least 1", column));
    }
    for (const int id : row.Ints("SkillID")) skills.Referenced(id, row);
}

void CheckProfession(const SourceTable& heroes, int profession) {
    const SourceRow& first = heroes.At(HeroId(profession, 1));
    // The level-1 row sets the list that the other levels must repeat, order included.
    const std::vector<int> skills = first.Ints("SkillID");
    first.Require(skills.size() >= kSkillsPerProfession,
                  fmt::format("a profession needs {} skills", kSkillsPerProfession));
    for (int level = 1; level <= kTopHeroLevel; ++level) {
        const SourceRow& row = heroes.At(HeroId(profession, level));
        row.Require(row.Int("Lv") == level && row.Int("ProfessionType") == profession && row.Int("Type") == 0,
                    "a hero's ID must be its profession x 1000 + its level");
        row.Require(row.Ints("SkillID") == skills, "a profession has one skill list for all its levels");
    }
}

void CheckHeroes(const SourceTable& heroes, const SourceTable& skills) {
    std::map<int, int> professionOfSkill;
    for (const SourceRow& row : heroes.Rows()) CheckFighter(row, skills);
    for (int profession = 1; profession <= kProfessions; ++profession) CheckProfession(heroes, profession);
    for (const SourceRow& row : heroes.Rows()) {
        const int profession = row.Int("ProfessionType");
        for (const int id : row.Ints("SkillID")) {
            // emplace leaves an existing entry alone and returns it, so the first profession to
            // name a skill owns it. Enemies go through this loop too, so their ProfessionType must
            // match the owner of a skill they share.
            row.Require(professionOfSkill.emplace(id, profession).first->second == profession,
                        fmt::format("skill {} already belongs to another profession", id));
        }
    }
    // front() needs a list that is not empty, which CheckProfession has established above.
    const SourceRow& firstSkill = skills.At(heroes.At(HeroId(1, 1)).Ints("SkillID").front());
    firstSkill.Require(firstSkill.Int("UnlockLevel") == 1,
                       "the skill tutorial needs the Soldier's first skill at level 1");
}

void CheckSkill(const SourceRow& row) {
    for (const char* column : {"AttackParam", "Param1", "Param2", "Param3", "CDTime"}) {
        const std::size_t size = row.Numbers(column).size();
        // In the formulas below the first number is the base, the second is added per skill level
        // and the third per rank.
        row.Require(size == 0 || size == 3, fmt::format("{} must be empty or hold three numbers", column));
    }
    for (const char* column : {"UpLevelCost", "UpRankCost"}) {
        row.Require(row.Ints(column).size() == 3, fmt::format("{} must hold a currency, a price and a step", column));
    }
    if (const std::vector<double> cooldown = row.Numbers("CDTime"); !cooldown.empty()) {
        // Each part is lowest at one end of its range, so level 1 or 100 and rank 0 or 4 are
        // enough to test. For 12, -0.05, -1 this gives 12 - 5 - 4 = 3, which passes; -0.1 per
        // level would give -2.
        const double shortest =
            cooldown[0] + std::min(cooldown[1], cooldown[1] * kSkillLevelBound) + std::min(0.0, cooldown[2] * kTopRank);
        row.Require(shortest > 0, "the cooldown must stay positive at every level");
    }
    if (const int slot = row.Int("ReductionParam"); slot != 0) {
        const std::string column = fmt::format("Param{}", slot);
        // Has comes first, since a slot without such a column has no cell to read. A filled cell
        // holds three numbers by the check above, so the indexes below exist.
        row.Require(row.Has(column) && !row.Cell(column).empty(), "ReductionParam names no parameter of this skill");
        const std::vector<double> percent = row.Numbers(column);
        // At level 100 there are 100 / 10 = 10 ranks: 20, 0.5, 2 gives 20 + 50 + 20 = 90 and
        // passes, while 0.6 per level reaches 100 and fails.
        row.Require(percent[0] + percent[1] * kSkillLevelBound + percent[2] * kSkillLevelBound / kLevelsPerRank < 100,
                    "a reduction must stay under 100 % at every level");
    }
}

void CheckCardPrices(const SourceTable& prices) {
    prices.RequireKeysFrom(1, kTopHeroLevel);
    prices.At(1).Require(prices.At(1).Number("Price") <= kDearestFirstCard,
                         fmt::format("the first card may cost at most {}", kDearestFirstCard));
    // Starting at 1 makes the first price at least 1. Equal prices in a row are allowed.
    double formerPrice = 1;
    for (const SourceRow& row : prices.Rows()) {
        // At MaxHeroLevel 20 a BuyLevel of 12 lags by 8 and just fits, as 8 + 2 = 10; 11 would
        // not.
        const int lag = row.Int("MaxHeroLevel") - row.Int("BuyLevel");
        row.Require(row.Int("BuyLevel") >= 1 && lag >= 0, "BuyLevel must lie between 1 and MaxHeroLevel");
        // The board then holds one card of every level from the best down, and two of the bought one.
        row.Require(lag + 2 <= kBoardCells, "BuyLevel lags so far that the board cannot reach the next level");
        row.Require(row.Number("Price") >= formerPrice, "prices must be positive and never fall");
        formerPrice = row.Number("Price");
    }
}

void CheckAbility(const GameTables& tables, const SourceRow& pathLevel, int id) {
    const SourceRow& topHero = tables["Hero"].At(HeroId(pathLevel.Int("ProfessionType"), kTopHeroLevel));
    pathLevel.Require(id != kAbilityBoundary, fmt::format("{} is neither an attribute nor a skill ability", id));
    if (id < kAbilityBoundary) {
        const SourceRow& bonus = tables["TransferAttr"].Referenced(id, pathLevel);
        for (const std::string attribute : {"HP", "Attack", "Armor"}) {
            // Computed as a double, so the product itself cannot wrap. 50000 HP x 20 x 2000 =
            // 2000000000 still fits an int; 2148 instead of 2000 would not.
            const double product = topHero.Number("attr_" + attribute) * kGearHeadroom * bonus.Number(attribute);
            bonus.Require(product <= std::numeric_limits<int>::max(), attribute + " x this percentage could overflow");
        }
        return;
    }
    const SourceRow& bonus = tables["TransferSkill"].Referenced(id, pathLevel);
    for (const int skill : bonus.Ints("SkillID")) {
        bonus.Require(std::ranges::count(topHero.Ints("SkillID"), skill) > 0,
                      fmt::format("skill {} is not one of this profession's", skill));
    }
}

void CheckTransfers(const GameTables& tables) {
    const SourceTable& transfers = tables["Transfer"];
    std::map<std::tuple<int, int, int>, const SourceRow*> levels;
    std::map<int, int> thresholds;
    for (const SourceRow& row : transfers.Rows()) {
        const int profession = row.Int("ProfessionType");
        const int path = row.Int("ProfessionTransferType");
        const int level = row.Int("Level");
        const int exp = row.Int("Exp");
        row.Require(profession >= 1 && profession <= kProfessions && path >= 1 && path <= kPaths && level >= 1 &&
                        level <= kPathLevels,
                    "there is no such profession, path or level");
        row.Require(levels.emplace(std::tuple(profession, path, level), &row).second, "this path has that level twice");
        row.Require(exp % kExpPerBadge == 0 && (level > 1 || exp == kExpPerBadge),
                    fmt::format("thresholds are multiples of {0} and start at {0}", kExpPerBadge));
        // The first row of a level sets its threshold; emplace hands it back to the later ones for
        // comparison.
        row.Require(thresholds.emplace(level, exp).first->second == exp,
                    "all paths share one threshold for each level");

        // Searches only rows already read, so a path's levels must stand in rising order in the
        // table. Level 0 is never stored.
        const auto former = levels.find({profession, path, level - 1});
        row.Require(level == 1 || (former != levels.end() && former->second->Int("Exp") < exp),
                    "a level must follow the one below it, with a higher threshold");
        for (const char* column : {"SkillAdd1", "SkillAdd2", "SkillAdd3"}) {
            // former is read only above level 1, where the check before has proved that it exists.
            // An id of 101 at level 1 must be followed by 102, then 103.
            row.Require(level == 1 || row.Int(column) - 1 == former->second->Int(column),
                        "the ability ids of a path's levels must be consecutive");
            CheckAbility(tables, row, row.Int(column));
        }
    }
    // Duplicates and keys out of range were refused above, so the count alone shows that nothing
    // is missing: 2 x 10 levels for each profession.
    transfers.Require(levels.size() == kProfessions * kPaths * kPathLevels,
                      fmt::format("every profession needs {} paths of {} levels", kPaths, kPathLevels));
}

}  // namespace

void CheckHeroTables(const GameTables& tables) {
    CheckHeroes(tables["Hero"], tables["Skill"]);
    for (const SourceRow& row : tables["Skill"].Rows()) CheckSkill(row);
    CheckCardPrices(tables["BuyHeroLv"]);
    CheckTransfers(tables);
}

}  // namespace twofold
