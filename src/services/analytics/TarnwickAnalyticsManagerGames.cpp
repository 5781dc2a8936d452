/*
 * Turns what happens in the games and in player progress into analytics events. Most methods only
 * place their arguments in the fields of a record with a fixed category and pass it to
 * `RecordWithStanding`. Machine visits also refresh the coin, XP and level attributes in the
 * platform SDK. `TrackCardSelect` starts the round id that later bingo events can carry. Level,
 * achievement, tutorial and activity events skip the record and go directly to particular back
 * ends, which are tested for null where they are optional.
 */
#include "core/TWPlatformSDKManager.h"
#include "engine/base/Clock.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/NumberConversion.h"
#include "foundation/TreeBuilders.h"
#include "services/analytics/TWAdvanceAnalyticsManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace tarnwick {

using velisto::StringToNumber;

namespace {

// Inclusive: days 0, 1 and 2 qualify.
constexpr std::int64_t kLastDayOfEarlyLevelEvents = 2;

} // namespace

// The balances arrive as decimal text, as records carry them, and the SDK call takes numbers, so
// each is converted here along with the stored level.
void TarnwickAnalyticsManager::SendBalancesToMarketing(Text coins, Text xp) const {
    TWPlatformSDKManager::GetInstance()->SetUserAttributesCoinAndXP(
        StringToNumber<long>(coins), StringToNumber<long>(xp), StringToNumber<long>(currentLevel));
}

void TarnwickAnalyticsManager::RecordMachineSession(const AnalyticsRecord& record) {
    // Takes the record by value, so the level and standing are added to a copy and `record` still
    // holds the caller's fields for the next call.
    RecordWithStanding(record);
    SendBalancesToMarketing(record.coins, record.xp);
}

void TarnwickAnalyticsManager::TrackGameEnter(Text screen, Text machine, Text coins, Text xp, Text other, Text value2,
                                              Text value3) {
    // Fields are filled by position: category, action, label, three values, three balances. The
    // screen is therefore the label and the machine `value1`, while `value2` and `value3` pass
    // through unchanged.
    RecordMachineSession({"player_action", session_start, screen, machine, value2, value3, coins, xp, other});
}

void TarnwickAnalyticsManager::TrackGameExit(Text screen, Text machine, Text coins, Text xp, Text other, Text value2,
                                             Text value3) {
    RecordMachineSession({"player_action", session_quit, screen, machine, value2, value3, coins, xp, other});
}

void TarnwickAnalyticsManager::TrackGameStop(Text screen, Text machine, Text coins, Text xp, Text other, Text value2,
                                             Text value3) {
    // A stop is recorded as an action of its own, apart from the quit that `TrackGameExit` sends.
    RecordMachineSession({"player_action", "session_stop", screen, machine, value2, value3, coins, xp, other});
}

void TarnwickAnalyticsManager::TrackGameUnlock(Text action, Text label, Text coins, Text xp, Text other) {
    RecordWithStanding({"player_action", action, label, "unlock", "", "", coins, xp, other});
}

void TarnwickAnalyticsManager::TrackMachineUnlock(Text machine, Text coins, Text xp, Text other) {
    // The label is left empty on purpose of position: the machine belongs in `value1`, as it does
    // in the session events.
    RecordWithStanding({"player_action", machine_unlock, "", machine, "", "", coins, xp, other});
}

// Overwrites any earlier start, so only the latest machine load is remembered.
void TarnwickAnalyticsManager::SetMachineLoadingStartTime() { machineLoadingStart = engine::Clock::Seconds(); }

void TarnwickAnalyticsManager::TrackCardSelect(Text label, Text value1, Text value2, Text coins, Text xp, Text other,
                                               TrackingTarget target) {
    // Must come before the event below, which passes no `value3` and so is sent with the current
    // round id. Session "abc" at second 1000 gives "abc_1000".
    roundId = GetInhouseSessionId() + '_' + std::to_string(engine::Clock::Seconds());
    TrackInhousePlayerAction(card_select, label, value1, value2, coins, xp, other, target);
}

void TarnwickAnalyticsManager::TrackBingoGameAction(Text action, Text label, Text value2, Text coins, Text xp,
                                                    Text other, TrackingTarget target, Text value1) {
    // Leaves `value3` empty, so these events cannot be joined to a round; use the variant below
    // for that.
    RecordWithStanding({"bingo_game_action", action, label, value1, value2, "", coins, xp, other}, target);
}

void TarnwickAnalyticsManager::TrackBingoGameActionWithRoundID(Text action, Text label, Text value2, Text coins,
                                                               Text xp, Text other, TrackingTarget target,
                                                               Text value1) {
    // `roundId` is empty before the first `TrackCardSelect` and after `ResetRoundID`; the event is
    // sent all the same.
    RecordWithStanding({"bingo_game_action", action, label, value1, value2, roundId, coins, xp, other}, target);
}

void TarnwickAnalyticsManager::TrackTriviaGameAction(Text action, Text label, Text value2, Text coins, Text xp,
                                                     Text other, TrackingTarget target, Text value1) {
    RecordWithStanding({"trivia_game_action", action, label, value1, value2, "", coins, xp, other}, target);
}

void TarnwickAnalyticsManager::TrackSlotsGameAction(Text action, Text /*ignored*/, Text value2, Text coins, Text xp,
                                                    Text other, TrackingTarget target, Text value1) {
    // The category has "slot" in the singular, unlike the method name. Reports that filter on it
    // need this exact text.
    RecordWithStanding({"slot_game_action", action, "", value1, value2, "", coins, xp, other}, target);
}

void TarnwickAnalyticsManager::TrackKenoGameAction(Text action, Text /*ignored*/, Text value2, Text coins, Text xp,
                                                   Text other, TrackingTarget target, Text value1) {
    // The unnamed argument keeps the signature in line with the bingo and trivia calls, but its
    // content goes nowhere.
    RecordWithStanding({"keno_game_action", action, "", value1, value2, "", coins, xp, other}, target);
}

void TarnwickAnalyticsManager::TrackBlackJackGameAction(Text action, Text value2, Text coins, Text xp, Text other,
                                                        TrackingTarget target, Text value1) {
    RecordWithStanding({"blackjack_game_action", action, "", value1, value2, "", coins, xp, other}, target);
}

void TarnwickAnalyticsManager::TrackPokerGameAction(Text action, Text label, Text value1, Text value2, Text value3,
                                                    Text coins, Text xp, Text other, TrackingTarget target) {
    // The caller supplies every field but the category, so nothing is left empty here by the
    // method itself.
    RecordWithStanding({"poker_game_action", action, label, value1, value2, value3, coins, xp, other}, target);
}

void TarnwickAnalyticsManager::TrackRouletteGameAction(Text action, Text label, Text value1, Text value2, Text coins,
                                                       Text xp, Text other, TrackingTarget target, Text value3) {
    // The argument order differs from the field order: `value3` arrives last but is stored
    // straight after `value2`. The three methods below do the same with their own category.
    RecordWithStanding({"roulette_game_action", action, label, value1, value2, value3, coins, xp, other}, target);
}

void TarnwickAnalyticsManager::TrackScratcherGameAction(Text action, Text label, Text value1, Text value2, Text coins,
                                                        Text xp, Text other, TrackingTarget target, Text value3) {
    RecordWithStanding({"scratcher_game_action", action, label, value1, value2, value3, coins, xp, other}, target);
}

void TarnwickAnalyticsManager::TrackScoreboxGameAction(Text action, Text label, Text value1, Text value2, Text coins,
                                                       Text xp, Text other, TrackingTarget target, Text value3) {
    RecordWithStanding({"scorebox_game_action", action, label, value1, value2, value3, coins, xp, other}, target);
}

void TarnwickAnalyticsManager::TrackDueloraGameAction(Text action, Text label, Text value1, Text value2, Text coins,
                                                      Text xp, Text other, TrackingTarget target, Text value3) {
    RecordWithStanding({"duelora_game_action", action, label, value1, value2, value3, coins, xp, other}, target);
}

void TarnwickAnalyticsManager::TrackFUETrigger(Text feature, Text coins, Text xp, Text other) {
    // Label and `value1` are empty so that the feature lands in `value2`, where the disabled and
    // win events have it too and can be matched by it.
    RecordWithStanding({"sysops", "fue_triggered", "", "", feature, "", coins, xp, other});
}

void TarnwickAnalyticsManager::TrackFUEDisabled(Text feature, bool forced, Text coins, Text xp, Text other) {
    // The label tells the two cases apart: "forced" when the flag is set, otherwise "natural".
    RecordWithStanding({"sysops", "fue_disabled", forced ? "forced" : "natural", "", feature, "", coins, xp, other});
}

void TarnwickAnalyticsManager::TrackFUEWin(Text feature, Text label, Text value1, Text value3, Text coins, Text xp,
                                           Text other) {
    // Field order is label, `value1`, feature, `value3`, although the feature is the first
    // argument.
    RecordWithStanding({"sysops", "fue_win", label, value1, feature, value3, coins, xp, other});
}

void TarnwickAnalyticsManager::TrackRetention(int day, Text coins, Text xp, Text other) {
    // The day becomes part of the label: day 7 is sent as "day7".
    RecordWithStanding({"game_action", "retention", "day" + std::to_string(day), "", "", "", coins, xp, other});
}

void TarnwickAnalyticsManager::TrackVideoBonus(Text action, Text label, Text value1, Text value2, Text value3,
                                               Text coins, Text xp, Text other) {
    RecordWithStanding({"video_bonus", action, label, value1, value2, value3, coins, xp, other});
}

void TarnwickAnalyticsManager::TrackMetaGameEvent(Text action, Text label, Text value1, Text value2, Text coins,
                                                  Text xp, Text other) {
    RecordWithStanding({"ticket_metagame", action, label, value1, value2, "", coins, xp, other});
}

void TarnwickAnalyticsManager::TrackLevelUp(int level, int detail, Text /*coins*/, Text /*xp*/, Text /*other*/) {
    // Comes first because the Facebook and Adjust events below read `currentLevel`, and they
    // should name the new level.
    InitializeCurrentLevel(level);
    // The detail is passed ahead of the level here, the reverse of this method's own arguments.
    if (advanced) advanced->TrackLevelUp(detail, level, 0);
    if (facebook)
        facebook->FbLogEvent("fb_mobile_level_achieved", 0, tree::MakeDictionary({{"fb_level", currentLevel}}));
    // Sends one event name per level: the constant followed by the level, so each level to be
    // reported needs its own entry in the Adjust tokens.
    TrackAdjustEvent(kAdjustLevelUp + currentLevel);
    TWPlatformSDKManager::GetInstance()->LogCustomEvent("levelUp", tree::MakeDictionary({{"level", level}}));
    // An extra event for new players. On day 2 level 7 adds the ending "_7" to `kAdjustEvent3`;
    // from day 3 on only the event above is sent.
    if (daysFromJoining <= kLastDayOfEarlyLevelEvents) TrackAdjustEvent(kAdjustEvent3 + ('_' + currentLevel));
}

void TarnwickAnalyticsManager::TrackVIPTierUp(int tier, Text /*name*/, std::int64_t /*statusPoints*/,
                                              std::int64_t /*rewardPoints*/, Text coins, Text xp, Text /*ignored*/) {
    // Only eight fields are given, so `other` keeps its default. Tier 3 is sent as the label
    // "vip_tierup_3".
    RecordWithStanding({"game_action", "vip_tierup", "vip_tierup_" + std::to_string(tier), "", "", "", coins, xp});
}

void TarnwickAnalyticsManager::TrackAchievementUnlocked(Text description) {
    // With no other back end to inform, an absent adapter ends the call.
    if (!facebook) return;
    facebook->FbLogEvent("fb_mobile_achievement_unlocked", 0, tree::MakeDictionary({{"fb_description", description}}));
}

void TarnwickAnalyticsManager::TrackTutorialComplete(int steps) {
    if (!facebook) return;
    // The number of steps is sent as the item count.
    facebook->FbLogEvent("fb_mobile_tutorial_completion", 0, tree::MakeDictionary({{"fb_num_items", steps}}));
}

void TarnwickAnalyticsManager::TrackAAMEvent(Text name) {
    // The name goes on unchanged; no level, standing or balance is added.
    if (advanced) advanced->TrackStandardEvent(name);
}

void TarnwickAnalyticsManager::TrackCustomActivityStart(Text name) {
    if (advanced) advanced->TrackActivityStart(name, "", "");
}

void TarnwickAnalyticsManager::TrackCustomActivityEnd(Text name, long value) {
    // The value is passed on as given, with no duration worked out here.
    if (advanced) advanced->TrackActivityEnd(name, value, "");
}

} // namespace tarnwick
