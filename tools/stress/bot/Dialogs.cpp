// How the bot answers the dialogs that come up.
#include <map>

#include "client/pve/PVEModule.h"
#include "stress/bot/Chores.h"
#include "stress/bot/Sitting.h"

namespace twofold::Chores {
namespace {

// A lost boss is tried again once there has been time to grow.
constexpr double kSecondsAfterDefeat = 240;
// Named apart because two rewards below swap their plain button for this one when `WantsVideoFor`
// grants the day's video.
constexpr const char* kVideoButton = "GreenIconButton";

// The button is looked up in whichever dialog is on top, so this must run while the reward's
// dialog is still the newest. A tap that fails throws `OutOfReach`, and then no gain is entered.
void TakeReward(Sitting& sitting, const char* button, const char* deed) {
    sitting.TapAndWatch(Hands::DialogButton(button));
    sitting.NoteGain(deed);
}

void Leave(Sitting& sitting, const char* deed) {
    sitting.hands.Tap(Hands::DialogButton("OK"));
    sitting.Note(deed);
}

// Asking uses up the day's video for this reward: the first dialog of the day gets the video
// button, a second one gets "Normal".
void TakeOfflineReward(Sitting& sitting) {
    TakeReward(sitting, sitting.WantsVideoFor("offline reward") ? kVideoButton : "Normal", "offline rewards");
}

void TakeBossDrops(Sitting& sitting) {
    TakeReward(sitting, sitting.WantsVideoFor("better drops") ? kVideoButton : "OK", "boss fights won");
}

// The wait counts in seconds of play, so a boss lost at 1000 is put off until about 1240.
void GiveUpBoss(Sitting& sitting) {
    Leave(sitting, kBossDefeats);
    sitting.Postpone(kBossChore, kSecondsAfterDefeat);
}

// The cards can't be turned until the shuffle is over, and "OK" comes after them. Card 0 is
// "Items/PVERewardItem", card 1 is "Items/PVERewardItem (1)".
void TurnDungeonCards(Sitting& sitting) {
    constexpr double kShuffleSeconds = 3.5;
    sitting.hands.Wait(kShuffleSeconds);
    for (size_t card = 0; card < PVEModule::CAN_GET_REWARD_TIMES; ++card) {
        sitting.hands.Tap(Hands::Numbered("Items/PVERewardItem", card));
    }
    TakeReward(sitting, "OK", "dungeon fights won");
}

// Needed as an entry of its own: without it, fights and matching would fall through to the back
// key.
void Watch(Sitting&) {}

// Any other dialog is closed with the back key.
const std::map<std::string, void (*)(Sitting&)> kAnswers = {
    {"OffLineRewardDialog", TakeOfflineReward},
    {"GameWinDialog", TakeBossDrops},
    {"GameLoseDialog", GiveUpBoss},
    {"PVEFightBoard", Watch},
    {"PVEWinDialog", TurnDungeonCards},
    {"PVELoseDialog", [](Sitting& sitting) { Leave(sitting, "dungeon fights lost"); }},
    {"PVPMatchDialog", Watch},
    {"PVPFightBoard", Watch},
    {"PVPWinDialog", [](Sitting& sitting) { TakeReward(sitting, "OK", "ladder fights won"); }},
    {"PVPLoseDialog", [](Sitting& sitting) { Leave(sitting, "ladder fights lost"); }},
    {"CommonDialog", [](Sitting& sitting) { sitting.hands.Tap(Hands::DialogButton("Confirm")); }},
    {"PVEDialog", [](Sitting& sitting) { sitting.hands.Tap("PVEDialog(Clone)/Content/Close"); }},
    {"LotteryDialog", [](Sitting& sitting) { sitting.hands.Tap("LotteryDialog(Clone)/Panel/Close"); }},
    {"DoubleSpeedDialog", [](Sitting& sitting) { sitting.hands.Tap("DialogTitle/BtnClose"); }},
};

}  // namespace

// Names must match a key exactly. The answers may throw `OutOfReach`, which is passed on to the
// caller.
void AnswerDialog(Sitting& sitting, const std::string& dialog) {
    if (const auto answer = kAnswers.find(dialog); answer != kAnswers.end()) return answer->second(sitting);
    sitting.hands.Back();
}

}  // namespace twofold::Chores
