/*
 * Holds what a video-poker machine adds to the common record: its variant, hands, bets, pay table
 * and assets. MachineSheet builds it from a row of the poker sheet, and MapFields ties the row's
 * keys to the members.
 */
#pragma once

#include "lobby/catalogue/TWMachineVO.h"

namespace tarnwick {

/// A video-poker machine.
class PokerMachineVO : public TWMachineVO {
public:
    /// The poker variant.
    std::string category;
    // Null until a value is bound, like the other Ref members, so a reader has to check it first.
    Ref<EngineDictionary> handName;
    std::string betStructure;
    std::string payTable;
    Ref<EngineArray> handLayout;
    int activeHands = 0;
    // Bets are text here, unlike the hand counts, and need converting before they are compared: as
    // text, "90" sorts after "100".
    std::string maxBet;
    std::string defaultBet;
    std::string payTableSelector;
    std::string freeRideProbability;
    int numHands = 0;
    std::string assetFolderName;
    std::string loadingBg;
    Ref<EngineDictionary> handUniqueID;
    bool loadMachineDataWithUrl = false;
    std::string bgMusic;
    int royalFlushSubPayout = 0;

protected:
    void MapFields(VOFields& fields) override {
        TWMachineVO::MapFields(fields);
        // This is the variant's text, not the TWMachineCategory under which the catalogue files
        // the record.
        fields.Bind("machine_category", category);
        fields.Bind("machine_handName", handName);
        fields.Bind("machine_betStructure", betStructure);
        fields.Bind("machine_payTable", payTable);
        fields.Bind("machine_handLayout", handLayout);
        fields.Bind("machine_activeHands", activeHands);
        fields.Bind("machine_maxBet", maxBet);
        fields.Bind("machine_defaultBet", defaultBet);
        fields.Bind("machine_payTableSelector", payTableSelector);
        fields.Bind("machine_freeRideProbability", freeRideProbability);
        fields.Bind("machine_numHands", numHands);
        fields.Bind("machine_assetFolderName", assetFolderName);
        fields.Bind("machine_loadingBg", loadingBg);
        fields.Bind("machine_handUniqueID", handUniqueID);
        fields.Bind("machine_loadMachineDataWithUrl", loadMachineDataWithUrl);
        fields.Bind("machine_bgMusic", bgMusic);
        fields.Bind("machine_royalFlushSubPayout", royalFlushSubPayout);
    }
};

} // namespace tarnwick
