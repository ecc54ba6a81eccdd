/*
 * Builds a hero's attributes from its table row, worn items and transfer paths, and converts a
 * roster hero to and from JSON. CalcAttr starts again from the row each time, adds the items' flat
 * values and then applies the paths' percentages. Equip and UnEquip keep both directions of the
 * link, the hero's slot and the item's Hero, in step. A loaded hero takes its attributes as saved,
 * without a new calculation.
 */
#include "client/game/HeroInfo.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "client/core/Client.h"
#include "client/equip/BagModule.h"
#include "client/equip/EquipModule.h"
#include "client/game/GameModule.h"
#include "client/skill/SkillModule.h"
#include "client/transfer/TransferInfo.h"
#include "engine/core/Log.h"
#include "foundation/json/Json.h"

namespace twofold {
namespace {

// What a roster entry holds for an empty slot.
constexpr int kNoItem = -1;
// Equals what IntAt gives past the end of an array, so a missing entry reads as no path.
constexpr int kNoPath = 0;

// The pointer leads into the table, so HeroDatas must stay in place while heroes use it.
const HeroData* RowOf(int heroID) {
    return &Client::Ins()->Game->HeroDatas.At(heroID);
}

int IntAt(const JArray& array, int index) {
    return index < array.Count() ? array[index].OptInt() : 0;
}

}  // namespace

// The data must not be null. Equipment and paths do not count in NowAttr until CalcAttr runs.
HeroInfo::HeroInfo(int level, const HeroData* data, bool isAIHero)
    : Data(data), Level(level), NowAttr(data->BaseAttr), isAIHero(isAIHero) {}

HeroInfo::HeroInfo(int heroID) : HeroInfo(RowOf(heroID)->Lv, RowOf(heroID)) {}

std::shared_ptr<HeroInfo> HeroInfo::FromJson(const JObject& json) {
    auto hero = std::make_shared<HeroInfo>(json["Level"].AsInt(), RowOf(json["ID"].AsInt()));
    hero->SetAttr(Attr::FromJson(json["NowAttr"].AsObject()), ExtraAttr::FromJson(json["ExtraAttr"].AsObject()));
    // Needs the shared_ptr made above, since weak_from_this gives an empty pointer for an object
    // that none owns.
    hero->ReadEquips(json);
    hero->ReadTransfers(json);
    return hero;
}

void HeroInfo::ReadEquips(const JObject& json) {
    std::size_t slot = 0;
    for (const JToken& id : json["Equips"].AsArray()) {
        // The ids stand in slot order; at() throws if the entry lists more ids than there are
        // slots.
        std::shared_ptr<EquipInfo>& worn = EquipInfos.at(slot++);
        worn = Client::Ins()->Equip->GetEquipByID(id.AsInt());
        if (worn) worn->Hero = weak_from_this();
    }
}

void HeroInfo::ReadTransfers(const JObject& json) {
    const JArray experience = json["Transfers"].OptArray();
    // An entry that does not name its paths has both, in their own order.
    const JArray paths = json["TransferTypes"].OptArray(JArray{1, 2});
    for (int slot = 0; slot < std::ssize(transferInfos); ++slot) {
        const int path = IntAt(paths, slot);
        // With paths [2, 0] and experience [30], slot 0 gets path 2 with 30 and slot 1 stays null.
        if (path == kNoPath) continue;
        transferInfos[slot] = std::make_shared<TransferInfo>(Data->ProfessionType, path, IntAt(experience, slot));
    }
}

JObject HeroInfo::ToJson() const {
    return {
        {"Level", Level},
        {"ID", Data->ID},
        {"NowAttr", NowAttr.ToJson()},
        {"ExtraAttr", ExtraAttr.ToJson()},
        {"Equips", JArray::From(EquipInfos, [](const auto& item) { return item ? item->ID : kNoItem; })},
        {"Transfers", JArray::From(transferInfos, [](const auto& path) { return path ? path->Exp() : 0; })},
        {"TransferTypes",
         JArray::From(transferInfos, [](const auto& path) { return path ? path->TransferType : kNoPath; })},
    };
}

const std::vector<std::shared_ptr<SkillInfo>>& HeroInfo::SkillInfos() {
    // Built once from the Data and isAIHero of that moment; changing either later does not change
    // the list.
    if (!skillInfos_) {
        const SkillModule& module = *Client::Ins()->Skill;
        const auto& side = isAIHero ? module.AIDicSkillInfos : module.DicSkillInfos;
        // Filled apart from the member, so if at() throws on an unknown id, skillInfos_ stays
        // empty and the next call tries again.
        std::vector<std::shared_ptr<SkillInfo>> skills;
        for (const int id : Data->Skills) skills.push_back(side.at(id));
        skillInfos_ = std::move(skills);
    }
    return *skillInfos_;
}

void HeroInfo::CalcAttr() {
    SetAttr(Data->BaseAttr, {});
    for (const auto& item : EquipInfos) {
        if (item) AddEquipAttr(*item);
    }
    // The skill objects outlive this calculation, so bonuses left by an earlier one must be
    // cleared before the paths apply theirs.
    for (const auto& skill : SkillInfos()) skill->TransferSkillValue = skill->TransferSkillEffect = 0;
    for (const auto& path : transferInfos) {
        if (path) AddTransferBonuses(*path);
    }
}

void HeroInfo::AddEquipAttr(const EquipInfo& item) {
    NowAttr += item.BaseAttr;
    ExtraAttr += item.ExtraAttr;
    for (const EquipSpecial& special : item.EquipSpecials) {
        NowAttr += special.BaseAttr;
        ExtraAttr += special.ExtraAttr;
    }
}

void HeroInfo::AddTransferBonuses(const TransferInfo& path) {
    const TransferData* row = path.Data();
    if (!row) return;
    // Each percentage works on what the one before it left.
    for (const auto& [index, percent] : row->attrDatas) {
        // An attribute of 100 raised by half twice goes to 150 and then 225, not 200.
        if (path.IsAttrUnlocked(index)) NowAttr += NowAttr * percent;
    }
    for (const auto& [index, effects] : row->SkillDatas) {
        if (!path.IsAttrUnlocked(index)) continue;
        for (const auto& skill : SkillInfos()) {
            for (const TransferEffectValue& effect : effects) skill->ApplyTransferAttr(effect);
        }
    }
}

void HeroInfo::SetAttr(const Attr& attr, const twofold::ExtraAttr& extraAttr) {
    NowAttr = attr;
    ExtraAttr = extraAttr;
}

void HeroInfo::CalcAttrAndAnnounce() {
    // Copied first, because CalcAttr overwrites both and listeners receive the former values.
    const Attr formerAttr = NowAttr;
    const twofold::ExtraAttr formerExtraAttr = ExtraAttr;
    CalcAttr();
    GameModule::HeroInfoChanged.Trigger(shared_from_this(), formerAttr, formerExtraAttr);
}

void HeroInfo::HeroLvUp() {
    if (IsMaxLevel()) return;
    // The next level is the next ID, 1003 to 1004; the check above stops level 50 from looking up
    // 1051.
    Data = RowOf(Data->ID + 1);
    Level = Data->Lv;
    CalcAttr();
    GameModule::HeroInfoChanged.Trigger();
}

void HeroInfo::Equip(std::shared_ptr<EquipInfo> item, bool isCalcAttrNow) {
    if (!item) {
        Log::Error("空装备不能穿戴");
        return;
    }
    // An item is worn by one hero at a time.
    if (const auto wearer = item->Hero.lock(); wearer && wearer.get() != this) wearer->UnEquip(item, true);

    const std::shared_ptr<EquipInfo> replaced = std::exchange(EquipInfos.at(SlotOf(item->Data->Type)), item);
    item->Hero = weak_from_this();
    item->OnEquip();
    // Putting on an item already in this slot makes replaced the same item, and without this check
    // its new Hero link would be cleared.
    if (replaced && replaced != item) {
        replaced->Hero.reset();
        replaced->OnUnEquip();
    }
    if (isCalcAttrNow) CalcAttrAndAnnounce();
}

void HeroInfo::UnEquip(std::shared_ptr<EquipInfo> item, bool isCalcAttrNow) {
    // Checked before anything changes, so a refusal leaves the item worn and its link intact.
    if (Client::Ins()->Bag->IsBagFull()) {
        Log::Info("背包已满，无法脱下装备");
        return;
    }
    const auto slot = std::ranges::find(EquipInfos, item);
    // A null item would match an empty slot in the search, so it is ruled out before it is
    // dereferenced.
    if (!item || slot == EquipInfos.end()) return;
    // The parameter holds its own reference, so the item survives the slot letting go.
    slot->reset();
    item->OnUnEquip();
    item->Hero.reset();
    if (isCalcAttrNow) CalcAttrAndAnnounce();
}

}  // namespace twofold
