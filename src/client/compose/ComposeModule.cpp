/*
 * Keeps the merge board as a list of shared cards, and with it the seconds left of automatic
 * merging. Buying, selling and merging change the list in memory through the private add and
 * remove steps, then write board and timer together with ToJsonValue. What the buy button offers
 * follows from the best card of a profession, looked up in a table keyed by that level. Unlocking
 * goes to the roster of the Game module and leaves the board as it is.
 */
#include "client/compose/ComposeModule.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/core/SavedJson.h"
#include "client/core/Utility.h"
#include "client/game/GameModule.h"
#include "client/ports/BattlePort.h"
#include "client/ports/DialogPort.h"
#include "engine/core/Clock.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/localization/LocalizedUtil.h"

namespace twofold {
namespace {

constexpr const char* kBoardKey = "listHeroInfos";
constexpr const char* kAutoComposeTimeKey = "autoComposeTime";

constexpr int kFirstSoldier = HeroData::IdOf(ProfessionType::Soldier, 1);
constexpr int kFirstArrow = HeroData::IdOf(ProfessionType::Arrow, 1);

}  // namespace

BuyHeroLvData BuyHeroLvData::FromRow(const TableRow& row) {
    return {row["MaxHeroLevel"].AsInt(), row["BuyLevel"].AsInt(), row["Price"].AsDouble()};
}

// The base Init comes last because it calls `done`, which starts the next module; the board and
// the timer must be in place by then.
void ComposeModule::Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) {
    LoadBoard();
    autoComposeTime_ = PlayerPrefsAES::GetFloat(kAutoComposeTimeKey, 0);
    BaseModule::Init(db, json, std::move(done));
}

void ComposeModule::InitJsonLiteDB(const JsonLiteDB& db, const JObject*) {
    ReadTable(db, DicBuyHeroLvDatas, &BuyHeroLvData::MaxHeroLevel);
}

void ComposeModule::LoadBoard() {
    const std::optional<JObject> saved = ReadSavedObject(kBoardKey);
    FromSaved(kBoardKey, [&] {
        // Without a save the board starts with a level 1 Soldier and a level 1 Arrow. Cards go in
        // through AddSpawnHeroInfo, not SpawnHero, so that loading does not write a save for each
        // card.
        const JArray ids = saved ? (*saved)["Value"].AsArray() : JArray{kFirstSoldier, kFirstArrow};
        for (const JToken& id : ids) AddSpawnHeroInfo(std::make_shared<HeroInfo>(id.AsInt()));
    });
}

void ComposeModule::ToJsonValue() {
    // Only the hero ids are kept, in board order, in the shape LoadBoard reads. Cards are new
    // objects after a load, so no pointer to one outlives a restart.
    const JObject board{{"Value", JArray::From(listHeroInfos_, [](const auto& card) { return card->HeroID(); })}};
    PlayerPrefsAES::SetString(kBoardKey, board.ToString());
    SaveAutoComposeTime();
}

// Unsaved, as every running timer between two checks of the frame driver.
void ComposeModule::Update() {
    if (!IsCanAutoCompose()) return;
    // Stopping at 0 ends automatic merging: with 0.01 s left and a frame of 0.02 s the timer
    // becomes 0, not -0.01.
    autoComposeTime_ = std::max(autoComposeTime_ - Clock::Delta(), 0.0f);
}

bool ComposeModule::IsOnBoard(const std::shared_ptr<HeroInfo>& info) const {
    // Compares pointers, not hero ids, since the board may hold several cards of the same hero.
    return std::ranges::find(listHeroInfos_, info) != listHeroInfos_.end();
}

std::vector<std::shared_ptr<HeroInfo>> ComposeModule::GetHeroInfosByProfessionType(ProfessionType type) const {
    std::vector<std::shared_ptr<HeroInfo>> cards;
    const auto level = [](const auto& card) { return card->Data->Lv; };
    for (const auto& card : listHeroInfos_) {
        if (card->Data->ProfessionType != type) continue;
        // Inserting behind equal levels keeps their board order: levels 2, 3, 2 come out as 3,
        // first 2, second 2.
        cards.insert(std::ranges::upper_bound(cards, level(card), std::greater{}, level), card);
    }
    return cards;
}

int ComposeModule::GetMaxHeroLvByProfessionType(ProfessionType type) const {
    // Starts at 1, so a profession without cards still leads to the offer for level 1.
    int best = 1;
    for (const auto& card : listHeroInfos_) {
        if (card->Data->ProfessionType == type) best = std::max(best, card->Data->Lv);
    }
    return best;
}

void ComposeModule::AddSpawnHeroInfo(std::shared_ptr<HeroInfo> info) {
    listHeroInfos_.push_back(std::move(info));
}

bool ComposeModule::RemoveHeroInfo(const std::shared_ptr<HeroInfo>& info) {
    // Callers pass their own by-value copy, since a reference into the list would change under the
    // erase as it shifts the cards.
    return std::erase(listHeroInfos_, info) > 0;
}

void ComposeModule::SpawnHero(std::shared_ptr<HeroInfo> info) {
    AddSpawnHeroInfo(std::move(info));
    ToJsonValue();
}

bool ComposeModule::SellHero(std::shared_ptr<HeroInfo> info) {
    if (!RemoveHeroInfo(info)) return false;
    ToJsonValue();
    return true;
}

int ComposeModule::GetBuyHeroIdByProfession(ProfessionType type, const BuyHeroLvData** data) const {
    // With a best card of level 5, the row whose MaxHeroLevel is 5 decides, and its BuyLevel gives
    // the level on offer.
    const BuyHeroLvData* offer = IsPlayable(type) ? &DicBuyHeroLvDatas.At(GetMaxHeroLvByProfessionType(type)) : nullptr;
    if (data) *data = offer;
    return offer ? HeroData::IdOf(type, offer->BuyLevel) : kFirstSoldier;
}

bool ComposeModule::IsCanCompose(const std::shared_ptr<HeroInfo>& info1, const std::shared_ptr<HeroInfo>& info2) const {
    // Equal ids mean the same profession and level. One card passed twice also gets through here;
    // ComposeHero rejects that case itself.
    return info1 && info2 && info1->HeroID() == info2->HeroID() && !info1->IsMaxLevel();
}

std::shared_ptr<HeroInfo> ComposeModule::ComposeHero(std::shared_ptr<HeroInfo> info1, std::shared_ptr<HeroInfo> info2) {
    if (info1 == info2 || !IsOnBoard(info1) || !IsOnBoard(info2) || !IsCanCompose(info1, info2)) return nullptr;
    // The next id is the next level of the same profession, which holds only because IsCanCompose
    // has refused cards at the top level. The new card goes to the end of the board, and the save
    // waits until both old ones are gone.
    auto merged = std::make_shared<HeroInfo>(info1->HeroID() + 1);
    AddSpawnHeroInfo(merged);
    RemoveHeroInfo(info1);
    RemoveHeroInfo(info2);
    Client::Ins()->Game->CheckHeroLvUp(merged->HeroID(), merged->Data->ProfessionType);
    ToJsonValue();
    return merged;
}

bool ComposeModule::IsHeroUnLock(ProfessionType type) const {
    return Client::Ins()->Game->GetMyHeroByType(type) != nullptr;
}

bool ComposeModule::HeroUnlock(ProfessionType type) {
    // The playable check has to stand here, because GetBuyHeroIdByProfession would otherwise
    // answer with the first Soldier and that hero would join the roster.
    if (!IsPlayable(type) || IsHeroUnLock(type)) return false;
    Client::Ins()->Game->AddHero(GetBuyHeroIdByProfession(type));
    Client::Ins()->Dialogs().ShowTip(LocalizedUtil::T("HERO_UNLOCK_SUCCED"));
    return true;
}

void ComposeModule::SetAutoComposeTime(float seconds) {
    autoComposeTime_ = std::min(seconds, COMPOSE_TIME_MAX);
}

void ComposeModule::AddComposeTime(float power) {
    // One purchase adds 120 s up to the cap: 500 s become 600, not 620. The setter changes memory
    // only, hence the separate save.
    SetAutoComposeTime(autoComposeTime_ + power * COMPOSE_TIME);
    Utility::SaveRunningTimers();
}

void ComposeModule::SaveAutoComposeTime() const {
    PlayerPrefsAES::SetFloat(kAutoComposeTimeKey, autoComposeTime_);
}

}  // namespace twofold
