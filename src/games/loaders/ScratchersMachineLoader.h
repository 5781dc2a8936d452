#pragma once

#include "games/loaders/RouletteMachineLoader.h"

namespace whitelabel {

/// Opens one scratch card, keeps the scratcher statistics, and lets the player page to the neighbouring cards of the
/// scratchers list from inside the game.
class ScratchersMachineLoader : public RouletteMachineLoader {
public:
    /// The switch to the next card waits this long, in frames.
    static constexpr int kSwitchFrames = 25;

    ScratchersMachineLoader();
    ~ScratchersMachineLoader() override;

    void HandleMachineEvent(EngineDictionary* event) override;
    void UnloadMachine() override;
    void ResetMachine() override;
    void Retire() override;

    void LoadNextScratcherMachine();
    void LoadPreviousScratcherMachine();

    bool getCanSwitchCard() const { return canSwitchCard; }
    /// The card after or before this one in the scratchers list, round the ends; empty when it is not in the list.
    static std::string NeighbourOf(const std::string& machineId, bool forward);

protected:
    int Category() const override;
    bool SideMenuWanted() const override;
    std::string BuildUrl(const tarnwick::TWMachineVO& machine, const dorodavir::SGMachineParams& record,
                         const TableBets& bets) override;

private:
    class SwitchTarget;

    void ScheduleSwitch(bool forward);
    void CancelSwitch();
    void SwitchCard(bool forward);

    bool canSwitchCard = false;
    /// The switch tween's target, which ends it when the loader goes.
    std::unique_ptr<SwitchTarget> switchTarget;
};

} // namespace whitelabel
