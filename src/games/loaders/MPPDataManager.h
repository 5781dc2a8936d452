#pragma once

#include "engine/base/EngineArray.h"
#include "engine/base/EngineObject.h"
#include "lobby/catalogue/PokerMachineVO.h"

#include <cstdint>
#include <string>

namespace whitelabel {

/// The poker variants, as the pages and the bet ladders know them.
enum class CurrentHTMLGameType {
    MultiStrike = 0,
    MultiPlay = 1,
    ClassicPoker = 2,
    DoubleOrNothing = 3,
    MultiStrikeTrio = 4
};

/// The numbers of the video-poker machine being played: its bet ladder, default and maximum bets, pay table,
/// free-ride odds and double-or-nothing packs, and the poker analytics. The loader primes it per machine; the values
/// stay until the next poker machine.
class MPPDataManager : public EngineObject {
public:
    static MPPDataManager* GetInstance();

    EngineArray* getBetStructure() const { return betStructure; }
    void setBetStructure(EngineArray* rows) { betStructure = rows; }
    tarnwick::PokerMachineVO* getMachineConfigVo() const { return machineConfigVo; }
    void setMachineConfigVo(tarnwick::PokerMachineVO* machine) { machineConfigVo = machine; }
    std::int64_t getNewMaxBet() const { return newMaxBet; }
    void setNewMaxBet(std::int64_t bet) { newMaxBet = bet; }
    int getNumberOfActiveHands() const { return numberOfActiveHands; }

    /// Reads the sheet; the ladder for the page: texts in one "ante" table for classic poker, numbers otherwise.
    Ref<EngineArray> GetBetStructure(const std::string& sheetName, CurrentHTMLGameType variant);
    std::int64_t GetDefaultBet();
    std::int64_t GetMaxBet();
    /// After a level-up: a higher maximum bet is announced with the bet-unlock popup.
    void UpdateMaxBet();
    EngineArray* GetPaytable(const std::string& sheetName);
    EngineArray* GetFreeRideProbability(const std::string& sheetName);
    EngineArray* GetDONPacks(const std::string& sheetName);
    /// Sends the casino's balance, not `amount`, to the open poker page.
    void UpdateCoins(std::int64_t amount);
    void SetNumberOfActiveHands(int hands);
    void SetCommonNameVoForMachine(const std::string& machineId) { commonName = machineId; }

    void TrackHandWon(int hands);
    void TrackHandWonInCPNMSP(const std::string& handName, const std::string& level);
    void TrackTurbo(int state);
    void TrackMaxbet(std::int64_t bet);
    void TrackPrimarySource(std::int64_t amount, const std::string& action);
    void TrackPrimarySink(std::int64_t amount, const std::string& action);

private:
    MPPDataManager();

    /// The value of the last row from the first whose "level" the player has reached, scanning as `stopEarly` says.
    std::int64_t LevelMaximum(bool stopEarly) const;

    Ref<EngineArray> betStructure = MakeRef<EngineArray>();
    Ref<tarnwick::PokerMachineVO> machineConfigVo;
    int numberOfActiveHands = 0;
    std::string commonName;
    std::int64_t maxBet = 0;
    bool betStructureLoaded = false;
    std::int64_t newMaxBet = 0;
};

} // namespace whitelabel
