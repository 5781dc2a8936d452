/*
 * Connects the game to the device: it adds state, checks and order to calls that end in Java
 * functions, while plain pass-through calls go straight there. The single instance holds what
 * belongs to one run, namely launch parameters, loader count, support session and video delegate,
 * and ForgetRun clears the first three. Video states come back as a notification, pass through the
 * instance and reach the delegate given to ShowYoutubeVideo. Rotation works through flags in
 * EngineUtils, and the backup calls carry a player id across runs through JSON text kept by Java.
 */
#include "services/device/TWGenericUtils.h"

#include "core/TWGame.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "display/EngineUtils.h"
#include "display/screens/VLSGameLayer.h"
#include "engine/app/EngineDirector.h"
#include "engine/base/Log.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/Base64.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "jni/TWGenericUtilsJni.h"

namespace velisto {

using tarnwick::TWGame;

namespace {

constexpr const char* kSavedPlayerIdKey = "SavedTWID";
constexpr const char* kSupportUrlKey = "SUPPORT_TICKET_URL_KEY";

// Sets both portrait flags together, because ResetDeviceAfterPotraitGame acts when either one is
// set.
void SetPortrait(bool portrait) {
    EngineUtils& display = *EngineUtils::GetInstance();
    display.setGameInPortraitMode(portrait);
    display.setIsCurrentAutoRotateLayoutPortrait(portrait);
    EngineDirector::Shared().Pause();
}

// An empty id changes nothing, so a missing backup cannot blank the stored id. The value comes
// first in setString and the key second.
void RestorePlayerId(const std::string& playerId) {
    if (playerId.empty()) return;
    UserDefaults().setString(playerId, "TW_ID_KEY");
    if (tarnwick::TWUserData* player = TWGame::GetUserData()) player->setIsRestoredUser(true);
}

/// The init config's address, remembered for runs that never get an init config.
std::string SupportTicketBaseUrl() {
    const tarnwick::TWGameDataManager* gameData = TWGame::GetGameDataManager();
    const std::string configured = gameData ? gameData->GetConfig().mobileSupportURL : "";
    // With no configured address, the one saved by an earlier run wins over the built-in setting.
    // If one run is configured with A and the next has no config, the next run still uses A.
    if (configured.empty()) return UserDefaults().getString(kSupportUrlKey, GetSettings().supportTicketUrl);
    UserDefaults().setString(configured, kSupportUrlKey);
    UserDefaults().synchronize();
    return configured;
}

} // namespace

// Never deleted, so the observer registered in the constructor stays valid for the whole process.
TWGenericUtils* TWGenericUtils::GetInstance() {
    static auto* const instance = new TWGenericUtils;
    return instance;
}

void TWGenericUtils::ForgetRun() {
    TWGenericUtils& device = *GetInstance();
    device.appLaunchParams = nullptr;
    // Resets the count without a call to Java, so the next ShowLoader counts from 0 to 1 and asks
    // Java for a loader again.
    device.loaderCount = 0;
    device.supportSessionActive = false;
}

TWGenericUtils::TWGenericUtils() {
    Observe(kTWYouTubeVideoPlayerStateChangedNotification, this, &TWGenericUtils::UpdateYouTubeVideoPlayerState);
    engine::Log("[TWGenericUtils] for AddObservers");
}

ApplicationPlatform TWGenericUtils::GetApplicationPlatform() {
    // Anything but exactly "amazon", an empty answer included, counts as Google Play. The first
    // result is kept for the process, and ForgetDeviceFacts does not reach it.
    static const ApplicationPlatform platform = GetPlatformJni() == "amazon" ? kPlatformAmazon : kPlatformGooglePlay;
    return platform;
}

void TWGenericUtils::ShowNativeMaintenanceModeAlert(Text title, Text message) { ShowAlert(title, message); }

void TWGenericUtils::ShowLoader() {
    if (++loaderCount == 1) ShowLoaderJni();
}

void TWGenericUtils::HideLoader() {
    // The check for zero comes first so that a surplus hide cannot make the count negative. Show,
    // show, hide, hide gives 1, 2, 1, 0, and just the last step calls Java.
    if (loaderCount > 0 && --loaderCount == 0) HideLoaderJni();
}

void TWGenericUtils::ShowCustomLoader(Text) {
    ShowCustomLoaderJni();
    EngineDirector::Shared().SetTouchDispatchEnabled(false);
}

void TWGenericUtils::HideCustomLoader() {
    HideCustomLoaderJni();
    EngineDirector::Shared().SetTouchDispatchEnabled(true);
    // The ends of touches that were down when the loader came up never arrived.
    if (VLSGameLayer* layer = EngineUtils::GetInstance()->rootLayer) layer->ClearTouchArray();
}

void TWGenericUtils::ShowInAppRating(Text url) { OpenURL(url); }

void TWGenericUtils::ShowShareActionSheet(Text text, Text url, float, float) { ShowShareActionSheetJni(text, url); }

void TWGenericUtils::ShowShareActionSheetWithImage(Text text, Text url, Text image, float, float) {
    ShowShareActionSheetWithImageJni(text, url, image);
}

void TWGenericUtils::ShowSupportTicket(Text userId) {
    // Nothing is put between base address and app id, so the base has to end where the id belongs.
    // App id 12, platform amazon and user 7 give "12_amazon&uid=7" after the base.
    ShowSupportTicketJni(SupportTicketBaseUrl() + GetFacebookAppID() + '_' + GetPlatform() + "&uid=" + userId +
                         "&ver=" + GetGameVersion() + "&info=" + base64_encode(VLSFileSaverAdapter::GetUserAgent()));
}

void TWGenericUtils::RotateDeviceForPotraitGame() {
    // Returns before SetPortrait, so the director is not paused for a rotation that has nothing to
    // change.
    if (EngineUtils::GetInstance()->getGameInPortraitMode()) return engine::Log("game already in portrait");
    SetPortrait(true);
    RotateDeviceForPotraitGameJni();
    EngineUtils::GetInstance()->setShouldAutorotateView(false);
}

void TWGenericUtils::ResetDeviceAfterPotraitGame() {
    EngineUtils& display = *EngineUtils::GetInstance();
    // Either flag alone is enough to need the reset. SetPortrait clears both, so a second call
    // stops here and does not pause the director again.
    if (!display.getGameInPortraitMode() && !display.getIsCurrentAutoRotateLayoutPortrait()) return;
    // No Java call: the device turns back by itself once the portrait game is gone.
    display.setShouldAutorotateView(true);
    SetPortrait(false);
}

void TWGenericUtils::LogCustomMessage(Text text) { engine::Log("Loadcustommsg is  : %s", text.c_str()); }

void TWGenericUtils::LoyaltyMallClaim(Text trackId) {
    if (tarnwick::TWUserDataManager* users = TWGame::GetUserDataManager()) users->GetRewardForLoyaltyMall(trackId);
}

void TWGenericUtils::SetLocalNotification(Text key, Text title, Text text, long delay, int identifier) {
    // The old notification under this key goes first, so setting a key again replaces it. The
    // delay must fit an int, as it is narrowed below.
    ClearLocalNotification(key);
    SetLocalNotificationJni(key, title, text, static_cast<int>(delay), identifier);
}

EngineDictionary* TWGenericUtils::GetBackedUpInfo() {
    return tree::Dictionary(VLSJSONParser::ParseData(GetBackedUpInfoJni()));
}

void TWGenericUtils::UpdateBackupData(EngineDictionary* backup) {
    // Null is ignored, but any other dictionary replaces the backup without a check. The rule
    // against overwriting lives in CheckAndSaveBackupData.
    if (backup) BackUpInfoJni(VLSJSONParser::GetEscapedJsonString(backup));
}

void TWGenericUtils::CheckAndSaveBackupData(Text playerId) {
    const EngineDictionary* backup = GetBackedUpInfo();
    // Without an id the backup is only read. With id 7 and no backup, a new one is written below;
    // with id 7 and a backup for 5, the 5 stays.
    if (playerId.empty()) return RestorePlayerId(tree::Text(backup, kSavedPlayerIdKey));
    if (backup) return;
    UpdateBackupData(tree::MakeDictionary({
        {kSavedPlayerIdKey, playerId},
        {"IsFacebookLoggedIn", tarnwick::TWFacebookAdapter::GetInstance()->IsLoggedIn()},
        {"vendorId", GetIdentifierForVendor()},
        {"advId", GetAdvertisingIdentifier()},
    }));
}

std::string TWGenericUtils::GetAppLaunchParam(Text key) const { return tree::Text(appLaunchParams, key); }

void TWGenericUtils::setAppLaunchParams(EngineDictionary* params) { appLaunchParams = params; }

void TWGenericUtils::ShowYoutubeVideo(Text video, int x, int y, int width, int height, bool flag,
                                      YoutubePlayerWidgetDelegate* delegate) {
    // Set before Java opens the player, so that even its first state change finds the delegate.
    videoDelegate = delegate;
    ShowYoutubeVideoJni(video, x, y, width, height, flag);
}

void TWGenericUtils::HideYoutubeView() {
    // Cleared first, so states that the closing player still sends reach nobody.
    videoDelegate = nullptr;
    HideYoutubeViewJni();
}

void TWGenericUtils::UpdateYouTubeVideoPlayerState(EngineString* state) {
    YouTubeVideoPlayerStateChanged(tree::Text(state), true);
}

void TWGenericUtils::YouTubeVideoPlayerStateChanged(Text state, bool) {
    // Without a delegate the state is dropped. The ended flag is true for this one state name
    // alone, and the delegate gets the raw name as well.
    if (videoDelegate) videoDelegate->YoutubePlayerStateChanged(state, state == "kYTPlayerStateEnded");
}

} // namespace velisto
