#pragma once

#include "engine/base/Callback.h"
#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

/// 1 is the club's production service; any other value its staging one.
enum class TRCMode { Staging = 0, Production = 1 };

/// The names under which the rewards club reports, each posted without an object.
class TRCEvents {
public:
    static std::string OnInitialize() { return "TRCEvents::OnInitialize"; }
    static std::string OnInitializeFailed() { return "TRCEvents::OnInitializeFailed"; }
    static std::string OnTierUpgrade() { return "TRCEvents::OnTierUpgrade"; }
    static std::string OnPointUpdateSuccess() { return "TRCEvents::OnPointUpdateSuccess"; }
    static std::string OnPointUpdateFailed() { return "TRCEvents::OnPointUpdateFailed"; }
    static std::string OnPurchaseUpdateSuccess() { return "TRCEvents::OnPurchaseUpdateSuccess"; }
    static std::string OnPurchaseUpdateFailed() { return "TRCEvents::OnPurchaseUpdateFailed"; }
};

/// The client of the rewards club, a membership programme on a service of its own: the player's membership, the
/// club's tiers, the club points and the running tier. Every write is signed with the server's time and the club's
/// integrity key. Until `Initialize` has loaded or saved a membership, every read answers as for no membership.
class TarnwickRewardsClubManager : public EngineObject {
public:
    static constexpr int kTopTier = 4;

    static TarnwickRewardsClubManager* GetInstance();
    /// Drops the member and the tiers; the next `GetInstance` is a club not yet initialised.
    static void Purge();

    void Initialize(TRCMode mode, const std::string& email, const std::string& extra, const std::string& firstName,
                    const std::string& lastName, const std::string& gender, double points);
    void EnableReInit() { initialized = false; }
    bool IsTRCInitialized() const { return initialized; }
    /// True once after a membership was saved.
    bool IsWelcomePopupActive();
    double GetPoints() const;
    /// Works the tier out afresh from the points; 0 to 4.
    int GetTier();
    /// 0 for an index outside the table.
    double GetTierMaxPoints(int index) const;
    /// Null when not initialised.
    EngineArray* GetTierMaxPoints() const;
    void AddPoints(double amount);
    void AddPurchaseData(const std::string& appId, const std::string& item, const std::string& amount,
                         const std::string& platform);

    virtual void setTierInfoArray(EngineArray* tiers) { tierInfo = tiers; }
    virtual EngineArray* getTierInfoArray() const { return tierInfo; }

private:
    enum class Write { Membership, Points, Purchase };

    void TierTableArrived(EngineDictionary* reply);
    void MemberRecordArrived(EngineDictionary* reply);
    void FailInitialize();
    /// Asks the server's time, then makes the write signed with it.
    void SignedWrite(Write write);
    void SendWrite(Write write, const EngineObject* seed);
    void MembershipSaved(EngineDictionary* reply);
    /// The answer to the points update of that hash.
    void PointsSaved(EngineDictionary* reply, const std::string& hash);
    void PurchaseSaved(EngineDictionary* reply);
    void PointsFailed();
    void Call(const std::string& method, const std::vector<std::string>& parameters, Callback onSuccess,
              Callback onFailure);
    double TierMaxPoints(int index) const;
    int GetCurrentTier();

    std::string email;
    std::string firstName;
    std::string lastName;
    std::string gender;
    double points = 0;
    std::string url;
    std::string extra;
    bool initialized = false;
    bool welcomePopupPending = false;
    int runningTier = 0;
    double joiningDate = 0;
    std::string purchaseAppId;
    std::string purchaseItem;
    std::string purchaseAmount;
    std::string purchasePlatform;
    /// Points given but not yet accepted by the club.
    double pendingPoints = 0;
    /// A points update as it was signed and sent, its points taken from the pending points. Kept while the club has not
    /// answered it, whose lost answer may have followed a booking: it goes again as it stands, which the club books
    /// once, before any newer points.
    struct SignedPoints {
        std::string record;
        std::string hash;
        double points = 0;
        std::int64_t seed = 0;
    };
    std::optional<SignedPoints> unansweredPoints;
    Ref<EngineArray> tierInfo;
};

} // namespace tarnwick
