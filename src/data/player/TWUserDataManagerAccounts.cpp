// Requests of the account and privacy screens, which read the replies themselves. A password is only ever a parameter.

#include "data/player/PlayerRequests.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Clock.h"

namespace tarnwick {

using namespace requests;

namespace {

// Sends the account and privacy requests and routes each outcome back to the screen that asked.
// Each request registers its delegate under a tag, makes the call, and gives both of its callbacks
// that same tag, so the tag is the only link between an outcome and its delegate. Plain requests
// go through SendAccountRequest. The five tagged here build their own callbacks, because they
// judge the reply, store fields from it or end differently.
constexpr const char* kDeletionTag = "DeleteMyAccount";
constexpr const char* kVerificationTag = "CheckHollowmereEmailVerificationStatus";
constexpr const char* kConsentTag = "UpdateGDPRStatus";
constexpr const char* kNameCheckTag = "ValidateBadWord";
constexpr const char* kOnboardingTag = "ValidateUser";

} // namespace

// Passes the reply on unread: ForwardReply and ForwardOutcome get the same tag as the delegate, so
// a request that must inspect its reply can't use this path.
void TWUserDataManager::SendAccountRequest(const char* tag, const char* method, const Parameters& parameters,
                                           Delegate* delegate, bool showSpinner) {
    // Registered before the call goes out, so that an outcome can't arrive ahead of its delegate.
    AddUIRefreshDelegate(tag, delegate);
    Call(method, parameters, ForwardReply(tag), ForwardOutcome(tag, false));
    if (showSpinner) ShowSpinner(tag);
}

// The server call takes its values by position. Typed text passes through Quoted, while the ids,
// platform and version go in as they are.
void TWUserDataManager::EmailSignUp(const std::string& email, const std::string& password,
                                    const std::string& signedInEmail, Delegate* delegate) {
    SendAccountRequest(
        "EmailSignUp", "Web.signup",
        {Quoted(email), Quoted(password), Quoted(signedInEmail), blobId, platformId, Platform(), GameVersion()},
        delegate);
}

void TWUserDataManager::EmailSignIn(const std::string& email, const std::string& password, Delegate* delegate) {
    SendAccountRequest("EmailSignIn", "Web.signin",
                       {Quoted(email), Quoted(password), blobId, platformId, Platform(), GameVersion()}, delegate);
}

void TWUserDataManager::IsEmailVerified(const std::string& email, Delegate* delegate) {
    SendAccountRequest("IsEmailVerified", "Web.checkIsEmailVerified", {platformId, Quoted(email)}, delegate);
}

// The tag is spelled with a capital L, unlike the method name; a delegate that compares tags has
// to match that spelling.
void TWUserDataManager::UnlinkExpiredEmail(const std::string& email, Delegate* delegate) {
    SendAccountRequest("UnLinkExpiredEmail", "Web.unlinkEmail",
                       {Quoted(email), "", platformId, Platform(), GameVersion()}, delegate);
}

void TWUserDataManager::SendEmail(Delegate* delegate, const std::string& mailKind, bool showSpinner,
                                  const std::string& newEmail) {
    // An empty mailKind picks the address stored on the device under kSignedInEmailKey; any other
    // kind goes to onboardingEmailId.
    const std::string address =
        mailKind.empty() ? velisto::UserDefaults().getString(kSignedInEmailKey) : onboardingEmailId;
    SendAccountRequest("SendEmail", "Game.sendEmail",
                       {blobId, Quoted(address), Platform(), GameVersion(), mailKind, Quoted(newEmail)}, delegate,
                       showSpinner);
}

void TWUserDataManager::ForgotPassword(const std::string& email, Delegate* delegate) {
    SendAccountRequest("ForgotPassword", "Web.forgotPassword", {Quoted(email), Platform(), GameVersion()}, delegate);
}

// Success here depends on IsAccepted, not on a reply having come. The digest covers blobId and
// platform but not the version, and must be built from the same values as are sent.
void TWUserDataManager::DeleteAccount(Delegate* delegate) {
    AddUIRefreshDelegate(kDeletionTag, delegate);
    Call("User.clearData", {blobId, Platform(), GameVersion(), Digest({blobId, Platform()})},
         {this, [this](EngineDictionary* reply) { FinishRequest(kDeletionTag, IsAccepted(reply)); }},
         ForwardOutcome(kDeletionTag, false));
    ShowSpinner(kDeletionTag);
}

void TWUserDataManager::CheckHollowmereEmailVerificationStatus(Delegate* delegate, bool showSpinner) {
    AddUIRefreshDelegate(kVerificationTag, delegate);
    Call("Kestoria.checkHollowmereEmailVerificationStatus",
         {blobId, Quoted(onboardingEmailId), GameVersion(), Platform()},
         {this, &TWUserDataManager::CheckHollowmereEmailVerificationStatusSuccess},
         ForwardOutcome(kVerificationTag, false));
    if (showSpinner) ShowSpinner(kVerificationTag);
}

// The fields are stored before FinishRequest, so a delegate reading them from the manager sees the
// new values. The true means that the check was answered: an isVerified of false still finishes as
// a success, and the delegate must look at onboardingEmailStatus or the reply.
void TWUserDataManager::CheckHollowmereEmailVerificationStatusSuccess(EngineDictionary* reply) {
    const EngineDictionary* data = tree::Dictionary(reply, "data");
    loyaltyPoints = tree::Int64(data, "loyaltyPoints");
    onboardingEmailStatus = tree::Bool(data, "isVerified");
    FinishRequest(kVerificationTag, true, reply);
}

void TWUserDataManager::UpdateGDPRStatus(Delegate* delegate, const std::string& choice) {
    ShowSpinner(kConsentTag);
    AddUIRefreshDelegate(kConsentTag, delegate);
    // A result that is no object says nothing of the answer, and goes the way of a failed call: taken as saved, it
    // closed the popup and let the loading on while the server had no consent, and the answer was lost.
    Call("Privacy.setGDPR", {blobId, Platform(), GameVersion(), choice},
         {this, [this](EngineDictionary* reply) { FinishRequest(kConsentTag, reply != nullptr); }},
         ForwardOutcome(kConsentTag, false));
}

void TWUserDataManager::ValidateBadWord(const std::string& name, Delegate* delegate, bool showSpinner) {
    AddUIRefreshDelegate(kNameCheckTag, delegate);
    if (showSpinner) ShowSpinner(kNameCheckTag);
    // Builds both callbacks, which differ only in the flag. It is captured by value because finish
    // has returned long before the reply comes. A true says that the call went through, not that
    // the name passed; that has to be read from the reply.
    const auto finish = [this](bool success) {
        return Callback(this, [this, success](EngineObject* reply) {
            LogReply("data: ", reply);
            FinishRequest(kNameCheckTag, success, tree::Dictionary(reply));
        });
    };
    // The digest takes the name as typed, while the parameter list carries it quoted. Both use
    // OS() where the other requests use Platform(), so a change to one must be made in the other.
    Call("User.badWordFilter", {blobId, OS(), GameVersion(), Quoted(name), Digest({blobId, OS(), name})}, finish(true),
         finish(false));
}

// Shows no spinner, and so triggers the delegate directly instead of going through FinishRequest.
// A clock reading of 1700 makes the key end in "|1700", and a call one second later ends in
// "|1701".
void TWUserDataManager::ValidateUser(const std::string& account, Delegate* delegate) {
    AddUIRefreshDelegate(kOnboardingTag, delegate);
    // The time in the key keeps a second call from being dropped as a repeat.
    Call("Kestoria.checkOnboardingStatus|" + std::to_string(engine::Clock::Seconds()),
         {Quoted(account), blobId, Platform(), GameVersion()},
         {this, [this](EngineDictionary* reply) { TriggerUIRefreshDelegate(kOnboardingTag, true, reply); }},
         {this, [this] { TriggerUIRefreshDelegate(kOnboardingTag, false, nullptr); }});
}

} // namespace tarnwick
