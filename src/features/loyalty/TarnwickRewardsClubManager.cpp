/*
 * Keeps the player's rewards club membership, points, tier and purchase reports in step with the
 * club's server. Initialize asks for the tier table and then the member record; a new member, or
 * one with points waiting, is also saved before the start counts as done. Writes go through
 * SignedWrite, which fetches the server's time, and SendWrite, which puts that time as a seed into
 * a hashed record. Points count in the balance at once but stay in pendingPoints until the club
 * accepts them. Outcomes are posted as TRCEvents notifications, and callers have to wait for
 * OnInitialize, since points, purchases and reads are turned away before it.
 */
#include "features/loyalty/TarnwickRewardsClubManager.h"

#include "engine/base/Log.h"
#include "foundation/NumberConversion.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUtils.h"
#include "net/rpc/JSONRPCClient.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace tarnwick {

namespace {

// These names are both the remote methods that are called and the labels in the log.
constexpr const char* kTierTable = "GameData.getTRCGameData";
constexpr const char* kMemberRecord = "TarnwickRewardClub.getTarnwickRewards";
constexpr const char* kServerTime = "TarnwickRewardClub.getServerTime";
constexpr const char* kMembershipSave = "TarnwickRewardClub.setTarnwickRewards";
constexpr const char* kPointsUpdate = "TarnwickRewardClub.updateTarnwickRewards";
constexpr const char* kPurchaseReport = "TarnwickPurchases.updatePurchase";
constexpr const char* kNotInitialised = "[TRC] : ERROR - TRCManager not initialized!";
// Compared with the "status" member inside the reply, so a request that went through can still be
// a refusal.
constexpr std::int64_t kAccepted = 200;
/// How long the club takes a seed for.
constexpr std::int64_t kSeedLifetime = 24 * 60 * 60;

/// Points as the club's records carry them: "%lf", six decimals.
std::string PointsText(double points) {
    // 12.5 gives "12.500000". A text too long for the buffer is cut, not written past its end.
    char text[64] = {};
    std::snprintf(text, sizeof text, "%lf", points);
    return text;
}

/// The lowercase MD5 of the fields joined by "|", the last of them the integrity key, which is never logged.
std::string Hash(std::vector<std::string> fields) {
    // The list is taken by value, so the key is added to a copy and the caller's fields stay as
    // they were.
    fields.push_back(velisto::GetSettings().rewardsClubIntegrityKey);
    std::string text;
    // After a first field that is not empty, an empty one still gets its bar: "a", "" and "k" give
    // "a||k". The order of the fields is part of the hash.
    for (const std::string& field : fields) text += (text.empty() ? "" : "|") + field;
    return velisto::VLSUtils::digestString(text);
}

// A reply without a status reads as -1 and so counts as refused.
bool IsAccepted(const EngineDictionary* reply) { return tree::Int64(reply, "status", -1) == kAccepted; }

void Tell(const std::string& name) { velisto::Post(name); }

Ref<TarnwickRewardsClubManager>& TarnwickRewardsClubManagerInstance() {
    static auto* instance = new Ref<TarnwickRewardsClubManager>;
    return *instance;
}

} // namespace

TarnwickRewardsClubManager* TarnwickRewardsClubManager::GetInstance() {
    Ref<TarnwickRewardsClubManager>& instance = TarnwickRewardsClubManagerInstance();
    if (!instance) instance = Ref<TarnwickRewardsClubManager>::Adopt(new TarnwickRewardsClubManager);
    return instance;
}

// The next GetInstance makes a fresh manager, which has to go through Initialize again.
void TarnwickRewardsClubManager::Purge() { TarnwickRewardsClubManagerInstance() = nullptr; }

// Requests.

void TarnwickRewardsClubManager::Call(const std::string& method, const std::vector<std::string>& parameters,
                                      Callback onSuccess, Callback onFailure) {
    // The address comes from the member that Initialize sets, so no request can be made before
    // that.
    engine::Log("[TRC] : Server Call - %s", method.c_str());
    velisto::JSONRPCClient::CallServerURLWithParams(url, std::move(onSuccess), std::move(onFailure), method,
                                                    parameters);
}

// Start.

void TarnwickRewardsClubManager::Initialize(TRCMode mode, const std::string& memberEmail, const std::string& text,
                                            const std::string& first, const std::string& last,
                                            const std::string& memberGender, double givenPoints) {
    // The flag turns true only at the end of a successful start, so a start that failed can be
    // tried again.
    if (initialized) return engine::Log("[TRC] : ERROR - TRCManager cannot be re-initialized!");
    email = memberEmail;
    extra = text;
    firstName = first;
    lastName = last;
    gender = memberGender;
    // Held back here; they join the balance in MemberRecordArrived, once the record's own figure
    // is known.
    pendingPoints = givenPoints;
    const velisto::Settings& settings = velisto::GetSettings();
    // Any mode other than production uses the staging address.
    url = mode == TRCMode::Production ? settings.rewardsClubUrl : settings.rewardsClubStagingUrl;
    Call(kTierTable, {}, {this, &TarnwickRewardsClubManager::TierTableArrived},
         {this, &TarnwickRewardsClubManager::FailInitialize});
}

void TarnwickRewardsClubManager::TierTableArrived(EngineDictionary* reply) {
    // The table sits at data, content, tierData; if it is not found there, the start ends as a
    // failure.
    EngineArray* tiers = tree::Array(tree::Dictionary(tree::Dictionary(reply, "data"), "content"), "tierData");
    if (!tiers) return FailInitialize();
    engine::Log("[TRC] : Success - %s", kTierTable);
    // Stored before the member record is requested, so tiers can be worked out as soon as
    // OnInitialize is posted.
    setTierInfoArray(tiers);
    Call(kMemberRecord, {email}, {this, &TarnwickRewardsClubManager::MemberRecordArrived},
         {this, &TarnwickRewardsClubManager::FailInitialize});
}

void TarnwickRewardsClubManager::MemberRecordArrived(EngineDictionary* reply) {
    engine::Log("[TRC] : Success - %s", kMemberRecord);
    const EngineDictionary* member = tree::Dictionary(reply, "data");
    // No record, or an empty one, means the player is not a member yet: the names given to
    // Initialize are kept and a membership is saved below.
    if (member && member->Count() > 0) {
        firstName = tree::Text(member, "firstName");
        lastName = tree::Text(member, "lastName");
        gender = tree::Text(member, "gender");
        joiningDate = tree::Real(member, "joiningDate");
        points = tree::Real(member, "tarnwickPoints");
        // A known member with nothing waiting needs no write, so the start ends here.
        if (pendingPoints <= 0) {
            initialized = true;
            return Tell(TRCEvents::OnInitialize());
        }
    }
    // With 100 points in the record and 25 waiting, the balance becomes 125, while the membership
    // write sends just the 25.
    points += pendingPoints;
    SignedWrite(Write::Membership);
}

// Leaves the initialized flag false, so the reads go on returning zero or null and Initialize may
// be called again.
void TarnwickRewardsClubManager::FailInitialize() {
    engine::Log("[TRC] : Failed - initialisation");
    Tell(TRCEvents::OnInitializeFailed());
}

// Signed writes.

void TarnwickRewardsClubManager::SignedWrite(Write write) {
    // Serves both as the failure callback and for a reply that lacks the time. Points are not lost
    // by it: they stay in pendingPoints and go with a later points write.
    const auto failed = [] { engine::Log("[TRC] : Failed - %s", kServerTime); };
    Call(kServerTime, {email},
         Callback(this,
                  [this, write, failed](EngineDictionary* reply) {
                      const EngineObject* time = tree::Child(tree::Dictionary(reply, "data"), "currentTime");
                      // Without a time nothing can be signed: the write is dropped as when the request fails.
                      if (!time) return failed();
                      // Passes the node itself and not a number, because the purchase record sends
                      // it back in the form in which it came.
                      SendWrite(write, time);
                  }),
         Callback(this, failed));
}

// Each kind of write has its own record, hash order and callbacks. The hash takes the plain values
// and the time as text, while the record takes the escaped values.
void TarnwickRewardsClubManager::SendWrite(Write write, const EngineObject* seed) {
    const std::int64_t time = tree::Int64(seed);
    const std::string timeText = std::to_string(time);
    EngineDictionary* record = nullptr;
    std::string hash;
    const char* method = nullptr;
    Callback onSuccess;
    Callback onFailure;
    switch (write) {
    case Write::Membership: {
        // Made once, so the record and the hash carry the same digits.
        const std::string sent = PointsText(pendingPoints);
        record = tree::MakeDictionary({{"email", tree::Escaped(email)},
                                       {"firstName", tree::Escaped(firstName)},
                                       {"lastName", tree::Escaped(lastName)},
                                       {"gender", tree::Escaped(gender)},
                                       {"tarnwickPoints", sent},
                                       {"seed", time}});
        // The fields follow the record's order, with the seed last; Hash adds the key behind it.
        hash = Hash({email, firstName, lastName, gender, sent, timeText});
        method = kMembershipSave;
        onSuccess = {this, &TarnwickRewardsClubManager::MembershipSaved};
        // The membership is the last step of the start, so a failed save fails the whole start.
        onFailure = {this, &TarnwickRewardsClubManager::FailInitialize};
        break;
    }
    case Write::Points: {
        // The club refuses a seed older than a day: such an update goes again signed afresh.
        if (unansweredPoints && time - unansweredPoints->seed > kSeedLifetime) unansweredPoints.reset();
        // An update without an accepted answer is sent again with the same record and hash, so
        // points added since are not mixed in. With 10 unanswered and 5 more added, pendingPoints
        // is 15 and the repeat still carries 10. A seed exactly one day old still counts as valid.
        if (!unansweredPoints) {
            const std::string sent = PointsText(pendingPoints);
            EngineDictionary* fresh =
                tree::MakeDictionary({{"email", tree::Escaped(email)}, {"tarnwickPoints", sent}, {"seed", timeText}});
            unansweredPoints = SignedPoints{.record = velisto::VLSJSONParser::GetJsonString(fresh),
                                            .hash = Hash({email, sent, timeText}),
                                            .points = pendingPoints,
                                            .seed = time};
        }
        // A copy, so the texts handed to Call stay whole even if an answer clears unansweredPoints
        // in the meantime.
        const SignedPoints sent = *unansweredPoints;
        engine::Log("[TRC] : Hash Value : %s", sent.hash.c_str());
        engine::Log("[TRC] : Data to Server : %s", sent.record.c_str());
        // Returns here and so skips the common sending at the end. The hash travels with the
        // callback so that PointsSaved can tell which update was answered.
        return Call(kPointsUpdate, {sent.record, sent.hash},
                    Callback(this, [this, hash = sent.hash](EngineDictionary* reply) { PointsSaved(reply, hash); }),
                    {this, &TarnwickRewardsClubManager::PointsFailed});
    }
    case Write::Purchase:
        // The cast drops const because the tree takes a plain pointer; the seed goes back as the
        // node the server sent, while the hash uses the number's text.
        record = tree::MakeDictionary({{"email", tree::Escaped(email)},
                                       {"appid", tree::Escaped(purchaseAppId)},
                                       {"item", tree::Escaped(purchaseItem)},
                                       {"amount", tree::Escaped(purchaseAmount)},
                                       {"platform", tree::Escaped(purchasePlatform)},
                                       {"seed", const_cast<EngineObject*>(seed)}});
        hash = Hash({email, purchaseAppId, purchaseItem, purchaseAmount, purchasePlatform, timeText});
        method = kPurchaseReport;
        onSuccess = {this, &TarnwickRewardsClubManager::PurchaseSaved};
        onFailure = Callback(this, [] { Tell(TRCEvents::OnPurchaseUpdateFailed()); });
        break;
    }
    // Serialised once: the logged text is the one that is sent.
    const std::string recordText = velisto::VLSJSONParser::GetJsonString(record);
    engine::Log("[TRC] : Hash Value : %s", hash.c_str());
    engine::Log(write == Write::Membership ? "[TRC] : User Blob %s" : "[TRC] : Data to Server : %s",
                recordText.c_str());
    Call(method, {recordText, hash}, std::move(onSuccess), std::move(onFailure));
}

void TarnwickRewardsClubManager::MembershipSaved(EngineDictionary* reply) {
    // A refusal in the reply leaves the flag false and ends the start like a failed request.
    initialized = IsAccepted(reply);
    if (!initialized) return FailInitialize();
    engine::Log("[TRC] : Success - %s", kMembershipSave);
    // The saved membership carried them; points given from now on add up until an update carries them.
    pendingPoints = 0;
    // Set before the notification, so that a listener can already ask IsWelcomePopupActive, which
    // returns true once and clears the mark.
    welcomePopupPending = true;
    Tell(TRCEvents::OnInitialize());
}

void TarnwickRewardsClubManager::PointsSaved(EngineDictionary* reply, const std::string& hash) {
    // A refused update stays in unansweredPoints, so the next points write sends it again or, when
    // its seed is too old, signs a new one.
    if (!IsAccepted(reply)) return PointsFailed();
    // An answer to an update that an earlier answer has already settled.
    if (!unansweredPoints || unansweredPoints->hash != hash) return;
    engine::Log("[TRC] : Success - %s", kPointsUpdate);
    // Subtracts what was sent instead of clearing the sum: with 15 waiting and 10 accepted, 5 are
    // left. The update is dropped before the next write, which then makes a fresh record for those
    // 5.
    pendingPoints -= unansweredPoints->points;
    unansweredPoints.reset();
    Tell(TRCEvents::OnPointUpdateSuccess());
    // Points given while the update was on its way, or while an unanswered one went again, follow it.
    if (pendingPoints > 0) SignedWrite(Write::Points);
}

// Changes neither pendingPoints nor unansweredPoints and starts no new attempt; the next AddPoints
// does that.
void TarnwickRewardsClubManager::PointsFailed() {
    engine::Log("[TRC] : Failed - %s", kPointsUpdate);
    Tell(TRCEvents::OnPointUpdateFailed());
}

void TarnwickRewardsClubManager::PurchaseSaved(EngineDictionary* reply) {
    const bool accepted = IsAccepted(reply);
    engine::Log(accepted ? "[TRC] : Success - %s" : "[TRC] : Failed - %s", kPurchaseReport);
    // A refusal and a failed request end in the same notification, so listeners cannot tell them
    // apart.
    Tell(accepted ? TRCEvents::OnPurchaseUpdateSuccess() : TRCEvents::OnPurchaseUpdateFailed());
}

// Points and tiers.

void TarnwickRewardsClubManager::AddPoints(double amount) {
    if (!initialized) return engine::Log("%s", kNotInitialised);
    points += amount;
    // The sum waiting for the club grows together with the balance; PointsSaved takes off what was
    // accepted.
    pendingPoints += amount;
    // One step at a time: only `GetTier` catches the running tier up with the points.
    if (runningTier < kTopTier && runningTier < (tierInfo ? tierInfo->Count() : 0) &&
        points >= TierMaxPoints(runningTier)) {
        // With a maximum of 1000 for the running tier, reaching exactly 1000 is enough to move up,
        // and one notification is posted.
        ++runningTier;
        Tell(TRCEvents::OnTierUpgrade());
    }
    // Asked for on each call, whether or not the tier changed, so this is also what repeats an
    // update that failed before.
    SignedWrite(Write::Points);
}

void TarnwickRewardsClubManager::AddPurchaseData(const std::string& appId, const std::string& item,
                                                 const std::string& amount, const std::string& platform) {
    if (!initialized) return engine::Log("%s", kNotInitialised);
    // Kept in members because the record is built later, in SendWrite, when the server's time has
    // come in.
    purchaseAppId = appId;
    purchaseItem = item;
    purchaseAmount = amount;
    purchasePlatform = platform;
    SignedWrite(Write::Purchase);
}

// Does not check the index against the table; AddPoints and GetTierMaxPoints do that before they
// call. An entry that is not a dictionary counts as 0.
double TarnwickRewardsClubManager::TierMaxPoints(int index) const {
    const EngineDictionary* tier = tierInfo ? dynamic_cast<const EngineDictionary*>(tierInfo->At(index)) : nullptr;
    return tier ? velisto::StringToNumber<double>(tree::Text(tier, "max_points")) : 0;
}

// Walks the whole table and takes the last entry whose maximum has been reached. If ids 0 and 1
// have maxima of 1000 and 5000, 999 points give tier 0, 1200 give 1 and 5000 give 2.
int TarnwickRewardsClubManager::GetCurrentTier() {
    int tier = 0;
    for (const Ref<EngineDictionary>& entry : tree::Each<EngineDictionary>(tierInfo.Get())) {
        if (velisto::StringToNumber<double>(tree::Text(entry, "max_points")) <= points)
            tier = velisto::StringToNumber<int>(tree::Text(entry, "id")) + 1;
    }
    // Brings the running tier up to date without posting OnTierUpgrade, so after a read AddPoints
    // compares with the tier found here.
    runningTier = std::min(tier, kTopTier);
    return runningTier;
}

// Reads.

bool TarnwickRewardsClubManager::IsWelcomePopupActive() { return std::exchange(welcomePopupPending, false); }

double TarnwickRewardsClubManager::GetPoints() const {
    if (!initialized) {
        engine::Log("%s", kNotInitialised);
        // The same 0 as for a member without points; the log line is the only difference.
        return 0;
    }
    return points;
}

// Not const, because working out the tier also stores it as the running tier.
int TarnwickRewardsClubManager::GetTier() {
    if (!initialized) {
        engine::Log("%s", kNotInitialised);
        return 0;
    }
    return GetCurrentTier();
}

double TarnwickRewardsClubManager::GetTierMaxPoints(int index) const {
    if (!initialized) {
        engine::Log("%s", kNotInitialised);
        return 0;
    }
    // An index outside the table gives 0, the same as before the start.
    if (!tierInfo || index < 0 || index >= tierInfo->Count()) return 0;
    return TierMaxPoints(index);
}

EngineArray* TarnwickRewardsClubManager::GetTierMaxPoints() const {
    if (!initialized) {
        engine::Log("%s", kNotInitialised);
        return nullptr;
    }
    // Hands out the manager's own table with its whole entries, not a list of maxima, so a change
    // made by a caller would also change the tiers worked out here.
    return tierInfo;
}

} // namespace tarnwick
