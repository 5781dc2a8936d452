/*
 * Holds what a blackjack table adds to the common machine record: rules of play, asset names, and
 * the tutorial and loading settings. MachineSheet builds one from a row of the blackjack sheet,
 * and MapFields ties each key of the row to the member that takes its value. A fresh record has
 * zeros, empty texts and all switches off.
 */
#pragma once

#include "lobby/catalogue/TWMachineVO.h"

namespace tarnwick {

/// A blackjack table.
class BlackjackMachineVO : public TWMachineVO {
public:
    int deckCount = 0;
    std::string assetFolder;
    std::string betSheetName;
    float deckShufflePercent = 0;
    std::string sideBets;
    bool enableTutorial = false;
    std::string loadingBgUrl;
    std::string tutorialGameId;
    int numPlayers = 0;
    int splitMode = 0;
    bool autoStandOn21 = false;
    bool conditionlessDoubleDown = false;
    bool drawOneCardAfterAcesSplit = false;
    std::int64_t tutorialReward = 0;
    bool loadMachineDataWithUrl = false;
    bool enableChipScroll = false;

protected:
    void MapFields(VOFields& fields) override {
        // The base binds the fields that machines of every category share; without this call they
        // would be missing from blackjack records.
        TWMachineVO::MapFields(fields);
        // Each key is the member's name behind "machine_", so renaming a member must not change
        // its key.
        fields.Bind("machine_deckCount", deckCount);
        fields.Bind("machine_assetFolder", assetFolder);
        fields.Bind("machine_betSheetName", betSheetName);
        fields.Bind("machine_deckShufflePercent", deckShufflePercent);
        fields.Bind("machine_sideBets", sideBets);
        fields.Bind("machine_enableTutorial", enableTutorial);
        fields.Bind("machine_loadingBgUrl", loadingBgUrl);
        fields.Bind("machine_tutorialGameId", tutorialGameId);
        fields.Bind("machine_numPlayers", numPlayers);
        fields.Bind("machine_splitMode", splitMode);
        fields.Bind("machine_autoStandOn21", autoStandOn21);
        fields.Bind("machine_conditionlessDoubleDown", conditionlessDoubleDown);
        fields.Bind("machine_drawOneCardAfterAcesSplit", drawOneCardAfterAcesSplit);
        fields.Bind("machine_tutorialReward", tutorialReward);
        fields.Bind("machine_loadMachineDataWithUrl", loadMachineDataWithUrl);
        fields.Bind("machine_enableChipScroll", enableChipScroll);
    }
};

} // namespace tarnwick
