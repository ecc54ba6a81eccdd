/*
 * Measures how often skill names are hidden by other graphics in a crowded fight and holds that
 * share below 28 % in each language. CollectGraphics lists the graphics in drawing order;
 * CountCoveredNames takes those drawn after a ribbon, Placed turns them into rectangles and
 * CoveredShare samples the letters against these. The test adds up the counts of 3600 frames for
 * each of three seeds, so a name weighs more the longer it stays on screen.
 */
#include "battle/hud/HUDTextSkill.h"
#include "client/game/HeroInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicOrder.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ModMenu.h"
#include "support/scenarios/Ink.h"
#include "support/scenarios/ScenarioTest.h"

namespace twofold {
namespace {

// In canvas units.
Rect Placed(const PlacedGraphic& placed) {
    // A text covers just what its letters take up, not its whole node; without letters the node's
    // rectangle stands in. The clip comes in screen coordinates and is converted to the canvas's
    // before the two are intersected.
    const auto* label = dynamic_cast<const Text*>(placed.graphic);
    const auto letters = label ? LettersOf(*label) : std::nullopt;
    const Rect clip{placed.canvas->ScreenToWorld(placed.clip.min), placed.canvas->ScreenToWorld(placed.clip.max)};
    return letters.value_or(placed.graphic->GetNode()->WorldRect()).Intersection(clip);
}

// The share of a rectangle that the others lie on.
float CoveredShare(const Rect& letters, const std::vector<Rect>& others) {
    // Samples the centres of 12 x 12 cells. A point counts once however many rectangles hold it,
    // so overlaps do not add up. More than half covered means at least 73 of the 144 points.
    constexpr int kSteps = 12;
    int covered = 0;
    for (int x = 0; x < kSteps; ++x) {
        for (int y = 0; y < kSteps; ++y) {
            const Vec2 point = letters.min + letters.Size() * Vec2((x + 0.5f) / kSteps, (y + 0.5f) / kSteps);
            covered += std::ranges::any_of(others, [&](const Rect& other) { return other.Contains(point); });
        }
    }
    return static_cast<float>(covered) / (kSteps * kSteps);
}

class FightHUDTest : public InEachLanguage<ScenarioTest> {
protected:
    struct Count {
        int shown = 0;
        int halfCovered = 0;
    };

    // The names of the ribbons at their full size, and how many of them are more than half covered: by whatever is
    // drawn after their own ribbon, be it in front of their letters or between them and the ribbon.
    static Count CountCoveredNames() {
        std::vector<PlacedGraphic> drawn;
        CollectGraphics(drawn);
        std::map<const Graphic*, std::size_t> order;
        for (std::size_t i = 0; i < drawn.size(); ++i) order[drawn[i].graphic] = i;
        Count count;
        for (const HUDTextSkill* ribbon : ModMenu::Ins()->goHUDRoot->GetComponentsInChildren<HUDTextSkill>()) {
            const Node& node = *ribbon->GetNode();
            const auto name = order.find(&ribbon->Label());
            const auto background = order.find(node.GetComponent<Graphic>());
            if (!ribbon->IsLive() || node.Scale().x < 0.95f || name == order.end() || background == order.end())
                continue;
            const auto letters = LettersOf(ribbon->Label());
            if (!letters) continue;
            std::vector<Rect> others;
            // With the ribbon at 10 and its name at 14, this looks at 11 to 13 and from 15 on.
            // Fully transparent graphics hide nothing.
            for (std::size_t i = background->second + 1; i < drawn.size(); ++i) {
                if (i == name->second || drawn[i].alpha <= 0) continue;
                others.push_back(Placed(drawn[i]));
            }
            ++count.shown;
            count.halfCovered += CoveredShare(*letters, others) > 0.5f;
        }
        return count;
    }
};

INSTANTIATE_TEST_SUITE_P(FightHUD, FightHUDTest, kEachLanguage);

// Five heroes meet the waves of the level where the fights are thickest; most of their names are cast in piles.
TEST_P(FightHUDTest, MostSkillNamesOfTheBusiestMinuteCanBeReadWhole) {
    constexpr int kHeroLevel = 22;
    constexpr int kMapLevel = 1047;
    constexpr int kSeeds = 3;
    Count total;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const TempDir save;
        options.engine.dataDir = save.Path();
        options.engine.seed = seed;
        LaunchPastTutorials();
        for (int profession = 1; profession <= 5; ++profession) {
            const auto type = static_cast<ProfessionType>(profession);
            // The soldier comes with a new save; the other four have to be added.
            if (type != ProfessionType::Soldier) Game().AddHero(HeroData::IdOf(type, 1));
            HeroInfo& hero = *Game().GetMyHeroByType(type);
            while (hero.Level < kHeroLevel) hero.HeroLvUp();
        }
        Game().SetDoubleSpeedTime(600);
        Game().SetNowMapLevel(kMapLevel);
        game->Wait(3);
        int mostShown = 0;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            game->Frames(1);
            const Count now = CountCoveredNames();
            total.shown += now.shown;
            total.halfCovered += now.halfCovered;
            if (seed == 1 && now.shown > mostShown) {
                mostShown = now.shown;
                Shot("busy-fight-" + language);
            }
        }
        // Ends the game while its data folder, which lasts for one seed, still exists.
        Quit();
    }
    // If no name was shown at all, 0 / 0 gives NaN, which is not below the limit, so an empty run
    // fails.
    const double share = static_cast<double>(total.halfCovered) / total.shown;
    fmt::print("{}: {} of {} names shown more than half covered ({:.1f} %)\n", language, total.halfCovered, total.shown,
               100 * share);
    EXPECT_LT(share, 0.28);
}

}  // namespace
}  // namespace twofold
