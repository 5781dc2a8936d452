#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// One machine of the machine configuration.
class TWMachineVO : public TWReadOnlyVO {
public:
    virtual std::string GetMachineAnalyticsName() const { return identifier; }

    std::string identifier;
    std::string name;
    int levelRequired = 0;
    float iOSVersion = 0;
    float androidVersion = 0;
    float amazonVersion = 0;
    int type = 0;
    int jsGameType = 0;
    bool useWideScreenLayout = false;
    std::vector<std::string> restrictedCountries;
    std::vector<std::string> restrictedPlatforms;
    std::string loadingScreenFolder;
    std::string commonFolder;
    std::string displayName;
    bool isPortraitGame = false;
    std::string crossPromoUrl;
    bool disableMachine = false;
    bool enableDualOrientation = false;
    std::string loungeAnalyticsName;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("machine_identifier", identifier);
        fields.Bind("machine_name", name);
        fields.Bind("machine_levelRequired", levelRequired);
        fields.Bind("machine_iOSVersion", iOSVersion);
        fields.Bind("machine_androidVersion", androidVersion);
        fields.Bind("machine_amazonVersion", amazonVersion);
        fields.Bind("machine_type", type);
        fields.Bind("machine_jsGameType", jsGameType);
        fields.Bind("machine_useWideScreenLayout", useWideScreenLayout);
        fields.Read("machine_restrictedCountries", restrictedCountries);
        fields.Read("machine_restrictedPlatforms", restrictedPlatforms);
        fields.Bind("machine_loadingScreenFolder", loadingScreenFolder);
        fields.Bind("machine_commonFolder", commonFolder);
        fields.Bind("machine_displayName", displayName);
        fields.Bind("machine_isPortraitGame", isPortraitGame);
        fields.Bind("machine_crossPromoUrl", crossPromoUrl);
        fields.Bind("machine_disableMachine", disableMachine);
        fields.Bind("machine_enableDualOrientation", enableDualOrientation);
        fields.Bind("machine_loungeAnalyticsName", loungeAnalyticsName);
    }
};

} // namespace tarnwick
