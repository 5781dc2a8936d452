/*
 * Fills a machine's record from its configuration row and answers what the lobby asks of it:
 * whether it must be downloaded, needs a newer app, is barred by country or platform, and where
 * its icon picture lies. MapFields ties the sheet's column names to the fields, while the preview
 * and timed-unlock state is set at run time and is cleared on each fill. The checks only read the
 * record and the device's state, so they can be called in any order once it is filled.
 */
#include "lobby/catalogue/TWMachineVO.h"

#include "foundation/NumberConversion.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "net/assets/AssetPaths.h"
#include "net/assets/TWAssetDownloadManager.h"
#include "services/device/TWGenericUtils.h"

#include <algorithm>

namespace tarnwick {
namespace {

// Both ends belong to the range: types 3 and 14 need no download, types 2 and 15 do.
constexpr int kFirstRemoteGameType = 3;
constexpr int kLastRemoteGameType = 14;

} // namespace

// The preview and timed-unlock fields have no column in MapFields, so filling the record would not
// reset them by itself.
void TWMachineVO::SetVOVariables() {
    EndTimedUnlock();
    setIsPreviewEnabled(false);
    TWReadOnlyVO::SetVOVariables();
}

// The names must match the sheet's columns exactly. A new column needs both a field in the class
// and a line here.
void TWMachineVO::MapFields(VOFields& fields) {
    fields.Bind("machine_identifier", identifier);
    fields.Bind("machine_name", name);
    fields.Bind("machine_displayName", displayName);
    fields.Bind("machine_type", type);
    fields.Bind("machine_jsGameType", jsGameType);
    fields.Bind("machine_levelRequired", levelRequired);
    fields.Bind("machine_featured", featured);
    fields.Bind("machine_isNew", isNew);
    fields.Bind("machine_VIPTier", VIPTier);
    // This column has no "machine_" prefix, unlike the others.
    fields.Bind("unlockCriteria", unlockCriteria);
    fields.Bind("machine_purchasePackId", purchasePackId);
    fields.Bind("machine_disableMachine", disableMachine);
    fields.Bind("machine_restrictedCountries", restrictedCountries);
    fields.Bind("machine_restrictedPlatforms", restrictedPlatforms);
    fields.Bind("machine_iOSVersion", iOSVersion);
    fields.Bind("machine_androidVersion", androidVersion);
    fields.Bind("machine_amazonVersion", amazonVersion);
    fields.Bind("machine_updateToPlay", updateToPlay);
    fields.Bind("machine_crossPromoUrl", crossPromoUrl);
    fields.Bind("machine_crossPromoGame", crossPromoGame);
    fields.Bind("machine_iconAssets", iconAssets);
    fields.Bind("machine_smallIcon", smallIcon);
    fields.Bind("machine_largeIcon", largeIcon);
    fields.Bind("machine_iconType", iconType);
    fields.Bind("machine_machineAssets", machineAssets);
    fields.Bind("machine_loadingScreenFolder", loadingScreenFolder);
    fields.Bind("machine_commonFolder", commonFolder);
    fields.Bind("machine_isPortraitGame", isPortraitGame);
    fields.Bind("machine_enableDualOrientation", enableDualOrientation);
    fields.Bind("machine_useNativeAndroidWebView", useNativeAndroidWebView);
    fields.Bind("machine_useWideScreenLayout", useWideScreenLayout);
    fields.Bind("machine_metagameMultiplier", metagameMultiplier);
    fields.Bind("machine_feedID", feedID);
    fields.Bind("machine_achievementID", achievementID);
    fields.Bind("machine_preRollVideoID", preRollVideoID);
    fields.Bind("machine_secondsPerSpin", secondsPerSpin);
    fields.Bind("machine_loungeName", loungeName);
    fields.Bind("machine_loungeAnalyticsName", loungeAnalyticsName);
}

// Only stores the time left; nothing in this class counts it down. A second call replaces the
// earlier time.
void TWMachineVO::StartTimedUnlock(std::int64_t seconds) {
    isTimedUnlock = true;
    timedUnlockSecondsLeft = seconds;
}

// Clears the flag and the seconds together, so that no old time is left behind on a machine whose
// unlock has ended.
void TWMachineVO::EndTimedUnlock() {
    isTimedUnlock = false;
    timedUnlockSecondsLeft = 0;
}

bool TWMachineVO::NeedsDownload() const {
    return jsGameType < kFirstRemoteGameType || jsGameType > kLastRemoteGameType;
}

bool TWMachineVO::NeedsNewerApp() const {
    const velisto::ApplicationPlatform platform = velisto::TWGenericUtils::GetApplicationPlatform();
    // Every platform other than Amazon and Google Play is checked against the iOS version.
    const float needed = platform == velisto::kPlatformAmazon       ? amazonVersion
                         : platform == velisto::kPlatformGooglePlay ? androidVersion
                                                                    : iOSVersion;
    // The sheets hold versions as real numbers, so 3.10.2 is 3.1.
    return needed > velisto::StringToNumber<float>(velisto::TWGenericUtils::GetGameVersion());
}

// Compares whole codes and minds upper and lower case, so the caller must pass the code as the
// sheet writes it.
bool TWMachineVO::IsRestrictedIn(const std::string& countryCode) const {
    const std::vector<std::string> countries = tree::Texts(restrictedCountries);
    return std::find(countries.begin(), countries.end(), countryCode) != countries.end();
}

// The sheet lists platforms by number, so the values of the ApplicationPlatform enum have to stay
// in step with it.
bool TWMachineVO::IsRestrictedOnThisPlatform() const {
    const auto platforms = tree::Children(restrictedPlatforms);
    return std::any_of(platforms.begin(), platforms.end(), [](const EngineObject* platform) {
        return tree::Int(platform) == velisto::TWGenericUtils::GetApplicationPlatform();
    });
}

std::string TWMachineVO::FindIconPicture(const std::string& iconFile) const {
    // The first asset id names the folder that holds the icons.
    const std::string assetId = tree::Text(tree::At(iconAssets, 0));
    const std::string folder = TWAssetDownloadManager::GetInstance()->GetAssetDestinationForId(assetId);
    // An empty folder means there is no known place for the asset. Going on would search the
    // documents folder itself.
    return folder.empty() ? "" : FindIconPictureIn(asset_paths::InDocuments(folder), iconFile);
}

std::string FindIconPictureIn(const std::string& folder, const std::string& iconFile) {
    // The name comes from configuration and becomes part of a path, so it is checked before any
    // path is built.
    if (!asset_paths::IsSafe(iconFile)) return {};
    // The sheets name a picture with its ending or without it; either way its files are NAME-hd.png and NAME.png.
    const std::string_view extension = ".png";
    std::string name = iconFile;
    // Both "lion.png" and "lion" become "lion", so the suffix below gives "lion-hd.png" and not
    // "lion.png-hd.png".
    if (const std::size_t position = name.find(extension); position != std::string::npos)
        name.erase(position, extension.size());

    const std::string path = folder + "/" + name;
    // Only the -hd file is looked for, yet the path returned has neither suffix nor ending:
    // "icons/lion" stands for "icons/lion-hd.png".
    return velisto::VLSFileSaverAdapter::FileExistAtPath(path + "-hd.png") ? path : "";
}

} // namespace tarnwick
