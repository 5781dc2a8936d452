#pragma once

#include "engine/base/EngineArray.h"
#include "engine/base/Ref.h"
#include "games/web/GamePackageType.h"

#include <cstdint>
#include <string>

namespace dorodavir {

/// What a machine loader knows of one web game before it opens: filled from the catalogue, the player's settings and
/// the loader's bets, and copied into the web-game screen, which keeps it for the life of the game.
struct SGMachineParams {
    /// The catalogue's "machine_identifier"; the machine of every coin and button report.
    std::string machineId;
    int machineType = 0;
    /// The bet ladder, shared by every copy. Each entry is an integer text.
    Ref<EngineArray> betList;
    std::int64_t defaultBet = 0;
    /// Worked out by the screen.
    int defaultBetIndex = 0;
    /// The page's betting script, made by the screen from the ladder.
    std::string slotMachineConfig;
    bool soundOn = true;
    /// The casino's name as outside providers know it.
    std::string casinoName;
    GamePackageType packageType = GamePackageType::Connector;
    /// As the loader built it; the web view decorates it by package type.
    std::string launchUrl;
    /// The catalogue's "machine_name", over which every signed page message is checked.
    std::string machineName;
    bool isPortrait = false;
    /// Cleared by the screen before it makes the view.
    bool needsNativeHUD = false;
    bool useWideScreenLayout = false;
    bool useNativeAndroidWebView = false;
    /// Double-or-nothing: who the player is without a social login.
    std::string dodImageUrl;
    std::string dodUserName;
    bool sfxOn = true;
    bool musicOn = true;
    bool dualOrientation = false;
    /// An in-house game that carries an outside provider's game id.
    bool isTWAristocrat = false;
    /// Handed to the view unchanged.
    int viewMode = 0;
};

} // namespace dorodavir
