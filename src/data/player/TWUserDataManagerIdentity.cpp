// The player's ids and name, and what the server knows of this device.

#include "core/TWGame.h"
#include "core/TWPlatformSDKManager.h"
#include "core/loading/TWGameLoader.h"
#include "core/loading/TWSequenceController.h"
#include "data/player/PlayerRequests.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSString.h"
#include "services/analytics/TWInhouseErrorTracker.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "services/support/HelpShiftManager.h"

namespace tarnwick {

using namespace requests;
using velisto::TWGenericUtils;
using velisto::UserDefaults;

namespace {

constexpr const char* kIdVersionKey = "TW_ID_UPDATE_VERSION";
constexpr const char* kFacebookIdKey = "TW_FB_ID_KEY";
constexpr const char* kVendorIdKey = "vendorID";
constexpr const char* kAdvertiserIdKey = "advertiserID";
constexpr const char* kGuestIdKey = "deviceId";
constexpr const char* kPushTokenKey = "APNS_KEY";
constexpr const char* kDeviceLinkedKey = "IS_ALREADY_FB_LOGGED";
constexpr const char* kIdentifierReportVersionKey = "deviceDetailsforceUpdateVersion";
constexpr int kIdentifierReportVersion = 1;
constexpr const char* kBackupFile = "BackUpDataFile.json";
constexpr const char* kFirstSyncMethod = "Device.syncToFacebook";

bool IsBackupEnabled() { return TWGame::GetInstance()->getDeviceBackupFeatureEnabled(); }

void UpdateIdentifiersInBackupFile() {
    using Files = velisto::VLSFileSaverAdapter;
    const std::string path = Files::GetFilePathInDocuments(kBackupFile);
    if (!Files::FileExistAtPath(path)) return;
    EngineDictionary* backup = tree::Dictionary(velisto::VLSJSONParser::ParseData(Files::GetFileFileContent(path)));
    if (!backup) return;
    tree::Set(backup, "vendorId", TWGenericUtils::GetIdentifierForVendor());
    tree::Set(backup, "advId", TWGenericUtils::GetAdvertisingIdentifier());
    Files::SaveFileContentToDocuments(kBackupFile, Json(backup));
}

} // namespace

void TWUserDataManager::SetFacebookID(const std::string& id) {
    facebookId = prefix.empty() ? id : velisto::VLSString::replaceString(id, prefix, "");
    TarnwickAnalyticsManager::GetInstance()->SetUserAttribute(facebookId, "fb_id");
}

std::string TWUserDataManager::GetFacebookIDWithPrefix() const { return facebookId.empty() ? "" : prefix + facebookId; }

std::string TWUserDataManager::GetFirstName() const {
    const std::string name = record ? record->GetFirstName() : "";
    if (name == kGuestName) return {};
    const bool signedIn =
        TWFacebookAdapter::GetInstance()->IsLoggedIn() || !UserDefaults().getString(kSignedInEmailKey).empty();
    return signedIn ? name : "";
}

void TWUserDataManager::SetFirstName(const std::string& name) {
    if (record) record->SetFirstName(name);
    SaveModifiedUserData();
}

int TWUserDataManager::GetAvatarId() const { return record ? record->GetAvatarId() : 0; }

void TWUserDataManager::SetAvatarId(int id) {
    if (record) record->SetAvatarId(id);
    SaveModifiedUserData();
}

void TWUserDataManager::SetCurrentUserLevel(int level) {
    Call("User.setCurrentLevel", {blobId, Platform(), GameVersion(), std::to_string(level)});
}

void TWUserDataManager::UpdateUserIDFromBackup() {
    if (!IsBackupEnabled()) return;
    TWGenericUtils::CheckAndSaveBackupData(platformId);
    platformId = UserDefaults().getString(kPlatformIdKey, platformId);
}

void TWUserDataManager::DeleteUserData() {
    blobId.clear();
    platformId.clear();
}

std::string TWUserDataManager::GetTWUserDetails() {
    const std::string storedId = UserDefaults().getString(kPlatformIdKey);
    if (!storedId.empty() && UserDefaults().getString(kIdVersionKey) == TWGenericUtils::GetVersionName()) {
        TWIDAdvancedFetchCompleted(storedId);
        return {};
    }
    return Json(tree::MakeDictionary({
        {"guestId", UserDefaults().getString(kGuestIdKey)},
        {"facebookId", facebookId},
        {"vendorId", TWGenericUtils::GetIdentifierForVendor()},
        {"advId", TWGenericUtils::GetAdvertisingIdentifier()},
        {"emailId", ""},
    }));
}

void TWUserDataManager::TWIDAdvancedFetchCompleted(const std::string& id) {
    platformId = id;
    UserDefaults().setString(platformId, kPlatformIdKey);
    UserDefaults().setString(TWGenericUtils::GetVersionName(), kIdVersionKey);
    if (IsBackupEnabled()) TWGenericUtils::CheckAndSaveBackupData(platformId);
    AnnouncePlayerToServices();
}

void TWUserDataManager::AnnouncePlayerToServices() {
    TarnwickAnalyticsManager::GetInstance()->ReinitializeAAMWithUser(blobId);
    TWInhouseErrorTracker::GetInstance()->Initialize(GetUserId(), TWGenericUtils::GetFacebookAppID(), Platform(),
                                                     TWGenericUtils::GetVersionName());
    HelpShiftManager::GetInstance()->SetUserIdentifier(blobId);
    TWPlatformSDKManager::GetInstance()->SetUserIdentifier(platformId);
    velisto::Post(kUserIdFetched);
}

void TWUserDataManager::GetGameIDFromServer() {
    const std::string storedId = UserDefaults().getString(kPlatformIdKey);
    if (!storedId.empty() && AreReportedIdentifiersCurrent()) {
        platformId = storedId;
        TWIDFetchCompleted();
        return;
    }
    Call("User.getGameId",
         {Quoted(UserDefaults().getString(kGuestIdKey)), Quoted(facebookId),
          Quoted(TWGenericUtils::GetIdentifierForVendor()), Quoted(TWGenericUtils::GetAdvertisingIdentifier()), ""},
         {this, &TWUserDataManager::GetGameIDFromServerSuccess}, {this, &TWUserDataManager::GetGameIDFromServerFailed});
}

void TWUserDataManager::GetGameIDFromServerSuccess(EngineDictionary* reply) {
    const std::string id = tree::Text(tree::Dictionary(reply, "data"), "id");
    // A reply without an id is taken as a failure: stored, the empty id would wipe the device's platform id, and the
    // next start would have to find its player again from the device's identifiers alone.
    if (id.empty()) {
        GetGameIDFromServerFailed(reply);
        return;
    }
    platformId = id;
    UserDefaults().setString(platformId, kPlatformIdKey);
    StoreReportedIdentifiers();
    TWIDFetchCompleted();
    TarnwickAnalyticsManager::GetInstance()->TrackTWIDGenerated();
}

void TWUserDataManager::GetGameIDFromServerFailed(EngineObject* failure) {
    ReportFailure("TWID Creation Failed", failure);
}

void TWUserDataManager::TWIDFetchCompleted() {
    AnnouncePlayerToServices();
    TWFacebookAdapter::GetInstance()->SetUserId(platformId);
}

bool TWUserDataManager::AreReportedIdentifiersCurrent() const {
    return UserDefaults().getString(kVendorIdKey) == TWGenericUtils::GetIdentifierForVendor() &&
           UserDefaults().getString(kAdvertiserIdKey) == TWGenericUtils::GetAdvertisingIdentifier() &&
           UserDefaults().getString(kFacebookIdKey) == facebookId;
}

void TWUserDataManager::StoreReportedIdentifiers() {
    UserDefaults().setString(TWGenericUtils::GetIdentifierForVendor(), kVendorIdKey);
    UserDefaults().setString(TWGenericUtils::GetAdvertisingIdentifier(), kAdvertiserIdKey);
    if (!facebookId.empty()) UserDefaults().setString(facebookId, kFacebookIdKey);
}

void TWUserDataManager::UpdateTWIDDetails() {
    const std::string storedId = UserDefaults().getString(kPlatformIdKey);
    const bool restored = record && record->getIsRestoredUser();
    const bool reportedBefore = UserDefaults().getInt(kIdentifierReportVersionKey) == kIdentifierReportVersion;
    if (reportedBefore && !restored && AreReportedIdentifiersCurrent()) {
        platformId = storedId;
        return;
    }
    Call("User.updateGameId",
         {storedId, "", Quoted(TWGenericUtils::GetIdentifierForVendor()),
          Quoted(TWGenericUtils::GetAdvertisingIdentifier()), "", restored ? "1" : "0"},
         {this, &TWUserDataManager::UpdateTWIDDetailsSucess});
}

void TWUserDataManager::UpdateTWIDDetailsSucess() {
    StoreReportedIdentifiers();
    UserDefaults().setInt(kIdentifierReportVersion, kIdentifierReportVersionKey);
    UserDefaults().synchronize();
    UpdateIdentifiersInBackupFile();
}

void TWUserDataManager::SetAPNSKeyToServer() {
    const std::string token = TWGenericUtils::GetPushNotificationRegistrationID();
    if (token.empty() || token == UserDefaults().getString(kPushTokenKey)) return;
    // Only an answer that accepts the token registers it: anything else leaves it to be sent again at the next start.
    Call("User.setApnsKey", {blobId, Platform(), Quoted(token)},
         {this,
          [token](EngineDictionary* reply) {
              if (!IsAccepted(reply)) return ReportFailure("APNS Key Saving Failed", reply);
              UserDefaults().setString(token, kPushTokenKey);
          }},
         {this, [](EngineObject* failure) { ReportFailure("APNS Key Saving Failed", failure); }});
}

void TWUserDataManager::SyncWithFb() {
    PostLoadingProgress(kFirstSyncMethod);
    Call(UserDefaults().getBool(kDeviceLinkedKey) ? "Device.saveFacebookDetails" : kFirstSyncMethod,
         {platformId, blobId, Json(SocialProfile(TWFacebookAdapter::GetInstance()->GetFirstName()))},
         {this, &TWUserDataManager::SyncWithFbSuccess},
         {this, [] { velisto::TWSequenceController::ProcessFailed(TWGameLoader::LoadingSyncingFBData); }});
}

void TWUserDataManager::SyncWithFbSuccess() {
    UserDefaults().setBool(true, kDeviceLinkedKey);
    UserDefaults().synchronize();
    if (EngineDictionary* backup = IsBackupEnabled() ? TWGenericUtils::GetBackedUpInfo() : nullptr) {
        tree::Set(backup, "IsFacebookLoggedIn", true);
        TWGenericUtils::UpdateBackupData(backup);
    }
    PostLoadingProgress(kFirstSyncMethod);
    velisto::TWSequenceController::ProcessCompleted(TWGameLoader::LoadingSyncingFBData);
}

} // namespace tarnwick
