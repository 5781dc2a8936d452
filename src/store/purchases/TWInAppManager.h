#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"
#include "engine/base/EngineObject.h"
#include "engine/base/Weak.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarnwick {

class CallsGetThrough;
class TWCoinPackageVO;
class TWLocalCurrencyVO;
class TWPopupScreen;
class TWSaleVO;

/// Buys packs through the device's store and has the server book them, exactly once: a purchase stays unfinished in
/// the store until the server has answered for it, so that one whose answer is lost is validated again as soon as calls
/// get through, or at the next start, and the server books each store token once. What the server booked stays on file
/// until the player has closed its thanks, and then the card of the VIP tier that it reached, so that a game closed
/// at any moment before tells the rest at the next start, once. Main loop only.
class TWInAppManager : public EngineObject, public TWUserDataUIRefreshDelegate {
public:
    /// Where the sale records and the owner of each purchase under way are kept across runs.
    static constexpr const char* kLocalDataFile = "PURCHASE_LOCAL_DATA.json";
    /// The tag of the record refresh that follows every validation.
    static constexpr const char* kRefreshTag = "InAppPurchaseValidation";
    static constexpr std::size_t kMaxSourceLength = 32;

    static TWInAppManager* GetInstance();
    /// Drops the manager with its packs, prices and the purchases it holds for the server; the next `GetInstance`
    /// builds a fresh one, which `Initialize` then connects to the store again.
    static void Purge();

    void Initialize(const std::string& packageName);
    int getPlatform() const;
    std::string GetPackage(const std::string& packId) const;

    /// Reads the coin packs of the game data, asks the store for their prices and for the purchases it holds
    /// unfinished, which then wait for `ValidatePendingTransaction`.
    void LoadProducts();
    /// Adds packs that the game data does not list, such as those of sales; null or empty adds nothing.
    void LoadToInAppVOs(EngineArray* packages);
    /// Asks the device's store for purchases made earlier, on this device or another.
    void RestorePurchases();
    /// Tells the player's bookings that a closed game left untold, then sends the next purchase that waits for the
    /// server, unless one is with it already.
    void ValidatePendingTransaction();
    /// Whether the store has taken a purchase of the pack that the server has not answered for: its answer was lost,
    /// or it is with the server now. It may be booked; it is never bought a second time meanwhile.
    bool AwaitsConfirmation(const std::string& packId) const;
    /// Whether the server took this booking (a pack's result bundle) in this run, after the start had fetched the
    /// player's records: the answer to a validation sent again after a lost answer says "already applied" all the
    /// same, yet nothing that the start fetched counted it.
    bool BookedSinceStart(const EngineDictionary* booking) const;
    /// Whether this booking was answered in an earlier run and is told again in this one, as one whose thanks a
    /// closed game cut off: the start's own records count it already.
    bool ToldAgain(const EngineDictionary* booking) const;

    /// Through the device's store; an empty source is reported as "not_set".
    void BuyProduct(TWCoinPackageVO* pack, const std::string& source);
    void BuyProductWithSale(const std::string& productId, const std::string& offerId, const std::string& analyticsName,
                            const std::string& initiatedFrom, const std::string& coins, const std::string& saleBlob,
                            bool isOOC);

    bool getShowInLocalCurrency() const { return showInLocalCurrency; }
    /// The store's price for a pack priced so in dollars (as `NumberToString` writes it); empty when unknown.
    std::string GetLocalPrice(const std::string& price) const;
    /// The row of the sheet "currencyCodes" for the store's currency; null before the store answers.
    TWLocalCurrencyVO* getLocalVO() const { return localVO; }

    /// The pack of the purchase under way or of the last one that ended other than by a cancel.
    TWCoinPackageVO* getCurrentInAppVO() { return currentInAppVO; }
    TWCoinPackageVO* GetInAppVOWithOutPackName(const std::string& productId);
    /// The `TWSaleVO` records by pack id.
    EngineDictionary* getSaleVOs() const { return saleVOs; }

    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;

    /// A purchase as the store reported it.
    struct StorePurchase {
        std::string productId;
        std::string token;
        std::string receipt;
        std::string signature;
    };

private:
    // Talking to the store: TWInAppManagerStore.cpp
    void ListenToStore();
    void OnProductsLoaded(EngineObject* json);
    void OnStorePurchase(EngineDictionary* purchase);
    void OnQueryDone(EngineObject* count);
    void StartStorePurchase(TWCoinPackageVO* pack, const std::string& spinner);
    void StorePurchaseCancelled(const std::string& productId);
    void StorePurchaseFailed(const std::string& productId);
    void StorePurchasePending(const std::string& productId);
    void Queue(const StorePurchase& purchase, bool boughtNow);
    void ReadPrices();

    // Having the server validate: TWInAppManagerValidation.cpp
    void Validate(const StorePurchase& purchase);
    void ValidatePurchase(const StorePurchase& purchase, TWCoinPackageVO* pack);
    void ValidateSalePurchase(const StorePurchase& purchase, TWCoinPackageVO* pack, TWSaleVO* sale);
    void SendValidation(const char* method, const StorePurchase& purchase, const TWCoinPackageVO& pack,
                        const EngineDictionary* request, bool isOOC);
    void ValidationAnswered(EngineDictionary* reply);
    void ReportSuccess(const EngineDictionary* data, bool isOOC);
    void ValidationRefused(const std::string& error);
    void ValidationNotReached();
    void ReportFailure(const std::string& error);
    void FinishValidation(bool succeeded);
    void AskForFreshRecord(bool afterSuccess);

    // What survives a restart: TWInAppManagerValidation.cpp
    void LoadLocalData();
    void SaveLocalData();
    void RecordOwner(const std::string& packId, const std::string& source);
    std::string SourceOfPurchase(const std::string& packId) const;
    void CloseSale(const std::string& packId);
    void ForgetPurchase(const std::string& packId);
    std::string OwnerOf(const std::string& packId) const;

    // Telling what the server booked: TWInAppManagerValidation.cpp
    void KeepUntold(const std::string& packId, EngineDictionary* booking, bool asSale);
    bool TellUntoldBooking();
    void PostBooking(TWCoinPackageVO* pack, EngineDictionary* booking, bool asSale, const std::string& token);
    /// The game has queued the thanks for the booking posted as `told`.
    void BookingHandedOn(EngineObject* told);
    /// The token of the booking being told that was posted as `told`, or empty.
    std::string TokenHandedOn(const EngineObject* told);
    void ThanksSeen(EngineObject* thanks);
    void MarkThanked(const std::vector<std::string>& tokens);
    /// The bookings of a thanks that has gone without being closed are no longer being told, and wait to be told again.
    void TellAgainThanksGoneUnclosed();
    void TellTiersLeftUntold();
    void TierTold();
    bool IsThanked(const std::string& token) const;
    bool AwaitsThanks(const std::string& token) const;
    void KeepUntoldEntries(EngineArray* entries);
    void AnnounceTierReachedSincePurchase(int tierBefore);
    void RefuseSecondPurchase(TWCoinPackageVO* pack);

    /// Of the current pack, for the end of a purchase that never reached the server.
    void HideSpinners();

    /// 0 is iOS, 1 Google Play and 2 Amazon.
    int platform = 0;
    std::string packagePrefix;

    /// By full store product id.
    Ref<EngineDictionary> inAppVOs = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> saleVOs = MakeRef<EngineDictionary>();
    /// By pack id: {"playerKey", "source", "sale"}; a purchase is listed from before the store opens until the server
    /// took it.
    Ref<EngineDictionary> localData = MakeRef<EngineDictionary>();
    Ref<TWCoinPackageVO> currentInAppVO;
    Ref<TWLocalCurrencyVO> localVO;
    std::map<std::string, std::string> localPrices;
    bool showInLocalCurrency = false;

    /// Purchases that the store reported and the server has not answered for, oldest first, one per token.
    std::deque<StorePurchase> unvalidated;
    /// Tokens that the server refused in this run; they stay unfinished in the store.
    std::set<std::string> refused;
    /// Tokens that the store took in this run, whose bookings the VIP manager announces itself.
    std::set<std::string> boughtThisRun;
    /// The bookings that the server answered in this run for purchases of `boughtThisRun`.
    std::vector<Ref<EngineDictionary>> bookedSinceStart;
    /// The bookings of an earlier run told again in this one.
    std::vector<Ref<EngineDictionary>> toldAgain;
    /// Tokens of the untold bookings on file whose telling is under way in this run: their thanks, then their tier.
    std::set<std::string> beingTold;
    /// A thanks waiting or on show, and the bookings it tells.
    struct AwaitedThanks {
        Weak<TWPopupScreen> thanks;
        std::vector<std::string> tokens;
    };
    std::vector<AwaitedThanks> awaitedThanks;
    /// Tokens of the bookings being told that were posted without their booking, as the double-or-nothing pack's,
    /// oldest first: the game hands them on in that order.
    std::deque<std::string> postedWithoutBooking;
    /// Bookings being told in this run when a new tier was told.
    std::set<std::string> tierTold;
    /// Sends the validation whose answer was lost again once calls get through.
    Ref<CallsGetThrough> retry;
    /// The purchase with the server, if any.
    bool validating = false;
    StorePurchase inValidation;
    /// Its pack: the current pack as well, unless the player began buying another while it was with the server.
    Ref<TWCoinPackageVO> validatedPack;
    /// Whether a screen waits for the purchase with the server: one bought in this run rather than found unfinished.
    bool validationWaitedFor = false;
    /// What the refresh that follows a validation follows.
    bool lastValidationSucceeded = false;
    /// Whether a pack was booked, or may have been, that nothing shows: the HUD is told the balance once the record
    /// holds it.
    bool bookedOutOfSight = false;
    /// Whether the purchase under way was started in this run, and so has a spinner and a screen that waits for it.
    bool purchaseUnderWay = false;
    std::string spinnerTag;
    /// The store's token of the purchase under way, once the store has taken the payment.
    std::string tokenBoughtNow;
    bool restoring = false;
};

} // namespace tarnwick
