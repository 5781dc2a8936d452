#pragma once

#include "engine/base/Ref.h"
#include "foundation/VLSString.h"

#include <cstdint>
#include <string>
#include <vector>

class EngineArray;
class EngineDictionary;
class EngineObject;

namespace tarnwick {
class TWMachineVO;
}

namespace dorodavir {
struct SGMachineParams;
}

namespace whitelabel {

class WLGameDelegate;

// What the machine loaders share besides the shared ways to the casino: the steps of opening and closing a machine that
// every category takes alike.

/// The picture that a machine's web view shows while its page loads.
constexpr const char* kLoadingLogo = "Logo.jpg";

tarnwick::TWMachineVO* ActiveMachine();
/// Empty without an active machine.
std::string ActiveMachineId();
std::string ActiveMachineName();

using velisto::Contains;

/// The user defaults' sound switches, on while unset.
bool MusicOn();
bool EffectsOn();

/// Which device class the page lays itself out for. Some pages know no iPad Pro; bingo's fallback is "iPhone5".
enum class DeviceTests { WithIPadPro, WithoutIPadPro };
std::string DeviceName(bool wideScreen, DeviceTests tests = DeviceTests::WithIPadPro,
                       const std::string& fallback = "iPhone4");
/// The bets as decimal texts. Each is read as a 64-bit number, so that a bet past 2^31 keeps its value.
EngineArray* BetTexts(const std::vector<std::int64_t>& bets);
EngineArray* BetTexts(const EngineArray* bets);
/// The bets as numbers.
std::vector<std::int64_t> BetValues(const EngineArray* bets);
/// Empty, or the init config's "HtmlBaseUrl" for pages of package type 6.
std::string InHouseBaseUrl(int packageType);
/// A text of the init config.
std::string InitConfigText(const std::string& key);

/// A portrait game hides the HUD and holds the screen for a second while the device turns.
void ApplyPortrait(bool portrait);
/// Records the machine and its category as the open ones, and stops the lobby's music.
void OpenMachineRecord(tarnwick::TWMachineVO* machine, int category, bool stopMusic = true);
/// The game-enter event, from the screen the player comes from.
void TrackGameEnter(const std::string& machineId, const std::string& source);
void SetCreateSideMenuOnMachineLoad(bool create);
/// What a table's bet sheet offers.
struct TableBets {
    std::int64_t defaultBet = 0;
    std::int64_t maxBet = 0;
    std::int64_t maxChip = 0;
    EngineArray* chips = nullptr;
};
/// Reads the sheet's bets, and keeps its highest bet and chip as the casino's previous ones.
TableBets ReadTableBets(const std::string& sheet);
/// A launch record with what every category takes from its machine alike: the id, the type, the package and the
/// web view, and the casino's short name.
dorodavir::SGMachineParams LaunchRecord(const tarnwick::TWMachineVO& machine);
/// The casino delegate's wishes for every launch record.
void FillCasinoFlags(dorodavir::SGMachineParams& record, bool wideScreen);

// The player record's statistics of a game kind ("pokerStats"...), all numbers kept as text.

void SetFirstPlayed(EngineDictionary* stats);
/// One more under the machine in the statistics' dictionary `countsKey`.
void CountRound(EngineDictionary* stats, const std::string& countsKey, const std::string& machineId);
/// Keeps the larger of the stored "highest_win" and `win`.
void RaiseHighestWin(EngineDictionary* stats, std::int64_t win);
/// The game kind's and the overall last-played machine.
void SetLastPlayed(const std::string& kind, const std::string& machineId);

/// Whether the open machine is played as a tournament.
bool TournamentActiveOnMachine();

/// The device's time in seconds.
std::int64_t DeviceSeconds();

} // namespace whitelabel
