/*
 * Runs two kinds of share that both need a gifting link made by the server. A configured share
 * stores its row and delegate, fetches the link unless the row has one, opens the device's share
 * sheet and waits for a posted or cancelled notification. A registered requester instead joins a
 * queue and is handed the link to use itself. Both go through the same server method, so the
 * answer to either one tries the queue again. A failure notification, which this object also
 * observes, takes the load spinner down.
 */
#include "data/config/ActionSheetConfigManager.h"

#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserDataManager.h"
#include "display/EngineUtils.h"
#include "engine/base/Log.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "net/rpc/DescribeFailure.h"
#include "net/rpc/JSONRPCClient.h"
#include "net/rpc/VLSDataConnection.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "services/device/TWGenericUtilsEvents.h"

#include <algorithm>
#include <optional>

namespace tarnwick {

using namespace velisto;

namespace {

constexpr const char* kSpinner = "ActionSheetShare";
constexpr const char* kLinkMethod = "Gifting.createGiftingLink";

struct GiftingLink {
    long id = 0;
    std::string url;
};

// The id arrives as text and is converted to a number. If either lookup gives null the whole link
// is refused, so callers never handle half a link.
std::optional<GiftingLink> ReadLink(const EngineObject* reply) {
    const EngineDictionary* data = tree::Dictionary(reply, "data");
    const auto* id = tree::Object<EngineString>(data, "giftLinkId");
    const auto* url = tree::Object<EngineString>(data, "shortUrl");
    if (!id || !url) return std::nullopt;
    return GiftingLink{id->ToInt64(), url->GetText()};
}

// The server takes four positional parameters, and the body travels as one of them: an escaped
// JSON string, not a nested object.
void CallGifting(const char* method, const EngineDictionary* body, Callback onSuccess, Callback onFailure) {
    JSONRPCClient::CallServerMethodWithParams(std::move(onSuccess), std::move(onFailure), method,
                                              {TWUserDataManager::GetInstance()->GetUserIdWithPrefix(),
                                               VLSJSONParser::GetEscapedJsonString(body), TWGenericUtils::GetPlatform(),
                                               TWGenericUtils::GetGameVersion()});
}

// Configured shares and queued requesters both come through here, so a check for kLinkMethod in
// flight sees the calls of either kind.
void RequestLink(const tree::Value& eventId, const tree::Value& type, const tree::Value& link, Callback onSuccess,
                 Callback onFailure) {
    const long level = TWCasinoManager::GetInstance()->GetCurrentLevel();
    CallGifting(kLinkMethod,
                tree::MakeDictionary({{"eventID", eventId}, {"type", type}, {"shareLink", link}, {"level", level}}),
                std::move(onSuccess), std::move(onFailure));
}

void HideSpinner() { TWGame::GetTWGameDelegate()->HideLoadSpinner(kSpinner); }

// The holder itself is never destroyed. Purge empties it, and GetInstance fills it again when it
// finds it empty.
Ref<ActionSheetConfigManager>& ActionSheetConfigManagerInstance() {
    static auto* instance = new Ref<ActionSheetConfigManager>;
    return *instance;
}

} // namespace

ActionSheetConfigManager::ActionSheetConfigManager()
    : configs(TWGameDataManager::GetInstance()->GetVODictionary<ActionSheetConfigVO>("actionSheetConfig", "id")) {
    // The manager listens to its own notification, so a failed link of either kind reaches the one
    // handler that hides the spinner.
    Observe(SHARE_LINK_GENERATION_FAILED, this, &ActionSheetConfigManager::LinkGenerationFailed);
}

ActionSheetConfigManager* ActionSheetConfigManager::GetInstance() {
    Ref<ActionSheetConfigManager>& instance = ActionSheetConfigManagerInstance();
    if (!instance) instance = Ref<ActionSheetConfigManager>::Adopt(new ActionSheetConfigManager);
    return instance;
}

void ActionSheetConfigManager::Purge() { ActionSheetConfigManagerInstance() = nullptr; }

ActionSheetConfigVO* ActionSheetConfigManager::GetActionSheetConfig(const std::string& id) const {
    return tree::Object<ActionSheetConfigVO>(configs, id);
}

void ActionSheetConfigManager::ShareLink(ActionSheetConfigVO* config, int x, int y, const std::string& screenName,
                                         const std::string& actionLabel, ActionSheetShareLinkDelegate* delegate) {
    TWGame::GetTWGameDelegate()->ShowLoadSpinner(kSpinner);
    // The spinner is already up, and the failure route posts the notification that takes it down.
    if (!config) return GenerateAndShareGiftingLinkFailed(nullptr);

    const EngineUtils& display = *EngineUtils::GetInstance();
    config->anchorX = x * display.GetDisplayFactor();
    // The incoming y counts from the bottom and the anchor from the top. With a height of 768, a
    // factor of 2 and a touch at (50, 100), the anchor is (100, 1336).
    config->anchorY = (display.screenHeight - y) * display.GetDisplayFactor();
    config->screenName = screenName;
    config->actionLabel = actionLabel;
    // The row and delegate are kept in members because the link may come in a later callback,
    // which gets nothing but the reply.
    currentConfig = config;
    shareDelegate = delegate;

    if (!config->generatedLink.empty()) return ShareCurrentConfig();
    RequestLink(config->eventID, config->id, config->shareLink,
                Callback(this, &ActionSheetConfigManager::GenerateAndShareGiftingLinkSuccess),
                Callback(this, &ActionSheetConfigManager::GenerateAndShareGiftingLinkFailed));
}

void ActionSheetConfigManager::GenerateAndShareGiftingLinkSuccess(EngineObject* reply) {
    const auto link = ReadLink(reply);
    // An incomplete reply, or one that finds no current row, takes the failure route, which clears
    // the share's state and ends the spinner.
    if (!link || !currentConfig) return GenerateAndShareGiftingLinkFailed(reply);
    currentConfig->giftLinkId = link->id;
    currentConfig->generatedLink = link->url;
    ShareCurrentConfig();
    // Queued requesters were held back while this call of the same method was out, so the queue is
    // tried again here.
    SendFirstLinkRequest();
}

void ActionSheetConfigManager::GenerateAndShareGiftingLinkFailed(EngineObject* failure) {
    // Both are cleared before the post, so an observer that starts another share in response does
    // not lose its row and delegate.
    currentConfig = nullptr;
    shareDelegate = nullptr;
    Post(SHARE_LINK_GENERATION_FAILED, failure);
    SendFirstLinkRequest();
}

void ActionSheetConfigManager::ShareCurrentConfig() {
    // Needs a current row; both callers make sure of it. The joined message holds at least the
    // space, so it is never taken for empty by the overload below.
    const ActionSheetConfigVO& config = *currentConfig;
    const EnginePoint anchor = {static_cast<float>(config.anchorX), static_cast<float>(config.anchorY)};
    ShareLink(config.shareText + " " + config.generatedLink, config.shareSubject, anchor, config.screenName,
              config.actionLabel, config.shareImage, true);
}

void ActionSheetConfigManager::ShareLink(const std::string& message, const std::string& subject, EnginePoint anchor,
                                         const std::string& screenName, const std::string& actionLabel,
                                         const std::string& image, bool observeResult) {
    // Observing starts before the sheet opens, so an outcome posted at once is still heard.
    // StopObservingShare ends it on either outcome.
    if (observeResult) {
        Observe(kTWActionSheetShareSuccessNotification, this, &ActionSheetConfigManager::SharePostingCompleted);
        Observe(kTWActionSheetShareCancelNotification, this, &ActionSheetConfigManager::SharePostingCancelled);
    }
    if (message.empty()) return;
    image.empty() ? TWGenericUtils::ShowShareActionSheet(message, subject, anchor.x, anchor.y)
                  : TWGenericUtils::ShowShareActionSheetWithImage(message, subject, image, anchor.x, anchor.y);
    // Tracked when the sheet is opened, whatever the player then does; a completed post is tracked
    // separately in SharePostingCompleted.
    const auto [coins, xp, other] = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackMultipleChannelShare(screenName, actionLabel, coins, xp, other);
}

void ActionSheetConfigManager::StopObservingShare() {
    StopObserving(kTWActionSheetShareSuccessNotification, this);
    StopObserving(kTWActionSheetShareCancelNotification, this);
}

void ActionSheetConfigManager::SharePostingCompleted(EngineObject* channel) {
    // One share has one outcome, so both observers go, including the one for the outcome that did
    // not happen.
    StopObservingShare();
    engine::Log("Share posting completed!");
    if (currentConfig) {
        NotifyServerOfSuccessfulSharePosting(currentConfig->giftLinkId, tree::Text(channel));
        const auto [coins, xp, other] = PlayerBalances::Current();
        TarnwickAnalyticsManager::GetInstance()->TrackMultipleChannelSuccess(currentConfig->screenName,
                                                                             tree::Text(channel), coins, xp, other);
    }
    // The delegate is taken out of the member before it is called, so it hears one outcome at
    // most, and a new one set during the call is not overwritten.
    if (const auto delegate = std::exchange(shareDelegate, nullptr)) delegate->OnShareLinkPosted();
    HideSpinner();
}

// The server is not told of a cancelled share. The row keeps its link, so sharing it again needs
// no new request.
void ActionSheetConfigManager::SharePostingCancelled() {
    StopObservingShare();
    engine::Log("Share posting cancelled!");
    if (const auto delegate = std::exchange(shareDelegate, nullptr)) delegate->OnShareLinkCancelled();
    HideSpinner();
}

// Reports which link was posted and through which channel. Both answers are only logged.
void ActionSheetConfigManager::NotifyServerOfSuccessfulSharePosting(long giftLinkId, const std::string& medium) {
    CallGifting("Gifting.enableGiftingLink", tree::MakeDictionary({{"giftLinkId", giftLinkId}, {"medium", medium}}),
                Callback(this, &ActionSheetConfigManager::NotifyServerOfSuccessfulSharePostingSuccess),
                Callback(this, &ActionSheetConfigManager::NotifyServerOfSuccessfulSharePostingFailed));
}

void ActionSheetConfigManager::NotifyServerOfSuccessfulSharePostingSuccess(EngineObject* reply) {
    engine::Log("NotifyServerOfSuccessfulSharePosting successful! %s", VLSJSONParser::GetJsonString(reply).c_str());
}

void ActionSheetConfigManager::NotifyServerOfSuccessfulSharePostingFailed() {
    engine::Log("NotifyServerOfSuccessfulSharePosting failed!");
}

void ActionSheetConfigManager::RegisterForLinkGeneration(ActionSheetLinkDelegate* delegate) {
    if (!delegate) return;
    // Remembered apart from the queue so that GenerateShareGiftingLink can queue the latest
    // registrant again without being handed it.
    linkDelegate = delegate;
    GenerateShareGiftingLink();
}

void ActionSheetConfigManager::UnregisterForLinkGeneration(const ActionSheetLinkDelegate* delegate) {
    if (linkDelegate.Get() == delegate) linkDelegate = nullptr;
    for (std::size_t i = 0; i < linkRequesters.size(); ++i) {
        if (linkRequesters[i].delegate.Get() != delegate) continue;
        // The first one's answer is still to come, and the next request waits for it.
        if (i == 0) {
            linkRequesters[i].dropped = true;
        } else {
            // Stepping back after the erase keeps the entry that slid into this place from being
            // skipped. Unregistering A from the queue A, B, A marks the first entry, erases the
            // third and leaves A (dropped), B.
            linkRequesters.erase(linkRequesters.begin() + static_cast<std::ptrdiff_t>(i--));
        }
    }
}

// Each answer goes to the requester that asked for it. With a single requester kept, a second one (the daily wheel's
// share box, made while an automatic share waited in the popup queue) had its own request dropped, as one of the same
// method was in flight, and took the first one's answer: the first waited for ever under its dimmed screen.
void ActionSheetConfigManager::GenerateShareGiftingLink() {
    // Empty once the last registrant has been answered, has unregistered or is gone; asking again
    // then takes a new registration.
    if (!linkDelegate) return;
    linkRequesters.push_back({linkDelegate});
    SendFirstLinkRequest();
}

// While a configured share's link request is in flight, the next one goes once that one has its answer. A request sent
// whose call is no longer in flight, with no answer, was dropped as the calls in flight were (on a reload): it counts
// as failed, so that its requester does not wait for ever, nor the ones after it.
void ActionSheetConfigManager::SendFirstLinkRequest() {
    // Each pass either returns, because a call is out or has just been sent, or removes the front
    // entry, so the loop ends.
    while (!linkRequesters.empty()) {
        LinkRequester& first = linkRequesters.front();
        const bool inFlight =
            VLSDataConnectionContainer::sharedVLSDataConnections()->CheckCurrentVLSDataConnections(kLinkMethod);
        if (first.sent) {
            if (inFlight) return;
            if (ActionSheetLinkDelegate* lost = TakeAnsweredRequester()) lost->SetLinkGenerationFailed();
            // The front entry was erased by the take, so `first` must not be used again. The next
            // pass reads the queue afresh, with anything the delegate added while being told.
            continue;
        }
        if (ActionSheetLinkDelegate* asker = first.delegate; asker && !first.dropped) {
            if (inFlight) return;
            // Marked before the call, because a callback run from inside it could erase this entry
            // and leave `first` dangling.
            first.sent = true;
            RequestLink(asker->GetEventID(), asker->GetEventType(), asker->GetShareLink(),
                        Callback(this, &ActionSheetConfigManager::GenerateShareGiftingLinkSuccess),
                        Callback(this, &ActionSheetConfigManager::GenerateShareGiftingLinkFailed));
            return;
        }
        // A requester that is gone or unregistered before its turn costs no server call.
        linkRequesters.erase(linkRequesters.begin());
    }
}

ActionSheetLinkDelegate* ActionSheetConfigManager::TakeAnsweredRequester() {
    if (linkRequesters.empty()) return nullptr;
    // Copied, since the erase would invalidate a reference to the front.
    const LinkRequester answered = linkRequesters.front();
    linkRequesters.erase(linkRequesters.begin());
    ActionSheetLinkDelegate* asker = answered.dropped ? nullptr : answered.delegate.Get();
    // Only the answered requester is forgotten: if B registered while A waited, A's answer leaves
    // B as the latest.
    if (asker && linkDelegate.Get() == asker) linkDelegate = nullptr;
    return asker;
}

// A reply without the link's id and address counts as failed: posted as a success, it would leave the spinner up and
// the delegate waiting for a link that never comes, or share a message without its link.
void ActionSheetConfigManager::GenerateShareGiftingLinkSuccess(EngineObject* reply) {
    // A delegate or observer may call Purge during this handler; the extra reference keeps the
    // members used afterwards alive.
    const Ref<ActionSheetConfigManager> keep(this);
    if (!reply) {
        if (ActionSheetLinkDelegate* delegate = TakeAnsweredRequester()) delegate->SetLinkGenerationFailed();
        return SendFirstLinkRequest();
    }
    const auto link = ReadLink(reply);
    // The requester is still at the front here, and the failure handler takes it. Taking it before
    // this check would make that handler remove the next one in line.
    if (!link) return GenerateShareGiftingLinkFailed(reply);
    if (ActionSheetLinkDelegate* delegate = TakeAnsweredRequester()) {
        // Text and id are in place before completion is announced, so the delegate can use both
        // from inside that call.
        delegate->SetShareLink(delegate->GetShareLinkPreText() + " " + link->url);
        delegate->SetLinkID(link->id);
        delegate->SetLinkGenerationComplete();
    }
    Post(SHARE_LINK_GENERATION_SUCCESS, reply);
    SendFirstLinkRequest();
}

void ActionSheetConfigManager::GenerateShareGiftingLinkFailed(EngineObject* failure) {
    const Ref<ActionSheetConfigManager> keep(this);
    if (ActionSheetLinkDelegate* delegate = TakeAnsweredRequester()) delegate->SetLinkGenerationFailed();
    // Posted even if the requester has unregistered, since the spinner's removal depends on it.
    Post(SHARE_LINK_GENERATION_FAILED, failure);
    SendFirstLinkRequest();
}

// The requester whose request failed has been told and forgotten already: a failure is no other one's.
void ActionSheetConfigManager::LinkGenerationFailed(EngineObject* failure) {
    // The failure is null when a share was asked for without a row; there is nothing to describe
    // then, but the spinner still has to go.
    if (failure) engine::Log("LinkGenerationFailed : %s", DescribeFailure(failure).c_str());
    HideSpinner();
}

} // namespace tarnwick
