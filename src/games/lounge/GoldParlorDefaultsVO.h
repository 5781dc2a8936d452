#pragma once

#include "data/config/TWBasicVO.h"

namespace goldparlor {

/// The lounge's tuning: the one row of its sheet. An absent key reads as 0, false or empty.
class GoldParlorDefaultsVO : public tarnwick::TWReadOnlyVO {
public:
    static constexpr const char* kSheet = "goldParlorDefaults";

    /// Open to the player: neither switched off nor in maintenance, and the player's level reached.
    bool IsAvailableAtLevel(int level) const { return !disableGoldParlor && !maintenanceMode && level >= unlockLevel; }

    int unlockLevel = 0;
    /// Signs the lounge's launch address, and follows its base address.
    std::string featureName;
    std::string loadingAsset;
    std::string loaderType;
    std::string gameAssetFolder;
    std::string gameType;
    std::string font;
    std::string machineFolder;
    /// A number, written as text.
    std::string standardJackpotText;
    std::string gamePrefix;
    std::string gameName;
    bool disableGoldParlor = false;
    bool enableBetChooser = false;
    bool maintenanceMode = false;
    bool useNativeAndroidWebView = false;
    bool useNativeAndroidWebViewAmazon = false;
    bool clearTexturesForGP = false;
    /// A newly released lounge of its own, announced once.
    bool enableCustomLounge = false;
    std::string customLoungeName;
    bool enableLoungeCustomSurfacingScreen = false;
    std::string scoreboxMachineName;
    std::string scoreboxAnalyticsID;
    std::string scoreboxLoungeAnalyticsName;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("unlockLevel", unlockLevel);
        fields.Bind("featureName", featureName);
        fields.Bind("loadingAsset", loadingAsset);
        fields.Bind("loaderType", loaderType);
        fields.Bind("gameAssetFolder", gameAssetFolder);
        fields.Bind("gameType", gameType);
        fields.Bind("font", font);
        fields.Bind("machineFolder", machineFolder);
        fields.Bind("standardJackpotText", standardJackpotText);
        fields.Bind("gamePrefix", gamePrefix);
        fields.Bind("gameName", gameName);
        fields.Bind("disableGoldParlor", disableGoldParlor);
        fields.Bind("enableBetChooser", enableBetChooser);
        fields.Bind("maintenanceMode", maintenanceMode);
        fields.Bind("useNativeAndroidWebView", useNativeAndroidWebView);
        fields.Bind("useNativeAndroidWebViewAmazon", useNativeAndroidWebViewAmazon);
        fields.Bind("clearTexturesForGP", clearTexturesForGP);
        fields.Bind("enableCustomLounge", enableCustomLounge);
        fields.Bind("customLoungeName", customLoungeName);
        fields.Bind("enableLoungeCustomSurfacingScreen", enableLoungeCustomSurfacingScreen);
        fields.Bind("scoreboxMachineName", scoreboxMachineName);
        fields.Bind("scoreboxAnalyticsID", scoreboxAnalyticsID);
        fields.Bind("scoreboxLoungeAnalyticsName", scoreboxLoungeAnalyticsName);
    }
};

} // namespace goldparlor
