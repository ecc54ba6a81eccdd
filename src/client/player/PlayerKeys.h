#pragma once

// The keys under which the PlayerModule saves.
namespace twofold::PlayerKeys {

inline constexpr const char* kCoin = "Coin";
inline constexpr const char* kDiamond = "Diamond";
inline constexpr const char* kPot = "Pot";
inline constexpr const char* kSkillPoints = "SkillPoints";
inline constexpr const char* kWarriorBadges = "WarriorBadges";
inline constexpr const char* kActivityPoints = "ActivityPoints";
inline constexpr const char* kDoubleActivity = "DoubleActivity";
inline constexpr const char* kIsDoubleBtnClicked = "IsDoubleBtnClicked";
inline constexpr const char* kIsFirstOpenTransferDialog = "IsFirstOpenTransferDialog";
inline constexpr const char* kFirstLoginDay = "FirstLoginDay";
inline constexpr const char* kEndOfToday = "TodayTime235959";
inline constexpr const char* kOfflineTime = "OfflineTime";
// The latest second at which the game was seen running: the start of the time away after a game that was killed.
inline constexpr const char* kLastSeenTime = "LastSeenTime";
// The seconds away of an offline reward that was offered and neither taken nor turned down: the next start offers them
// again, with any time away since.
inline constexpr const char* kOfflineOffer = "OfflineOffer";
// Up to when the wait for the next free skill point has been counted.
inline constexpr const char* kRecoverStamp = "RecoverStamp";
inline constexpr const char* kGuide = "Guide";
inline constexpr const char* kName = "name";
inline constexpr const char* kFlagIndex = "imgIndex";

}  // namespace twofold::PlayerKeys
