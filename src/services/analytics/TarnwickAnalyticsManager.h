/*
 * Gathers player events behind one object and passes them to several analytics back ends. Context
 * such as level, currency names, VIP standing and days since joining is stored first, and a Track
 * call reads the values held at that moment, so setters must run before the events that depend on
 * them. Most of the Track calls defined for games and the economy build a record and pass it to
 * `RecordWithStanding`; some then notify an optional back end as well. The private part keeps the
 * back ends, the loading clock and the round id, which the source files of the class share.
 */
#pragma once

#include "engine/base/Ref.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/AnalyticsVocabulary.h"

#include <cstdint>
#include <ctime>
#include <string>

class EngineDictionary;

namespace tarnwick {

// Declarations are enough here because the class holds these only through a `Ref` or a pointer. A
// source file that calls one of them must include its header, as the economy and game files do for
// `TWAdvanceAnalyticsManager`.
class TWAdjustAdapter;
class TWAdvanceAnalyticsManager;
class TWFacebookAdapter;
class TWInHouseAnalytics;

/// The one entry point for analytics. It holds the context that events carry (level, VIP standing, round id) and hands
/// each event to those back ends that exist. Main loop only.
///
/// Arguments are often not in record order, so each is named after the field that it fills. `coins`, `xp` and `other`
/// are the player's balances in decimal; PlayerReports.h has short forms that fill them in.
class TarnwickAnalyticsManager : public EngineObject, public AnalyticsVocabulary {
public:
    using Text = const std::string&;

    static TarnwickAnalyticsManager* GetInstance();
    /// Drops the facade with its trackers and the events they hold; the next `GetInstance` has none initialised.
    static void Purge();
    // Public, but an object built directly shares no context, tokens or back ends with the one
    // from `GetInstance`.
    TarnwickAnalyticsManager();

    // Context

    void SetVersion(Text versionName) { version = versionName; }
    // `TrackLevelUp` calls this before it builds event names from `currentLevel`, so a level
    // gained needs no separate call.
    void InitializeCurrentLevel(long level);
    // These names end the action of an economy event: with "coins" as primary, a free source is
    // sent as "free_source_coins". Before this call the defaults apply, which gives
    // "free_source_primary".
    void SetInGameCurrencyNames(Text primary, Text secondary, Text tertiary);
    // The three getters return references to members. Copy the text if it must outlive the facade
    // or a later `SetInGameCurrencyNames`.
    Text GetPrimaryCurrencyName() const { return primaryCurrencyName; }
    Text GetSecondaryCurrencyName() const { return secondaryCurrencyName; }
    Text GetTertiaryCurrencyName() const { return tertiaryCurrencyName; }
    // Decides which early events go out: sinks are counted up to day 3, and level events get an
    // extra Adjust event up to day 2. The value starts at 0, so a player counts as new until this
    // is called.
    void SetDaysFromJoining(std::int64_t days) { daysFromJoining = days; }
    /// Non-zero: the server reports revenue, so the client must not.
    void SetAdjustS2SEnabled(int enabled) { adjustS2SEnabled = enabled; }
    int GetAdjustS2SEnabledStatus() const { return adjustS2SEnabled; }
    // A fixed answer; it does not reflect the mode passed to `InitializeAdjust`.
    int GetAnalyticsSDKMode() const { return 0; }
    // Afterwards `TrackBingoGameActionWithRoundID` sends an empty `value3` until `TrackCardSelect`
    // starts another round.
    void ResetRoundID() { roundId.clear(); }
    void SetMonetizationFactor(float factor);
    /// Records nothing: it sets the VIP standing that later events carry.
    void TrackVIPEvent(Text name, int tier, std::int64_t statusPoints, std::int64_t rewardPoints, Text = {}, Text = {},
                       Text = {});
    static std::string GetPlatform(PlatForm platform);
    static std::string GetGenreType(GenreType genre);

    // Back ends and sessions

    void InitializeInHouseAnalytics(Text appId, PlatForm platform, Text url);
    /// False when `userId` is empty. Otherwise also sends the loading events that waited for a user.
    bool ReinitializeInHouseAnalyticsWithUser(Text userId, Text fbId, long serverTime);
    void InitializeInHouseAnalyticsWithFBID(Text fbId);
    void InitializeInHouseAnalyticsWithBlobId(Text blobId);
    void InitializeFBAnalytics(Text appId);
    void InitializeAAM(Text appId, PlatForm platform, Text versionName, int sendInterval);
    void ReinitializeAAMWithUser(Text userId);
    void StartSession();
    void StopSession();
    /// False when the time is more than 48 hours from the device's.
    bool UpdateServerTimeStamp(long serverTime);
    // `TrackCardSelect` puts this id at the front of the round id, which ties a round to its
    // session.
    std::string GetInhouseSessionId() const;
    void SaveQueData();
    /// Call after the queued notifications were cleared: the sender may have been waiting for one of them.
    void RecoverAfterReload();

    // Attribution

    void InitializeAdjust(Text token, AnalyticsSDKMode mode);
    void ReinitializeAdjust(Text token, AnalyticsSDKMode mode);
    std::string GetAdjustAtributionParameter(AdjustAttributeParameters parameter) const;
    // Forwards to `setTokens`, so that there is one place where the dictionary is replaced.
    void SetAdjustTokens(EngineDictionary* tokensByEvent) { setTokens(tokensByEvent); }
    // Gives out a plain pointer while the facade keeps the `Ref`. A caller that holds on to it
    // past the next `setTokens` or `Purge` needs a reference of its own.
    EngineDictionary* getTokens() const { return tokens; }
    void setTokens(EngineDictionary* tokensByEvent);
    /// A name is looked up in the tokens; `token` counts only when the name is empty.
    void TrackAdjustEvent(Text name, Text token = {});

    // General events

    void TrackInHouseEvent(Text category, Text action, Text label, Text value1, Text value2, Text value3, Text coins,
                           Text xp, Text other);
    // Here the arguments do follow record order: category, action, label, three values, then the
    // three balances. It is the order to compare the other signatures with.
    void TrackAnalyticsEvent(Text category, Text action, Text label, Text value1, Text value2, Text value3, Text coins,
                             Text xp, Text other, TrackingTarget target = TrackingTarget::All);
    // `value2` and `value3` come after `target`, so a caller that supplies them must also spell
    // out the target.
    void TrackGUI(Text action, Text label, Text value1, Text coins, Text xp, Text other,
                  TrackingTarget target = TrackingTarget::All, Text value2 = {}, Text value3 = {});
    // Balances are integers here and in `TrackCloseGUI`, whereas `TrackGUI` takes them as decimal
    // text.
    void TrackOpenGUI(Text screen, Text source, std::int64_t coins, std::int64_t xp, std::int64_t other);
    void TrackCloseGUI(Text screen, Text source, std::int64_t coins, std::int64_t xp, std::int64_t other);
    /// An empty `value3` stands for the current round id.
    void TrackInhousePlayerAction(Text action, Text label, Text value1, Text value2, Text coins, Text xp, Text other,
                                  TrackingTarget target = TrackingTarget::All, Text value3 = {});

    // Loading

    void TrackStartGameLoading();
    void TrackInitConfigLoading();
    void TrackGameDataLoading();
    void TrackUserDataLoadingStart();
    void TrackUserDataLoading();
    void TrackLoginScreenLoading();
    void TrackLoginScreenExit();
    void TrackFBReconnectScreenLoading();
    void TrackFBReconnectScreenExit();
    void TrackFBLoginSuccess();
    // The one call of the loading group that takes balances.
    void TrackFinishGameLoading(Text coins, Text xp, Text other);
    void TrackForceUpdate();
    void TrackMaintenanceMode();
    void TrackBannedUser();
    void TrackProductLoadSuccess();
    void TrackProductLoadFailed();
    void TrackGameLaunch(Text trackingId, Text launchType);
    // Told apart from the shorter overload by the number of arguments alone. The launch type is
    // last in both, so adding a social id means inserting it in the middle, not appending it.
    void TrackGameLaunch(Text trackingId, Text socialTrackingId, Text launchType);
    // The label comes before the action, the reverse of `TrackAnalyticsEvent`. Both are text, so a
    // swapped pair still compiles.
    void TrackGameAction(Text label, Text action);
    void TrackTWIDGenerated();

    // Machines

    void TrackGameEnter(Text screen, Text machine, Text coins, Text xp, Text other, Text value2, Text value3);
    // Enter, exit and stop share one path: the machine travels in `value1`, and the balances also
    // go to the platform SDK as user attributes.
    void TrackGameExit(Text screen, Text machine, Text coins, Text xp, Text other, Text value2, Text value3);
    void TrackGameStop(Text screen, Text machine, Text coins, Text xp, Text other, Text value2, Text value3);
    // Sends the fixed text "unlock" as `value1`; the caller chooses action and label.
    // `TrackMachineUnlock` does the opposite, with a fixed action and the machine in `value1`.
    void TrackGameUnlock(Text action, Text label, Text coins, Text xp, Text other);
    void TrackMachineUnlock(Text machine, Text coins, Text xp, Text other);
    void SetMachineLoadingStartTime();
    /// Starts a new round id.
    void TrackCardSelect(Text label, Text value1, Text value2, Text coins, Text xp, Text other, TrackingTarget target);
    // `value2` stands before the balances and `value1` comes last, after the target. The compiler
    // cannot notice two exchanged texts, so check calls against the names. The trivia, slots and
    // keno calls use the same order.
    void TrackBingoGameAction(Text action, Text label, Text value2, Text coins, Text xp, Text other,
                              TrackingTarget target, Text value1);
    // Differs from `TrackBingoGameAction` in one field: `value3` carries the current round id
    // instead of being empty.
    void TrackBingoGameActionWithRoundID(Text action, Text label, Text value2, Text coins, Text xp, Text other,
                                         TrackingTarget target, Text value1);
    void TrackTriviaGameAction(Text action, Text label, Text value2, Text coins, Text xp, Text other,
                               TrackingTarget target, Text value1);
    // `ignored` is never sent and the record's label stays empty. The same holds for
    // `TrackKenoGameAction`.
    void TrackSlotsGameAction(Text action, Text ignored, Text value2, Text coins, Text xp, Text other,
                              TrackingTarget target, Text value1);
    void TrackKenoGameAction(Text action, Text ignored, Text value2, Text coins, Text xp, Text other,
                             TrackingTarget target, Text value1);
    // Takes label and all three values in record order, with the target last.
    void TrackPokerGameAction(Text action, Text label, Text value1, Text value2, Text value3, Text coins, Text xp,
                              Text other, TrackingTarget target);
    // Has no label argument; the record is sent with an empty one.
    void TrackBlackJackGameAction(Text action, Text value2, Text coins, Text xp, Text other, TrackingTarget target,
                                  Text value1);
    // `value3` follows the target here, unlike in the poker call. Scratcher, scorebox and duelora
    // share this order.
    void TrackRouletteGameAction(Text action, Text label, Text value1, Text value2, Text coins, Text xp, Text other,
                                 TrackingTarget target, Text value3);
    void TrackScratcherGameAction(Text action, Text label, Text value1, Text value2, Text coins, Text xp, Text other,
                                  TrackingTarget target, Text value3);
    void TrackScoreboxGameAction(Text action, Text label, Text value1, Text value2, Text coins, Text xp, Text other,
                                 TrackingTarget target, Text value3);
    void TrackDueloraGameAction(Text action, Text label, Text value1, Text value2, Text coins, Text xp, Text other,
                                TrackingTarget target, Text value3);
    // In this call and the two below, the feature is stored in `value2`, not in the label.
    void TrackFUETrigger(Text feature, Text coins, Text xp, Text other);
    void TrackFUEDisabled(Text feature, bool forced, Text coins, Text xp, Text other);
    void TrackFUEWin(Text feature, Text label, Text value1, Text value3, Text coins, Text xp, Text other);

    // Progress

    void TrackRetention(int day, Text coins, Text xp, Text other);
    // Also makes `level` the current level for later events. The balances are not used, and no
    // general record is made: the news goes to Adjust, the platform SDK and, where present,
    // `advanced` and `facebook`.
    void TrackLevelUp(int level, int detail, Text coins, Text xp, Text other);
    // Reads only the tier and the coin and XP balances. The record's VIP standing comes from the
    // last `TrackVIPEvent`, so call that first if the record should already show the new tier.
    void TrackVIPTierUp(int tier, Text name, std::int64_t statusPoints, std::int64_t rewardPoints, Text coins, Text xp,
                        Text ignored);
    // This and `TrackTutorialComplete` go to Facebook alone and do nothing while that adapter is
    // absent.
    void TrackAchievementUnlocked(Text description);
    void TrackTutorialComplete(int steps);
    void TrackVideoBonus(Text action, Text label, Text value1, Text value2, Text value3, Text coins, Text xp,
                         Text other);
    void TrackMetaGameEvent(Text action, Text label, Text value1, Text value2, Text coins, Text xp, Text other);
    // This and the two activity calls below reach only `advanced`, and do nothing while it is
    // absent.
    void TrackAAMEvent(Text name);
    void TrackCustomActivityStart(Text name);
    void TrackCustomActivityEnd(Text name, long value);

    // Economy

    void TrackPrimarySource(Text label, std::int64_t amount, SourceType kind, Text value2, Text coins, Text xp,
                            Text other);
    // The amount is a number because it is used twice: as decimal text in the record and as an
    // integer for `advanced`. The other fixed-currency calls do the same.
    void TrackSecondarySource(Text label, std::int64_t amount, SourceType kind, Text value2, Text coins, Text xp,
                              Text other);
    // Counts as an early sink, which `TrackSecondarySink` does not.
    void TrackPrimarySink(Text label, std::int64_t amount, Text value2, Text coins, Text xp, Text other, SinkType kind,
                          Text value3);
    void TrackSecondarySink(Text label, std::int64_t amount, Text value2, Text coins, Text xp, Text other,
                            SinkType kind);
    // Takes any currency name and an amount that is already text. Unlike the fixed-currency calls
    // it does not notify `advanced`, and it lets the caller choose the target.
    void TrackEconomySource(SourceType kind, Text currency, Text label, Text value2, Text value3, Text amount,
                            Text coins, Text xp, Text other, TrackingTarget target = TrackingTarget::All);
    // Sends exactly what `TrackEconomySource` sends; nothing in the record marks it as coming from
    // here.
    void TrackLoyaltyMallEconomySource(SourceType kind, Text currency, Text label, Text value2, Text value3,
                                       Text amount, Text coins, Text xp, Text other,
                                       TrackingTarget target = TrackingTarget::All);
    // Counts as an early sink whatever the currency.
    void TrackEconomySink(SinkType kind, Text currency, Text label, Text value2, Text amount, Text coins, Text xp,
                          Text other, Text value3, TrackingTarget target = TrackingTarget::All);
    /// Reports the paid share of `total` and the free rest as separate sinks.
    void TrackEconomySinkWithPaid(Text currency, Text label, Text value2, std::int64_t total, std::int64_t paid,
                                  Text coins, Text xp, Text other, Text value3,
                                  TrackingTarget target = TrackingTarget::All);

    // Purchases

    void TrackPurchaseInitiated(Text value1, Text pack, Text coins, Text xp, Text other);
    void TrackCheckoutInitiated(Text pack, Text price);
    void TrackPurchasePending(Text value1, Text pack, Text coins, Text xp, Text other);
    void TrackPurchaseValidationStart(Text category, Text pack, Text price, Text transactionId, Text coins, Text xp,
                                      Text other, Text initiatedFrom, bool outOfCoins);
    // Two flags stand side by side at the end, out-of-coins first and revenue forwarding second.
    // Exchanging them compiles without complaint.
    void TrackPurchaseSuccess(Text category, Text pack, Text price, Text transactionId, Text value, Text coins, Text xp,
                              Text other, Text adjustToken, Text initiatedFrom, bool outOfCoins, bool forwardRevenue);
    void TrackPurchaseToAdjustFlurryFacebook(Text category, Text pack, Text price, Text transactionId, Text value,
                                             Text coins, Text xp, Text other, Text adjustToken, Text initiatedFrom);
    void TrackPurchaseCancel(Text category, Text pack, Text price, Text coins, Text xp, Text other, Text ignored,
                             bool outOfCoins);
    void TrackPurchaseFail(Text category, Text pack, Text price, Text failureTag, Text coins, Text xp, Text other,
                           Text initiatedFrom, Text error, bool outOfCoins);
    /// True for an id that has not been logged yet; a duplicate is reported.
    bool CheckTransactionId(Text transactionId);
    bool FindTransactionId(Text transactionId) const;
    void SaveTranactionId(Text transactionId);

    // Social

    void TrackFbSyncEvent(Text value1, Text value2, Text coins, Text xp, Text other,
                          TrackingTarget target = TrackingTarget::All);
    void TrackMultipleChannelShare(Text link, Text channel, Text coins, Text xp, Text other);
    void TrackMultipleChannelSuccess(Text link, Text channel, Text coins, Text xp, Text other);
    void TrackFacebookShare(Text label, Text value, Text coins, Text xp, Text other);
    void TrackFacebookOGPost(Text label, Text value, Text coins, Text xp, Text other);
    void TrackFacebookInvite(int count, Text coins, Text xp, Text other);
    void TrackFacebookGiftSent(Text giftType, int count, Text coins, Text xp, Text other);
    void TrackFacebookGiftRequest(Text giftType, int count, Text coins, Text xp, Text other);
    void TrackScreenShotShare(ScreenShotType type, Text stream, Text coins, Text xp, Text other);
    void TrackVirality(Text action, Text ignored, Text coins, Text xp, Text other);

    // No back end of this app takes these.

    void TrackGUIEvents(Text, Text, Text, Text = {}, Text = {}, Text = {}) {}
    // The empty bodies let game code call these without asking which back ends exist.
    void TrackGamePlayBehavior(GenreType) {}
    void TrackPlayerEnter(GenreType, Text, Text, Text, Text, Text) {}
    void TrackMachineLoading(Text /*machine*/) {}
    void TrackTutorialStart() {}
    void TrackTutorialSkip(int /*step*/) {}
    void TrackAttributionEvent(Text, Text, Text) {}
    // The overload is chosen by the type of the value. A string literal prefers the `bool`
    // version, since pointer to `bool` is a built-in conversion, and a plain `int` fits `long`,
    // `double` and `bool` equally well, so that call is ambiguous without a cast.
    void SetUserAttribute(Text /*value*/, Text /*name*/) {}
    void SetUserAttribute(long /*value*/, Text /*name*/) {}
    void SetUserAttribute(double /*value*/, Text /*name*/) {}
    void SetUserAttribute(bool /*value*/, Text /*name*/) {}
    void SetUserAttributeWithPrecision(double /*value*/, Text /*name*/, int /*precision*/) {}

private:
    /// Device times in Unix seconds; 0 is "not set".
    struct ScreenVisit {
        // With `shown` at 100 and `left` at 130 the visit counts 30 seconds; with either still 0
        // it counts none.
        std::time_t shown = 0;
        std::time_t left = 0;

        void Leave();
        /// A screen still up when loading completes has no leaving time and counts nothing.
        long Seconds() const { return shown != 0 && left != 0 ? left - shown : 0; }
    };

    // Keeps what belongs to one run of loading together, so that assigning a fresh `LoadingCycle`
    // resets times, visits and flags in one step.
    struct LoadingCycle {
        std::time_t start = 0;
        std::time_t userDataStart = 0;
        std::time_t minimisedAt = 0;
        // A total that `SecondsAt` takes off, so this time does not count as loading.
        long minimisedSeconds = 0;
        ScreenVisit loginScreen;
        ScreenVisit reconnectScreen;
        bool userDataEventDue = false;
        bool screenEventPending = false;

        // Needs `start` to be set, or the result is nearly the whole Unix time. Example: start
        // 1000, moment 1045 and 10 seconds minimised give 35.
        long SecondsAt(std::time_t moment) const { return moment - start - minimisedSeconds; }
    };

    /// Sends the record as it is.
    void Record(const AnalyticsRecord& record);
    /// Adds the level and the VIP standing.
    void RecordWithStanding(AnalyticsRecord record, TrackingTarget target = TrackingTarget::All);
    void ChangeTrackerUser(Text userId, long serverTime);

    // The values default to empty, so a loading step that has only a label can leave them out.
    void RecordLoading(Text label, Text value1 = {}, Text value2 = {});
    std::string ElapsedLoadingTime() const;
    void PauseLoadingClock();
    void ResumeLoadingClock();
    void SendLoadingEventsThatWaitedForUser();
    void TrackStartGameLoadingPrivate();
    void TrackInitConfigLoadingPrivate();
    void TrackLoginScreenLoadingPrivate();
    void TrackFBReconnectScreenLoadingPrivate();
    long EndLoadingCycle();

    // Common path of `TrackGameEnter`, `TrackGameExit` and `TrackGameStop`.
    void RecordMachineSession(const AnalyticsRecord& record);
    // Takes the level from `currentLevel`, not from an argument.
    void SendBalancesToMarketing(Text coins, Text xp) const;
    // Called by `TrackPrimarySink` and `TrackEconomySink`. Call it once per sink sent, since each
    // call raises the stored number.
    void CountEarlySink();

    Ref<TWInHouseAnalytics> tracker;
    Ref<TWAdjustAdapter> adjust;
    // Optional: the economy and game calls test it before use, and their other back ends still get
    // the event when it is absent.
    Ref<TWAdvanceAnalyticsManager> advanced;
    // A plain pointer, unlike the `Ref` members around it, so holding it here does not keep the
    // adapter alive. Test for null before each use.
    TWFacebookAdapter* facebook = nullptr;
    // Event name to Adjust token; `TrackAdjustEvent` looks names up here.
    Ref<EngineDictionary> tokens;

    bool sessionActive = false;
    int adjustS2SEnabled = 0;
    // Whole days; 0 both for the first day and before `SetDaysFromJoining` is called.
    std::int64_t daysFromJoining = 0;
    LoadingCycle loading;
    // Lives outside `LoadingCycle`, so resetting the cycle leaves it alone.
    std::time_t initConfigTime = 0;
    // Device time in seconds, written by `SetMachineLoadingStartTime`; 0 until then.
    std::time_t machineLoadingStart = 0;

    // Session id, underscore and the second in which the round started. Empty when no round has
    // begun.
    std::string roundId;
    std::string primaryCurrencyName = "primary";
    std::string secondaryCurrencyName = "secondary";
    std::string tertiaryCurrencyName = "tertiary";
    std::string version;
    // Kept as text because it is appended to event names; `SendBalancesToMarketing` turns it back
    // into a number.
    std::string currentLevel;
    // This and the two point totals are the VIP standing that `RecordWithStanding` adds to a
    // record.
    std::string vipTier;
    std::string vipStatusPoints;
    std::string vipRewardPoints;
};

} // namespace tarnwick
