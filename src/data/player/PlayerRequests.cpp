/*
 * Gives the player-data code short names for its common steps: sending a call, preparing
 * parameters, judging and logging replies, and telling the rest of the game through notifications
 * or the game's delegate. The functions keep no state; each forwards to a shared service.
 */
#include "data/player/PlayerRequests.h"

#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "core/TWGameEvents.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/ErrorReport.h"
#include "foundation/TextSafety.h"
#include "foundation/VLSJSONParser.h"
#include "net/rpc/DescribeFailure.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/device/TWGenericUtils.h"

namespace tarnwick::requests {

void Call(const std::string& methodKey, const std::vector<std::string>& parameters, Callback onSuccess,
          Callback onFailure) {
    // The client takes the callbacks before the method key, the reverse of Call's own order.
    velisto::JSONRPCClient::CallServerMethodWithParams(std::move(onSuccess), std::move(onFailure), methodKey,
                                                       parameters);
}

std::string Platform() { return velisto::TWGenericUtils::GetPlatform(); }

std::string GameVersion() { return velisto::TWGenericUtils::GetGameVersion(); }

std::string OS() { return velisto::TWGenericUtils::GetOS(); }

std::string Json(const EngineObject* tree) { return velisto::VLSJSONParser::GetEscapedJsonString(tree); }

std::string Quoted(const std::string& text) { return velisto::QuoteJsonText(text); }

// The first name comes from the caller, so it can differ from the one the network holds; the other
// entries are read from the adapter at the time of the call.
EngineDictionary* SocialProfile(const std::string& firstName) {
    TWFacebookAdapter& social = *TWFacebookAdapter::GetInstance();
    return tree::MakeDictionary({
        {"fbId", social.GetUserID()},
        {"firstName", firstName},
        {"lastName", social.GetLastName()},
        {"userName", social.GetUserName()},
        {"gender", social.GetGender()},
        {"email", social.GetEmail()},
    });
}

// Only 200 counts, so even 201 is a refusal.
bool IsAccepted(const EngineObject* node) { return tree::Int(node, "status") == 200; }

void LogReply(const char* prefix, const EngineObject* reply) {
    // The reply goes in as an argument, not as the format, so percent signs in it are printed as
    // they are.
    engine::Log("%s%s", prefix, DescribeFailure(reply).c_str());
}

void ReportFailure(const std::string& title, const EngineObject* failure) {
    velisto::ReportError(title, DescribeFailure(failure));
}

// The payload's wrapper lasts until the end of the statement, which covers the listeners that Post
// calls before it returns.
void PostOutcome(const char* notification, bool success) { velisto::Post(notification, tree::Value(success).Get()); }

void PostLoadingProgress(const char* method) {
    velisto::Post(TWGameEvents::TWLoadingCompletedProcess, tree::Value(method).Get());
}

void ShowSpinner(const std::string& tag) {
    // Without a delegate there is nothing to show the spinner, and the request is dropped.
    if (TWGameDelegate* delegate = TWGame::GetTWGameDelegate()) delegate->ShowLoadSpinner(tag);
}

void HideSpinner(const std::string& tag) {
    if (TWGameDelegate* delegate = TWGame::GetTWGameDelegate()) delegate->HideLoadSpinner(tag);
}

bool IsLoadingComplete() { return TWGame::GetInstance()->getGameLoadingCompleted(); }

} // namespace tarnwick::requests
