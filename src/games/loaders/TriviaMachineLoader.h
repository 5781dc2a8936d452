#pragma once

#include "games/loaders/MachineEventDelegate.h"

namespace whitelabel {

/// Opens the one trivia game, an outside provider's quiz in an in-house page, stores the player's nickname and turns
/// the page's coin rewards into XP.
class TriviaMachineLoader : public MachineEventDelegate {
public:
    static constexpr const char* kScreenName = "trivia_lobby";

    void HandleMachineEvent(EngineDictionary* event) override;
    std::string LoadMachine(const std::string& machineId, bool deferShow, bool portraitRequested,
                            const std::string& source) override;
    void ShowWebView() override;
    void UnloadMachine() override;

private:
    void RewardQuestion(EngineDictionary* event);
};

} // namespace whitelabel
