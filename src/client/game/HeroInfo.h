#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "client/equip/EquipType.h"
#include "client/game/HeroData.h"

namespace twofold {

class EquipInfo;
class JObject;
class SkillInfo;
class TransferInfo;

// One hero: a roster hero that fights, a card on the merge board, an enemy or a ladder opponent. It turns its row,
// equipment and transfer paths into the attributes that the battle uses. Always held by a shared_ptr.
class HeroInfo : public std::enable_shared_from_this<HeroInfo> {
public:
    static constexpr std::size_t kTransferSlots = 2;

    HeroInfo() = default;
    HeroInfo(int level, const HeroData* data, bool isAIHero = false);
    explicit HeroInfo(int heroID);

    // A roster entry. The player's equipment must be loaded, since the entry names the worn items by id.
    static std::shared_ptr<HeroInfo> FromJson(const JObject& json);
    JObject ToJson() const;

    int HeroID() const { return Data->ID; }
    // The id of the profession's level-1 hero.
    int HeroInfoID() const { return Data->ID - Data->ID % HeroData::kIdsPerProfession + 1; }
    bool IsMaxLevel() const { return Data->Lv >= HeroData::kMaxLevel; }
    // The SkillModule's own objects, shared with every hero of the same profession and side.
    const std::vector<std::shared_ptr<SkillInfo>>& SkillInfos();

    void CalcAttr();
    void SetAttr(const Attr& attr, const twofold::ExtraAttr& extraAttr);
    // Recomputes and raises GameModule::HeroInfoChanged with this hero and its former attributes.
    void CalcAttrAndAnnounce();
    void HeroLvUp();

    // Without `isCalcAttrNow` the caller owes a CalcAttrAndAnnounce in the same frame, which also saves the roster.
    void Equip(std::shared_ptr<EquipInfo> item, bool isCalcAttrNow);
    void UnEquip(std::shared_ptr<EquipInfo> item, bool isCalcAttrNow);
    bool IsEquipped(EquipType pos) const { return GetTypeEquip(pos) != nullptr; }
    std::shared_ptr<EquipInfo> GetTypeEquip(EquipType pos) const { return EquipInfos.at(SlotOf(pos)); }

    const HeroData* Data = nullptr;
    int Level = 0;
    Attr NowAttr;
    twofold::ExtraAttr ExtraAttr;
    // Indexed by SlotOf(EquipType); null for an empty slot.
    std::array<std::shared_ptr<EquipInfo>, kEquipTypes.size()> EquipInfos;
    // The path taken first, then the other; null until taken.
    std::array<std::shared_ptr<TransferInfo>, kTransferSlots> transferInfos;
    bool isAIHero = false;

private:
    void ReadEquips(const JObject& json);
    void ReadTransfers(const JObject& json);
    void AddEquipAttr(const EquipInfo& item);
    void AddTransferBonuses(const TransferInfo& path);

    std::optional<std::vector<std::shared_ptr<SkillInfo>>> skillInfos_;
};

}  // namespace twofold
