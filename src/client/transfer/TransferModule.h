#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/BaseModule.h"
#include "client/core/TableMap.h"
#include "client/transfer/TransferInfo.h"

namespace twofold {

// The three tables of profession transfer. The heroes hold their own progress. Lookups that miss give null or empty.
class TransferModule : public BaseModule {
public:
    void InitJsonLiteDB(const JsonLiteDB& db, const JObject* json) override;

    int GetLevelByExp(int exp) const;
    int GetExpByLevel(int level) const;
    const TransferData* GetTransferData(ProfessionType profession, int transfer, int level) const;
    std::string GetTitleByType(ProfessionType profession, int transfer) const;
    std::vector<int> GetAbilityIDByType(ProfessionType profession, int transfer, int level) const;
    std::string GetAbilityDesByID(int id) const;
    std::shared_ptr<TransferInfo> CreateTransferInfo(ProfessionType profession, int transfer, int exp) const;

    TableMap<TransferData> TransferDatas{"Transfer"};
    TableMap<TransferAttr> TransferAttrDatas{"TransferAttr"};
    TableMap<TransferSkill> TransferSkillDatas{"TransferSkill"};
    // Each level with the experience it needs, in table order. The first row of a level speaks for all paths.
    std::vector<std::pair<int, int>> LevelExp;

private:
    void AddLevel(TransferData data);
    void LookUpAbility(TransferData& data, int index) const;
};

}  // namespace twofold
