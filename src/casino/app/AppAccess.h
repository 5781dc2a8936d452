#pragma once

#include "casino/CasinoAccess.h"
#include "casino/app/SCCGameDelegate.h"
#include "casino/app/SunnyCoveUtils.h"
#include "data/player/MobileDefaultsVO.h"
#include "data/player/SunnyUserData.h"

/// Short ways to this app's own singletons, beside the casino's; its player record is `SunnyUserData::GetInstance`.
/// For source files only.
namespace sunnyCove {

/// This app's game delegate; null before the game has one.
inline SCCGameDelegate* AppDelegate() { return tarnwick::TWGame::GetCustomeGameDelegate<SCCGameDelegate>(); }
inline SunnyCoveUtils& AppUtils() { return *SunnyCoveUtils::GetInstance(); }
/// The mobile defaults sheet's record; null when the sheet has none (where `MobileDefaultsVO::Current` gives an
/// empty one).
inline Ref<MobileDefaultsVO> MobileDefaults() {
    return whitelabel::GameData().GetFirstVO<MobileDefaultsVO>(MobileDefaultsVO::kSheet);
}

} // namespace sunnyCove
