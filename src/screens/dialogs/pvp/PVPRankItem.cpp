/*
 * Fills one ladder line from a PVPRankInfo, either as a scroller cell through UpdateCell or
 * directly through SetInfo.
 */
#include "screens/dialogs/pvp/PVPRankItem.h"

#include "client/core/Client.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/util/Atlas.h"
#include "screens/widgets/FlagSprite.h"

namespace twofold {

void PVPRankItem::Bind(Binder& bind) {
    bind.Field("goRank3", goRank3);
    bind.Field("goNormal", goNormal);
    bind.Field("imgRank", imgRank);
    bind.Field("imgFlag", imgFlag);
    bind.Field("txtRank", txtRank);
    bind.Field("txtName", txtName);
    bind.Field("txtScore", txtScore);
}

void PVPRankItem::SetInfo(const PVPRankInfo& info) {
    constexpr int kMedals = 3;
    // Ranks count from 1, so a rank of 0 gets the normal look, just as 4 does.
    const bool hasMedal = info.RankIndex >= 1 && info.RankIndex <= kMedals;
    // Both parts are set on every call, so a line filled again with another rank keeps nothing of
    // the old look.
    goRank3->SetActive(hasMedal);
    goNormal->SetActive(!hasMedal);
    // The sprites count from 0: rank 1 takes "Rank_0" and rank 3 takes "Rank_2".
    if (hasMedal)
        imgRank->SetSprite(Client::Ins()->Player->CommonAtlas()->GetSprite(Format("Rank_{0}", info.RankIndex - 1)));
    imgFlag->SetSprite(FlagSprite(info.FlagIndex));
    txtRank->SetText(ToText(info.RankIndex));
    txtName->SetText(info.Name);
    txtScore->SetText(ToText(info.Score));
}

TWOFOLD_COMPONENT(PVPRankItem);

}  // namespace twofold
