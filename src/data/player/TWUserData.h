#pragma once

#include "data/player/RecordField.h"
#include "data/player/TWUserLevelDataDelegate.h"

namespace tarnwick {

/// Base of the player record. The typed members are the live values, which features read and change freely. The
/// parameters are the baseline, the last state agreed with the server; each save sends what differs between the two.
class TWUserData : public EngineObject, public TWUserLevelDataDelegate {
public:
    /// Holds the format's version. The server has no such key for a player who has never saved.
    static constexpr const char* kBlobVersionKey = "blobVersion";

    EngineDictionary* getModifiedDict() const { return modified; }
    void setModifiedDict(EngineDictionary* dictionary) { modified = dictionary; }
    EngineDictionary* getOffsetDict() const { return offsets; }
    void setOffsetDict(EngineDictionary* dictionary) { offsets = dictionary; }
    EngineDictionary* getParameters() const { return parameters; }
    void setParameters(EngineDictionary* dictionary) { parameters = dictionary; }
    bool getIsRestoredUser() const { return isRestoredUser; }
    void setIsRestoredUser(bool restored) { isRestoredUser = restored; }

    /// Applies a decoded record from the server. Once initialised, the offsets that no delta save has sent yet stay
    /// on top of the new baseline, and every other unsaved change is overwritten. With a delta save in flight the
    /// record cannot tell whether the server's figures hold it: the caller waits for its reply.
    void InitWithDictionary(EngineDictionary* record);
    /// Copies values into the baseline, key by key; the members stay.
    void UpdateParameterDict(const EngineDictionary* values);
    /// Copies values into the baseline, and moves each balance by as much as its baseline moved: what no delta save has
    /// sent stays on top of the server's figure, and the other members stay.
    void AdoptServerBalances(const EngineDictionary* values);
    /// Puts back the offsets that an earlier run could not get confirmed, and then moves each balance by its amount
    /// of `moves`: with its baseline, or alone.
    void ResumeUnsentOffsets(const EngineDictionary* unsent, const EngineDictionary* moves, bool withBaselines);
    /// Fills the members from the baseline. Nothing is saved before this.
    void InitUserData();
    void Reiniting() { initialised = false; }
    bool IsInitialised() const { return initialised; }
    /// Makes the next applied record call `OnRefreshUpdate`.
    void MarkRefreshPending() { refreshPending = true; }

    void SetTWUserDataVariables(const EngineDictionary* source);
    void SetTWUserDataDictionary(EngineDictionary* target);
    /// Rebuilds and returns the full save's set.
    EngineDictionary* GetModifiedTWUserDataDictionary();
    /// Rebuilds and returns the delta save's set.
    EngineDictionary* GetOffsetTWUserDataDictionary();

    /// Merges copies of the incoming values, recursively. Keys that only `local` has stay.
    static void UpdateDictionary(const EngineDictionary* incoming, EngineDictionary* local);
    /// Replaces the contents of `local` with copies of the incoming elements.
    static void UpdateArray(const EngineArray* incoming, EngineArray* local);

    unsigned GetNumberOfSlotMachinesUnlocked() const;

    virtual void SetDefaultVariables(EngineDictionary* source) = 0;
    virtual void SetUserDataVariables(const EngineDictionary* source) = 0;
    virtual void SetUserDataDictionary(EngineDictionary* target) = 0;
    /// Moves the baseline by what the server has applied.
    virtual void UpdateOffsetUserDataDictionary(const EngineDictionary* confirmed) = 0;
    virtual void GetModifiedUserDataDictionary() = 0;
    virtual void GetOffsetUserDataDictionary() = 0;

    virtual std::int64_t GetPrimaryCurrency() const = 0;
    virtual std::int64_t GetSecondaryCurrency() const = 0;
    virtual std::int64_t GetXp() const = 0;
    virtual int GetUserPowerUpCount() const = 0;
    virtual bool GetFBRewardedStatus() const = 0;
    virtual bool GetSSORewardedStatus() const = 0;
    virtual void UpdateFBRewardedStatus() = 0;
    virtual void UpdateSSORewardedStatus() = 0;
    virtual void UpdateFacebookDetails(const EngineDictionary* profile) = 0;
    virtual std::string GetFirstName() const = 0;
    virtual void SetFirstName(const std::string& name) = 0;
    virtual int GetAvatarId() const = 0;
    virtual void SetAvatarId(int id) = 0;

    virtual void OnRefreshUpdate() {}
    virtual void OnSaveUpdateCompleted() {}
    virtual void UpdateReimbursement(std::int64_t) {}
    virtual void UpdatePowerupData(const EngineDictionary*) {}
    virtual bool UpdateCustomSubscription() { return false; }

    std::string countryCode;
    bool isSweepstakesSurfacingShown = false;
    bool isSubscriptionInteruptedShown = false;
    Ref<EngineArray> rewards = MakeRef<EngineArray>();
    Ref<EngineDictionary> dailyChallengeDetails = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> leaderboardLevelBucket = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> giftSendList = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> giftRequestList = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> giftClaimList = MakeRef<EngineDictionary>();

protected:
    /// Each of these acts on the rows of a format that have the matching use.
    static void ReadFields(const RecordFormat& format, const EngineDictionary* source);
    static void WriteFields(const RecordFormat& format, EngineDictionary* target);
    void CollectModifiedFields(const RecordFormat& format);
    void CollectOffsets(const RecordFormat& format);
    void ConfirmOffsets(const RecordFormat& format, const EngineDictionary* confirmed);

    /// Adds to the baseline of a 64-bit balance.
    void MoveBaseline(const char* key, std::int64_t amount);
    /// Moves each balance of the format, the fields sent as differences, by as much as its baseline has moved since it
    /// was `before`.
    void MoveBalancesWithBaseline(const RecordFormat& format, const EngineDictionary* before);
    /// `MoveBalancesWithBaseline` with the record's own format.
    virtual void MoveBalancesSince(const EngineDictionary* before) = 0;
    /// Moves the baseline of each balance of the format, the fields sent as differences, by its amount.
    void MoveBalanceBaselines(const RecordFormat& format, const EngineDictionary* amounts);
    /// `MoveBalanceBaselines` with the record's own format.
    virtual void MoveBalanceBaselinesBy(const EngineDictionary* amounts) = 0;
    /// Makes the members the baseline and sends all of them: the end of a migration.
    void SaveWholeRecord();

private:
    RecordFormat PlatformFormat();
    /// Puts offsets taken before the baseline changed back on top of it.
    void KeepUnsentOffsets(const EngineDictionary* unsent);

    Ref<EngineDictionary> modified = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> offsets = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> parameters = MakeRef<EngineDictionary>();
    bool refreshPending = false;
    bool initialised = false;
    bool isRestoredUser = false;
};

} // namespace tarnwick
