#pragma once

#include <array>

// The client's fixed names and constants.
namespace twofold::Defines {

// Preference keys.
inline constexpr const char* SettingUDID = "UDID";
inline constexpr const char* SettingNotificatuons = "SettingNotificatuons";
inline constexpr const char* SettingVibration = "SettingVibration";

// Events of the host.
inline constexpr const char* LogoutEvent = "User.Logout";
inline constexpr const char* IAPUpdateEvent = "IAP.Update";
inline constexpr const char* ConfigUpdateEvent = "Config.Update";

// What the host can be asked to share.
inline constexpr const char* ShareAssetsImage = "AssetImage";
inline constexpr const char* ShareMarketUrl = "MarketURL";

inline constexpr int ALL_MAPS = 15;
// Time limits of a dungeon and a ladder fight, in seconds.
inline constexpr int PVETime = 30;
inline constexpr int PVPTime = 120;

// In the order of the settings' list.
inline constexpr std::array<const char*, 5> Languages = {"zh", "zht", "en", "es", "vi"};
// Text keys, indexed by EquipType and by ProfessionType.
inline constexpr std::array<const char*, 5> EquipTypeNames = {"DEFINE_1", "DEFINE_2", "DEFINE_3", "DEFINE_4",
                                                              "DEFINE_5"};
inline constexpr std::array<const char*, 6> HeroTypeNames = {"",         "DEFINE_6", "DEFINE_7",
                                                             "DEFINE_8", "DEFINE_9", "DEFINE_10"};

}  // namespace twofold::Defines
