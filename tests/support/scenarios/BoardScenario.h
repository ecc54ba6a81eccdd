#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/json/Json.h"
#include "screens/pages/compose/ComposeItem.h"
#include "screens/pages/compose/ComposePage.h"
#include "support/scenarios/ScenarioTest.h"

namespace twofold {

// A scenario that plays on the merge page.
class BoardScenario : public ScenarioTest {
protected:
    static constexpr const char* kBuy = "ComposePage/Bottom/Buy";

    static std::string CellAt(int index) {
        return index == 0 ? "ComposePage/Content/Image" : "ComposePage/Content/Image (" + std::to_string(index) + ")";
    }

    // Starts on a save with these heroes on the grid, and opens the merge page.
    void LaunchWithCards(const std::vector<int>& heroIDs) {
        if (!game) Open();
        PlayerPrefsAES::SetString("listHeroInfos", JObject{{"Value", JArray::From(heroIDs)}}.ToString());
        LaunchPastTutorials();
        Tap(kMergeButton);
    }

    void DragCard(int fromCell, int toCell) {
        game->Drag(CellAt(fromCell), CellAt(toCell));
        game->Wait(0.5);
    }

    // The level of the card that lies in each cell, or 0, up to the last card.
    std::vector<int> Grid() const {
        std::vector<int> levels;
        for (int cell = 0; cell < static_cast<int>(ComposePage::kMaxCards); ++cell) {
            const auto cards = game->Require(CellAt(cell)).GetComponentsInChildren<ComposeItem>();
            EXPECT_LE(cards.size(), 1u) << "cell " << cell;
            levels.push_back(cards.empty() ? 0 : cards.front()->Level());
        }
        while (!levels.empty() && levels.back() == 0) levels.pop_back();
        return levels;
    }

    static std::vector<int> SavedCards() {
        std::vector<int> heroIDs;
        const JObject saved = JObject::OptParse(PlayerPrefsAES::GetString("listHeroInfos"));
        for (const JToken& id : saved["Value"].OptArray()) heroIDs.push_back(id.AsInt());
        return heroIDs;
    }
};

}  // namespace twofold
