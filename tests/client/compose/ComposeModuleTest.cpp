/*
 * Exercises the merging board: buying, selling, merging, the purchase offer, unlocking professions
 * and the automatic merge timer. Cards go in through SpawnHero and the board is read back as hero
 * ids in order, so the tests compare plain lists. Restart() separates what was stored from what
 * merely stood in memory.
 */
#include "support/client/ClientTest.h"

namespace twofold {
namespace {

class ComposeModuleTest : public ClientTest {
protected:
    std::shared_ptr<HeroInfo> Buy(int heroID) {
        auto card = std::make_shared<HeroInfo>(heroID);
        Compose().SpawnHero(card);
        return card;
    }

    std::vector<int> Board() {
        std::vector<int> ids;
        for (const auto& card : Compose().listHeroInfos()) ids.push_back(card->HeroID());
        return ids;
    }
};

TEST_F(ComposeModuleTest, BuyingAndSellingAreSavedAtOnce) {
    Buy(3002);
    Restart();
    // The fixture's board begins with 1001 and 2001, and a bought card goes to the end.
    EXPECT_EQ(Board(), (std::vector{1001, 2001, 3002}));
    while (!Board().empty()) Compose().SellHero(Compose().listHeroInfos().front());
    Restart();
    // A board sold empty must load as empty and not be refilled with the starting cards.
    EXPECT_EQ(Board(), std::vector<int>());
}

TEST_F(ComposeModuleTest, AMergeMakesTheNextLevelAndRaisesTheFighter) {
    const auto first = Buy(1003);
    EXPECT_EQ(Compose().ComposeHero(first, Buy(1003))->Level, 4);
    EXPECT_EQ(PlayerPrefsAES::GetString("listHeroInfos"), R"({"Value":[1001,2001,1004]})");
    // The fighter climbs a single level, from 1 to 2, although the merged card has level 4.
    EXPECT_EQ(Soldier().Level, 2);
}

TEST_F(ComposeModuleTest, OnlyTwoEqualCardsOnTheBoardMerge) {
    const auto card = Buy(1003);
    const auto sold = Buy(1003);
    EXPECT_TRUE(Compose().SellHero(sold));
    EXPECT_FALSE(Compose().SellHero(sold));
    EXPECT_FALSE(Compose().ComposeHero(card, sold));
    // The same object passed twice is one card, not a pair.
    EXPECT_FALSE(Compose().ComposeHero(card, card));
    EXPECT_FALSE(Compose().ComposeHero(card, Buy(2003)));
    // Two cards of the top level are equal but have no next level, so both stay on the board.
    EXPECT_FALSE(Compose().ComposeHero(Buy(1050), Buy(1050)));
    EXPECT_EQ(Board(), (std::vector{1001, 2001, 1003, 2003, 1050, 1050}));
}

TEST_F(ComposeModuleTest, TheOfferFollowsTheBestCard) {
    const auto best = Buy(1007);
    EXPECT_EQ(Compose().GetHeroInfosByProfessionType(ProfessionType::Soldier).front(), best);
    const BuyHeroLvData* offer = nullptr;
    // The best Soldier card is 1007, and the offer is two levels lower.
    EXPECT_EQ(Compose().GetBuyHeroIdByProfession(ProfessionType::Soldier, &offer), 1005);
    EXPECT_EQ(offer->Price, 700);
    EXPECT_EQ(Compose().GetBuyHeroIdByProfession(ProfessionType::Knight), 5001);
    EXPECT_EQ(Compose().GetBuyHeroIdByProfession(ProfessionType::Enemy, &offer), 1001);
    // The pointer still held the Soldier offer, so a profession with nothing to sell has to
    // overwrite it with null.
    EXPECT_EQ(offer, nullptr);
}

TEST_F(ComposeModuleTest, AProfessionIsUnlockedOnce) {
    EXPECT_FALSE(Compose().IsHeroUnLock(ProfessionType::Arrow));
    EXPECT_TRUE(Compose().HeroUnlock(ProfessionType::Arrow));
    EXPECT_FALSE(Compose().HeroUnlock(ProfessionType::Arrow));
    EXPECT_EQ(battle->spawned.size(), 1u);
    Restart();
    EXPECT_TRUE(Compose().IsHeroUnLock(ProfessionType::Arrow));
}

TEST_F(ComposeModuleTest, AutomaticMergingIsCappedSavedAndRunsOut) {
    for (int purchase = 0; purchase < 6; ++purchase) Compose().AddComposeTime(1);
    Restart();
    // The total stops here however many of the six purchases it took to reach it.
    EXPECT_EQ(Compose().AutoComposeTime(), 600);
    Compose().SetAutoComposeTime(1);
    RunFor(2);
    Restart();
    EXPECT_FALSE(Compose().IsCanAutoCompose());
}

}  // namespace
}  // namespace twofold
