/*
 * Opens the support plugin's screens with details about the player, or a web page where the system
 * is too old for the plugin. Each plugin screen gets a JSON configuration built from the metadata,
 * the tags and the contact options. The source of the request is kept in the manager, because the
 * session's start and end arrive later as notifications and are reported with it.
 */
#include "services/support/HelpShiftManager.h"

#include "core/TWGame.h"
#include "data/player/TWUserData.h"
#include "display/EngineUtils.h"
#include "engine/base/Log.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "jni/TWSupportPluginJni.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "services/support/HelpShiftTagsVO.h"

#include <optional>

namespace tarnwick {

using velisto::TWGenericUtils;

namespace {

constexpr int kOldestSystemForPlugin = 21;
constexpr const char* kContactQuery = "&contact=1";

/// True when the system is too old for the plugin, and the web page was shown in its place.
bool ShowWebPageOnOldSystem(const std::string& query = {}) {
    // The limit itself is supported: version 20 gets the web page, 21 the plugin.
    if (!TWGenericUtils::isOSVersionLessThan(kOldestSystemForPlugin)) return false;
    TWGenericUtils::ShowWebView(velisto::GetSettings().supportPageUrl + query, true);
    return true;
}

std::string Json(const EngineDictionary* configuration) {
    return velisto::VLSJSONParser::GetEscapedJsonString(configuration);
}

// Adds the contact options to the caller's dictionary in place, then turns it into JSON. An empty
// contactAlways leaves "enableContactUs" out altogether, which is how a conversation is opened.
std::string CompleteConfiguration(EngineDictionary* configuration, std::optional<bool> contactAlways) {
    if (contactAlways) tree::Set(configuration, "enableContactUs", *contactAlways ? "always" : "after_viewing_faqs");
    tree::Set(configuration, "requireEmail", "yes");
    std::string json = Json(configuration);
    engine::Log("Config : %s", json.c_str());
    return json;
}

void ReportSession(bool open, const std::string& source) {
    // The analytics need the player's balances and are skipped without a player. The game event
    // and the session flag below must follow every start and end regardless.
    if (const TWUserData* player = TWGame::GetUserData()) {
        const auto track = open ? &TarnwickAnalyticsManager::TrackOpenGUI : &TarnwickAnalyticsManager::TrackCloseGUI;
        std::invoke(track, TarnwickAnalyticsManager::GetInstance(), "support", source, player->GetPrimaryCurrency(),
                    player->GetXp(), player->GetSecondaryCurrency());
    }
    TWGame::GetInstance()->HandleEvent(open ? "HELPSHIFT_SESSION_START" : "HELPSHIFT_SESSION_END");
    velisto::EngineUtils::GetInstance()->setIsHelpshiftSessionInProgress(open);
}

} // namespace

HelpShiftManager* HelpShiftManager::GetInstance() {
    // Created on first use and never deleted, so the observers registered in the constructor keep
    // a valid target.
    static auto* const instance = new HelpShiftManager;
    return instance;
}

HelpShiftManager::HelpShiftManager() : tags(MakeRef<EngineArray>()) {
    velisto::Observe(kSessionBegan, this, &HelpShiftManager::TWHSSessionStart);
    velisto::Observe(kSessionEnded, this, &HelpShiftManager::TWHSSessionEnd);
}

// The array lasts only until the next GetHelpShiftTags, which starts a new one.
void HelpShiftManager::setHsTagsAry(EngineArray* newTags) { tags = newTags; }

// Builds the list afresh, so no tag is left over from an earlier call. A paying player of tier 3
// who is no whale, has no Facebook login and accepts notifications gets "monetizer", "enabled push
// notifications" and "vip-tier3". The member keeps the returned array alive until it is replaced.
EngineArray* HelpShiftManager::GetHelpShiftTags(const HelpShiftHSTagsVO* tagInputs) {
    tags = MakeRef<EngineArray>();
    tree::Add(tags, tagInputs->isMonetizer ? "monetizer" : "non-monetizer");
    if (tagInputs->isWhale) tree::Add(tags, "whale");
    if (TWFacebookAdapter::GetInstance()->IsLoggedIn()) tree::Add(tags, "facebook connected");
    if (TWGenericUtils::IsRegisteredForRemoteNotifications()) tree::Add(tags, "enabled push notifications");
    tree::Add(tags, "vip-tier" + std::to_string(tagInputs->vipTier));
    return tags;
}

// Works on a dictionary created from the metadata's fields, adds the tags to it and nests the
// result under the one key that the configuration carries.
EngineDictionary* HelpShiftManager::MakeMetadata(HelpShiftTagsVO* metadata, const HelpShiftHSTagsVO* tagInputs) {
    EngineDictionary* fields = EngineDictionary::CreateFrom(metadata->GetAsDictionary());
    fields->Set("hs-tags", GetHelpShiftTags(tagInputs));
    return tree::MakeDictionary({{"hs-custom-metadata", fields}});
}

// Must run before a screen opens, since the session handlers read source when they report.
void HelpShiftManager::BeginSessionFrom(Text newSource) {
    source = newSource;
    SupportRegisterSessionDelegatesJni();
}

void HelpShiftManager::ShowFAQ(HelpShiftTagsVO* metadata, HelpShiftHSTagsVO* tagInputs, Text newSource,
                               bool contactAlways) {
    // The check comes first, so a visit to the web page neither changes source nor registers the
    // session delegates.
    if (ShowWebPageOnOldSystem()) return;
    BeginSessionFrom(newSource);
    EngineDictionary* configuration = MakeMetadata(metadata, tagInputs);
    engine::Log("Show FAQ = %s", Json(configuration).c_str());
    SupportShowFAQsJni(CompleteConfiguration(configuration, contactAlways));
}

void HelpShiftManager::ShowFAQSection(Text section, HelpShiftTagsVO* metadata, HelpShiftHSTagsVO* tagInputs,
                                      Text newSource, bool contactAlways) {
    // An empty section means the whole FAQ. ShowFAQ makes its own check of the system, so it is
    // called before the one below and the web page cannot open twice.
    if (section.empty()) return ShowFAQ(metadata, tagInputs, newSource, false);
    if (ShowWebPageOnOldSystem()) return;
    BeginSessionFrom(newSource);
    SupportShowFAQSectionJni(section, CompleteConfiguration(MakeMetadata(metadata, tagInputs), contactAlways));
}

void HelpShiftManager::ShowConversation(HelpShiftTagsVO* metadata, HelpShiftHSTagsVO* tagInputs, Text newSource) {
    source = newSource;
    if (ShowWebPageOnOldSystem(kContactQuery)) return;
    SupportShowConversationJni(CompleteConfiguration(MakeMetadata(metadata, tagInputs), std::nullopt));
}

void HelpShiftManager::ShowInbox(HelpShiftTagsVO*, Text newSource) {
    // The plugin has no inbox screen.
    source = newSource;
    ShowWebPageOnOldSystem(kContactQuery);
}

void HelpShiftManager::SetUserIdentifier(Text identifier) {
    TWFacebookAdapter& social = *TWFacebookAdapter::GetInstance();
    const bool connected = social.IsLoggedIn();
    // The e-mail address and first name come from the Facebook login; without one, both are sent
    // empty and only the identifier is passed.
    SupportLoginJni(identifier, connected ? social.GetEmail() : "", connected ? social.GetFirstName() : "");
}

void HelpShiftManager::RegisterDeviceToken(Text token) { SupportRegisterDeviceTokenJni(token); }

void HelpShiftManager::TWHSSessionStart() { ReportSession(true, source); }

void HelpShiftManager::TWHSSessionEnd() { ReportSession(false, source); }

} // namespace tarnwick
