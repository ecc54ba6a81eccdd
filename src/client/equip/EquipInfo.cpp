/*
 * Turns an item to and from its saved record, rates it, and keeps its worn flag, its record and
 * the bag in step. Loading needs the EquipModule's tables, because a record stores only the id of
 * the item's kind and the item points at the row itself. Putting on and taking off save through
 * the EquipModule before the bag changes, and selling is left to that module.
 */
#include "client/equip/EquipInfo.h"

#include <array>

#include "client/core/Client.h"
#include "client/core/Saturate.h"
#include "client/equip/BagModule.h"
#include "client/equip/EquipModule.h"
#include "foundation/json/Json.h"

namespace twofold {
namespace {

// The index is the grade, 0 to 4.
constexpr std::array kSellPotByGrade = {20, 40, 70, 110, 200};

// What one point of each attribute adds to the score. Health and hit count once.
constexpr float kArmorScore = 0.3f;
constexpr float kAttackScore = 3;
constexpr float kAttackRateScore = 5;
constexpr float kCriticalScore = 5;
constexpr float kDodgeScore = 2;

float Points(int value, float weight = 1) {
    return weight * static_cast<float>(value);
}

}  // namespace

std::shared_ptr<EquipInfo> EquipInfo::FromJson(const JObject& json) {
    auto item = std::make_shared<EquipInfo>();
    item->ID = json["ID"].AsInt();
    item->IsEquiped = json["IsEquiped"].AsBool();
    item->Data = &Client::Ins()->Equip->EquipDatas.At(json["DataID"].AsInt());
    item->GradeLevel = json["GradeLevel"].AsInt();
    item->EquipLevel = json["EquipLevel"].AsInt();
    item->BaseAttr = Attr::FromJson(json["BaseAttr"].AsObject());
    item->ExtraAttr = twofold::ExtraAttr::FromJson(json["ExtraAttr"].AsObject());
    for (const JToken& special : json["EquipSpecial"].OptArray()) {
        item->EquipSpecials.push_back(EquipSpecial::FromJson(special.AsObject()));
    }
    return item;
}

JObject EquipInfo::ToJson() const {
    return {
        {"ID", ID},
        {"IsEquiped", IsEquiped},
        {"DataID", Data->ID},
        {"GradeLevel", GradeLevel},
        {"EquipLevel", EquipLevel},
        {"BaseAttr", BaseAttr.ToJson()},
        {"ExtraAttr", ExtraAttr.ToJson()},
        {"EquipSpecial", JArray::From(EquipSpecials, [](const EquipSpecial& special) { return special.ToJson(); })},
    };
}

int EquipInfo::Score() const {
    const float strength =
        Points(BaseAttr.Armor, kArmorScore) + Points(BaseAttr.HP) + Points(BaseAttr.Attack, kAttackScore);
    // Armor 10, health 100, attack 20, attack rate 2, critical 4, critical damage 6, hit 3 and
    // dodge 5 give 3 + 100 + 60 + 10 + 20 + 30 + 3 + 10 = 236.
    return FloorToInt(kAttackRateScore * BaseAttr.AttackRate + strength + Points(ExtraAttr.Critical, kCriticalScore) +
                      Points(ExtraAttr.CriticalDamage, kCriticalScore) + Points(ExtraAttr.Hit) +
                      Points(ExtraAttr.Dodge, kDodgeScore));
}

int EquipInfo::SellPot() const {
    // A grade outside the table sells for 0 instead of reading past the array: grade 3 pays 110,
    // grade 5 nothing.
    return GradeLevel >= 0 && GradeLevel < std::ssize(kSellPotByGrade) ? kSellPotByGrade[GradeLevel] : 0;
}

bool EquipInfo::IsInBag() const {
    return Client::Ins()->Bag->Contains(*this);
}

void EquipInfo::OnEquip() {
    // The flag is set before StoreEquip writes the record, because LoadEquips reads it to decide
    // whether the item goes back into the bag.
    IsEquiped = true;
    Client::Ins()->Equip->StoreEquip(shared_from_this());
    Client::Ins()->Bag->RemoveItemFromBag(shared_from_this());
}

void EquipInfo::OnUnEquip() {
    IsEquiped = false;
    Client::Ins()->Equip->StoreEquip(shared_from_this());
    Client::Ins()->Bag->AddItemToBag(BagItemType::Equip, shared_from_this());
}

bool EquipInfo::Sell() {
    return Client::Ins()->Equip->RemoveEquip(shared_from_this());
}

}  // namespace twofold
