#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace tarnwick {

/// One machine of the machine configuration: what every game type shares. The catalogue makes and keeps them.
class TWMachineVO : public TWReadOnlyVO {
public:
    /// Also ends a preview and a timed unlock.
    void SetVOVariables() override;
    virtual std::string GetMachineAnalyticsName() const { return identifier; }

    /// A marketing event has opened the machine to everyone.
    bool getIsPreviewEnabled() const { return isPreviewEnabled; }
    void setIsPreviewEnabled(bool enabled) { isPreviewEnabled = enabled; }

    void StartTimedUnlock(std::int64_t seconds);
    void EndTimedUnlock();

    /// False for the games that are played straight from their maker's server.
    bool NeedsDownload() const;
    bool NeedsNewerApp() const;
    bool IsRestrictedIn(const std::string& countryCode) const;
    bool IsRestrictedOnThisPlatform() const;
    /// The downloaded picture of `smallIcon` or `largeIcon` as the texture cache names it; empty while it is missing.
    std::string FindIconPicture(const std::string& iconFile) const;

    /// A gifted or limited-time unlock is running.
    bool isTimedUnlock = false;
    std::int64_t timedUnlockSecondsLeft = 0;

    /// With its category's prefix, such as "S_". The key of every lookup.
    std::string identifier;
    /// What the web game knows the machine as.
    std::string name;
    std::string displayName;
    /// The machine's number: its bit among the player's unlocks, and its key in limited-time events.
    int type = 0;
    /// A `dorodavir::GamePackageType`.
    int jsGameType = 0;

    // Who may play it.
    int levelRequired = 0;
    bool featured = false;
    bool isNew = false;
    /// 0 for a machine that is not reserved for VIPs.
    int VIPTier = 0;
    std::string unlockCriteria;
    std::string purchasePackId;
    bool disableMachine = false;
    Ref<EngineArray> restrictedCountries;
    Ref<EngineArray> restrictedPlatforms;
    float iOSVersion = 0;
    float androidVersion = 0;
    float amazonVersion = 0;
    bool updateToPlay = false;
    std::string crossPromoUrl;
    std::string crossPromoGame;

    // Its files. The first id of an asset list names the folder.
    Ref<EngineArray> iconAssets;
    std::string smallIcon;
    std::string largeIcon;
    /// The kind of frame around the icon in the machine-open popup.
    int iconType = 0;
    Ref<EngineArray> machineAssets;
    std::string loadingScreenFolder;
    std::string commonFolder;

    // How it runs.
    bool isPortraitGame = false;
    bool enableDualOrientation = false;
    bool useNativeAndroidWebView = false;
    bool useWideScreenLayout = false;
    int metagameMultiplier = 0;
    int feedID = 0;
    std::string achievementID;
    std::string preRollVideoID;
    int secondsPerSpin = 0;
    std::string loungeName;
    std::string loungeAnalyticsName;

protected:
    void MapFields(VOFields& fields) override;

private:
    bool isPreviewEnabled = false;
};

/// "folder/name" for the file "name.png" when "folder/name-hd.png" exists; otherwise empty.
std::string FindIconPictureIn(const std::string& folder, const std::string& iconFile);

} // namespace tarnwick
