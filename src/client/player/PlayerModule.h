#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "client/core/BaseModule.h"
#include "client/core/ClientEvent.h"
#include "client/player/CurrencyType.h"

namespace twofold {

class Atlas;

// The player's wallet, daily state and profile, and the one road to a rewarded video. Every setter saves at once, and
// no balance falls below zero or overflows.
class PlayerModule : public BaseModule {
public:
    // Seconds away: the least that earns the offline reward, and the most that counts.
    static constexpr int OFFLINE_INTERNAL_TIME = 600;
    static constexpr int OFFLINE_LIMIT_TIME = 86400;
    static constexpr int kMaxSkillPoints = 30;
    static constexpr int kMaxWarriorBadges = 999;
    static constexpr int kDefaultDoubleActivity = 5;

    // None of these carries anything.
    static inline const ClientEvent EventOnRefreshCoinDiamondPot;
    static inline const ClientEvent EventOnTomorrow;
    static inline const ClientEvent GetADCoins;
    static inline const ClientEvent PushWatchAD;

    void Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) override;
    void Destroy() override;
    void ToJsonValue() override;

    double Coin() const { return coin_; }
    int Diamond() const { return diamond_; }
    int Pot() const { return pot_; }
    int SkillPoints() const { return skillPoints_; }
    int WarriorBadges() const { return warriorBadges_; }
    void SetCoin(double value);
    void SetDiamond(int value);
    void SetPot(int value);
    void SetSkillPoints(int value);
    void SetWarriorBadges(int value);

    // The flag asks for a toast.
    void AddCoin(double num, bool isTip);
    void AddDiamond(int num, bool isShow);
    void AddPot(int num, bool isShow);
    void AddSkillPoint(int num, bool isShow);
    void AddWarriorBadges(int num);

    // Each refuses, changing nothing, when the player holds too little; all but the badges then say so.
    bool UseCoin(double num);
    bool UseDiamond(int num);
    bool UsePot(int num);
    bool UseSkillPoint(int num);
    bool UseWarriorBadges(int num);
    bool UseCurrencyByType(CurrencyType type, double num);
    bool UseCurrencyByType(int type, double num) { return UseCurrencyByType(static_cast<CurrencyType>(type), num); }

    // The one place that decides when a day begins, by "TodayTime235959": true, and raises EventOnTomorrow, the first
    // time that a new day is seen. It asks at the start, every second and at pause and quit.
    bool isTomorrow();
    // Whether Init saw a new day.
    bool StartedOnNewDay() const { return startedOnNewDay_; }
    // The one road by which a module starts its daily counts afresh; call it once, while the client starts. `turn` runs
    // at once if this start is the first of a day (whose EventOnTomorrow came before the module listened), and at each
    // later day that the running game sees begin. Modules take their turns in the order in which they asked.
    template <class Owner>
    void OnEachNewDay(Owner* owner, void (Owner::*turn)()) {
        if (startedOnNewDay_) (owner->*turn)();
        EventOnTomorrow.Register(owner, turn);
    }
    std::int64_t TodayTime235959() const { return todayTime235959_; }
    bool IsFirstLoginDay();
    int FirstLoginDay() const { return firstLoginDay_; }
    void SetFirstLoginDay(int dayOfMonth);

    bool AddActivityPoints(int num);
    int ActivityPoints() const { return activityPoints_; }
    void SetActivityPoints(int value);
    int DoubleActivity() const { return doubleActivity_; }
    void SetDoubleActivity(int value);
    bool IsDoubleBtnClicked() const { return isDoubleBtnClicked_; }
    void SetIsDoubleBtnClicked(bool value);

    std::string Name() const;
    void SetName(const std::string& name);
    int FlagIndex() const;
    void SetFlagIndex(int index);
    bool IsFirstOpenTransferDialog() const { return isFirstOpenTransferDialog_; }
    void SetIsFirstOpenTransferDialog(bool value);
    int Guide() const { return guide_; }
    void SetGuide(int index);

    // The stamp from which the time away counts: the last pause, quit or claim of an offline reward, or the last
    // second that the game was seen running if it ended otherwise.
    std::int64_t OfflineTime() const { return offlineTime_; }
    void SetOfflineTime(std::int64_t stamp);
    // What OfflineTime would be if the game started now.
    static std::int64_t SavedLastSeen();
    // Seconds since then, within the limit, together with those of an offer that the last run left open.
    std::int64_t GetOfflineTime() const;
    // Seconds since OfflineTime alone, within the limit. The seconds of an offer left open were spent away before the
    // last run, which may already have counted them for its own purposes, such as the wait for a skill point.
    std::int64_t SecondsSinceOfflineTime() const;

    // An offline reward on offer is kept from the start until the player takes it or turns it down, so that a game
    // killed or quit meanwhile offers it again at its next start, with the time away since. Taking it (SetOfflineTime)
    // and turning it down (DropOfflineOffer) end it in the frame that pays or closes; so does a start that offers
    // nothing.
    void KeepOfflineOffer(std::int64_t secondsAway);
    void DropOfflineOffer();
    // The seconds of the offer still open, 0 if none.
    static std::int64_t SavedOfflineOffer();
    // Works out RewardCoin for that many seconds away. It pays nothing.
    double GetOfflineReward(std::int64_t hookTime, const std::function<void(double)>& onDone = {});
    // Pays RewardCoin with the video's bonus.
    void AdsGetOfflineReward(const std::function<void(double)>& onDone = {});
    double GetAddCoinReward() const;

    // The one road to a rewarded video, for every reward that one pays. `onDone` learns whether the video was watched
    // to its end; a request while another video is awaited plays none and learns false at once.
    void ShowVideo(std::function<void(bool)> onDone);
    // From a video's start until its answer has been given.
    bool IsAwaitingVideo() const { return isAwaitingVideo_; }

    const Atlas* TransferAtlas() { return AtlasNamed("UI"); }
    const Atlas* CommonAtlas() { return AtlasNamed("UI"); }
    const Atlas* PVEAtlas() { return AtlasNamed("PVE"); }
    const Atlas* SkillAtlas() { return AtlasNamed("Skill"); }
    const Atlas* AttrAtlas() { return AtlasNamed("Attr"); }
    const Atlas* EquipAtlas() { return AtlasNamed("Equip"); }
    const Atlas* HeroAtlas() { return AtlasNamed("HeroUI"); }
    const Atlas* TaskAtlas() { return AtlasNamed("Task"); }
    const Atlas* CharacterAtlas() { return AtlasNamed("Character"); }

    double RewardCoin = 0;

private:
    void LoadWallet();
    void LoadState();
    void OnRefreshInfo();
    const Atlas* AtlasNamed(const std::string& name);

    double coin_ = 0;
    int diamond_ = 0;
    int pot_ = 0;
    int skillPoints_ = 0;
    int warriorBadges_ = 0;
    int activityPoints_ = 0;
    int doubleActivity_ = 0;
    bool isDoubleBtnClicked_ = false;
    bool isFirstOpenTransferDialog_ = true;
    bool startedOnNewDay_ = false;
    bool isAwaitingVideo_ = false;
    int firstLoginDay_ = 0;
    int guide_ = 0;
    std::int64_t todayTime235959_ = 0;
    std::int64_t offlineTime_ = 0;
    // Seconds away of an offer that the last run left open; they count until the time away starts again.
    std::int64_t carriedAway_ = 0;
    std::map<std::string, std::shared_ptr<const Atlas>> atlases_;
};

}  // namespace twofold
