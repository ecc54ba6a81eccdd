/*
 * Fills one chapter card from the dungeon module's current map data and the card's own offset.
 * SetData asks for the state of the chapter at that offset, hides the node when there is none, and
 * otherwise picks the pictures by map id and shows the part that fits the state. Only the current
 * chapter goes on to ShowBoss, which reads the boss's remaining health, its level and its
 * portrait.
 */
#include "screens/dialogs/pve/PVEItem.h"

#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/pve/PVEModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/util/Atlas.h"

namespace twofold {

void PVEItem::Bind(Binder& bind) {
    bind.Field("ChapterOffset", ChapterOffset);
    bind.Field("imgBG", imgBG);
    bind.Field("imgTitle", imgTitle);
    bind.Field("goChapterLock", goChapterLock);
    bind.Field("goChapterPass", goChapterPass);
    bind.Field("goBoss", goBoss);
    bind.Field("imgBoss", imgBoss);
    bind.Field("sliBossHP", sliBossHP);
    bind.Field("sliLevelProgress", sliLevelProgress);
    bind.Field("txtBossNameHP", txtBossNameHP);
    bind.Field("txtBossLevel", txtBossLevel);
    bind.Field("txtLevelProgress", txtLevelProgress);
}

void PVEItem::SetData() {
    const PVEModule& dungeon = *Client::Ins()->PVE;
    const PVEMapData* level = dungeon.NowPveMapData;
    const ChapterState state = dungeon.ChapterState(level->Chapters + ChapterOffset);
    GetNode()->SetActive(state != ChapterState::None);
    // Leaves before the neighbour is looked up, so PrevChapter and NextChapter are asked only for
    // a chapter that has a state.
    if (state == ChapterState::None) return;

    // The state above is worked out from the current map's Chapters, so `level` may move to the
    // neighbour only after it.
    if (ChapterOffset != 0) level = ChapterOffset < 0 ? level->PrevChapter() : level->NextChapter();
    const Atlas& pictures = *Client::Ins()->Player->PVEAtlas();
    imgBG->SetSprite(pictures.GetSprite(Format("PVEBG{0}", level->MapID)));
    imgTitle->SetSprite(pictures.GetSprite(Format("PVETitle{0}", level->MapID)));
    goChapterPass->SetActive(state == ChapterState::Pass);
    goChapterLock->SetActive(state == ChapterState::Lock);
    goBoss->SetActive(state == ChapterState::Now);
    if (state == ChapterState::Now) ShowBoss(*level);
}

void PVEItem::ShowBoss(const PVEMapData& level) {
    const Client* client = Client::Ins();
    const float health = client->PVE->ResidualBossHP;
    sliBossHP->SetValue(health);
    txtBossNameHP->SetText(Format("{0}({1:P})", client->Game->HeroDatas.At(level.BossID).Name, health));
    txtBossLevel->SetText(Format("Lv.{0}", level.BossLevel));
    // The casts keep the fraction: level 3 of 10 gives 0.3, where dividing whole numbers would
    // give 0.
    sliLevelProgress->SetValue(static_cast<float>(level.LevelIndex) / static_cast<float>(level.LevelCount));
    txtLevelProgress->SetText(Format("{0}/{1}", level.LevelIndex, level.LevelCount));

    const Atlas& portraits = *client->Player->CharacterAtlas();
    const auto portrait = portraits.GetSprite(Format("{0}_0", level.BossID));
    // A boss with no sprite under its plain id falls back to the enemy one: id 12 tries "12_0"
    // first, then "Enemy12_0".
    imgBoss->SetSprite(portrait ? portrait : portraits.GetSprite(Format("Enemy{0}_0", level.BossID)));
}

TWOFOLD_COMPONENT(PVEItem);

}  // namespace twofold
