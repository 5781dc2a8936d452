#pragma once

#include "games/loaders/MachineEventDelegate.h"

class EngineArray;

namespace dorodavir {
struct SGMachineParams;
}

namespace tarnwick {
class PokerMachineVO;
}

namespace whitelabel {

enum class CurrentHTMLGameType;

/// Opens the video-poker variants (multi-strike, its trio, multi-play, classic poker) and the double-or-nothing game
/// of the outside partner, with the numbers that the poker data manager keeps.
class PokerMachineLoader : public MachineEventDelegate {
public:
    void HandleMachineEvent(EngineDictionary* event) override;
    std::string LoadMachine(const std::string& machineId, bool deferShow, bool portraitRequested,
                            const std::string& source) override;
    void ShowWebView() override;
    void UnloadMachine() override;

    /// By the first code that the machine's category holds; multi-strike when none.
    static CurrentHTMLGameType VariantOf(const std::string& category);

private:
    void BuildInHouseUrl(const tarnwick::PokerMachineVO& machine, CurrentHTMLGameType variant,
                         dorodavir::SGMachineParams& record, std::int64_t maxBet);
    void OpenDoubleOrNothing(tarnwick::PokerMachineVO& machine, EngineArray* bets, bool deferShow,
                             const std::string& source);
    void HandResult(EngineDictionary* event);
    void MultiStrikeResult(EngineDictionary* params, bool trio);
    void PrimarySource(EngineDictionary* event);
    void NamedEvent(EngineDictionary* event);
    void BuyDoubleOrNothingPack(EngineDictionary* event);
};

} // namespace whitelabel
