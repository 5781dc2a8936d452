#pragma once

#include "games/loaders/MachineEventDelegate.h"

namespace whitelabel {

/// Opens the in-house blackjack tables with their rules, side bets and tutorial, and keeps the player's blackjack
/// statistics from the page's events.
class BlackjackMachineLoader : public MachineEventDelegate {
public:
    void HandleMachineEvent(EngineDictionary* event) override;
    std::string LoadMachine(const std::string& machineId, bool deferShow, bool portraitRequested,
                            const std::string& source) override;
    void ShowWebView() override;
    void UnloadMachine() override;

    bool IsBlackjackTutorialShown(const std::string& machineId) const;

    /// The side bets of a table: each sheet entry with its "pays" sheet's content in place of the sheet's name.
    static EngineDictionary* SideBetPayTables(const std::string& sheetName);

private:
    void CountBlackjacks(EngineDictionary* event);
    void AddXpPerHand(EngineDictionary* event);
};

} // namespace whitelabel
