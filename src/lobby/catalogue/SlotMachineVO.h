/*
 * Holds what a slot machine adds to the common record, such as pay lines, bets, jackpot and
 * first-use bonus. MachineSheet builds it from a row of the slots sheet, with MapFields pairing
 * keys and members.
 */
#pragma once

#include "lobby/catalogue/TWMachineVO.h"

namespace tarnwick {

/// A slot machine.
class SlotMachineVO : public TWMachineVO {
public:
    int payLines = 0;
    std::string tournamentMachineName;
    /// Its column in the sheet of bets.
    std::string betValueName;
    bool hasProgressiveJackpot = false;
    std::string loadingBg;
    bool loadMachineDataWithUrl = false;
    std::string aristocratGameID;
    /// Whether it gives a first-use bonus.
    bool enableFUE = false;
    int spinsToFUEBonus = 0;
    std::string mathFileName;

protected:
    void MapFields(VOFields& fields) override {
        // The override replaces the base's version, so the common fields are bound only through
        // this call.
        TWMachineVO::MapFields(fields);
        fields.Bind("machine_payLines", payLines);
        fields.Bind("machine_tournamentMachineName", tournamentMachineName);
        fields.Bind("machine_betValueName", betValueName);
        fields.Bind("machine_hasProgressiveJackpot", hasProgressiveJackpot);
        fields.Bind("machine_loadingBg", loadingBg);
        fields.Bind("machine_loadMachineDataWithUrl", loadMachineDataWithUrl);
        fields.Bind("machine_aristocratGameID", aristocratGameID);
        // From here on the keys have no "machine_" prefix; adding one for uniformity would look up
        // different keys.
        fields.Bind("enableFUE", enableFUE);
        fields.Bind("spinsToFUEBonus", spinsToFUEBonus);
        fields.Bind("mathFileName", mathFileName);
    }
};

} // namespace tarnwick
