/*
 * Describes one bingo room as a catalogue entry, adding its assets, collectibles and bonus
 * settings to what every machine has. MapFields ties each data key to a member, and the members
 * are then read directly, as they are public.
 */
#pragma once

#include "lobby/catalogue/TWMachineVO.h"

namespace tarnwick {

/// A bingo room.
class BingoMachineVO : public TWMachineVO {
public:
    // With an empty analyticsName and identifier "bingo_7" this gives "bingo_7"; a name that is
    // set wins.
    std::string GetMachineAnalyticsName() const override { return analyticsName.empty() ? identifier : analyticsName; }

    std::string machineAssetFolder;
    std::string loadingBG;
    std::string assetURL;
    std::string configPath;
    Ref<EngineArray> collectibles;
    std::string collectibleID;
    std::string machineLoadingBG;
    std::string commonAssetFolder;
    std::string commonAssetURL;
    std::string bonusGameType;
    std::string collectibleReward;
    std::string analyticsName;
    Ref<EngineArray> collectiblesNew;
    Ref<EngineDictionary> colorAfterDaub;

protected:
    void MapFields(VOFields& fields) override {
        // Binds the base class's fields as well; without this call they would be left out for
        // bingo rooms.
        TWMachineVO::MapFields(fields);
        fields.Bind("machine_machineAssetFolder", machineAssetFolder);
        // Not the same as machineLoadingBG below: the two keys fill separate members.
        fields.Bind("machine_loadingBG", loadingBG);
        fields.Bind("machine_assetURL", assetURL);
        fields.Bind("machine_configPath", configPath);
        fields.Bind("collectibles", collectibles);
        fields.Bind("collectibleID", collectibleID);
        fields.Bind("machineLoadingBG", machineLoadingBG);
        fields.Bind("commonAssetFolder", commonAssetFolder);
        fields.Bind("commonAssetURL", commonAssetURL);
        fields.Bind("bonusGameType", bonusGameType);
        fields.Bind("collectibleReward", collectibleReward);
        fields.Bind("analyticsName", analyticsName);
        fields.Bind("collectiblesNew", collectiblesNew);
        fields.Bind("colorAfterDaub", colorAfterDaub);
    }
};

} // namespace tarnwick
