#pragma once

#include <json/forwards.h>

#include <string>

namespace server {

class PlayerRecord;
struct RpcCall;
struct World;

/// The reply of "TimeEventData.getEvents" when its first parameter asks for the daily challenges.
Json::Value DailyChallengeEvents(const RpcCall& call);

/// Whether the first parameter of "TimeEventData.getEvents" asks for the daily challenges.
bool AsksForDailyChallenges(const RpcCall& call);

/// Brings the player's day to where play would have brought it when the quest of today's plan is done: each objective
/// of the quest counted to its target and waiting to be collected, and the challenges revealed, as they are before
/// anything counts. The game reads it with the record, at its next start. False for a quest that today's plan or the
/// sheets lack.
bool CompleteDailyChallenge(World& world, const std::string& player, const std::string& quest);

/// What the week's prize multiplies the player's next daily bonus by: the plan's "megaMultiplier" (2 when it names
/// none) while a prize is unpaid, else 1. A prize is unpaid while this week's meter has reached its target and no
/// daily bonus has paid it, and after the week's end until a daily bonus pays it, however many weeks later. The
/// meter's points are the client's to count, as its challenges' rewards are.
int WeeklyPrizeMultiplier(World& world, const PlayerRecord& player);

/// Books one prize as paid, saved with the record by the caller: this week's when it is unpaid, so that no later
/// daily bonus of the week is multiplied for it however its record is saved, marking the mega challenge collected in
/// the record as the game marks it after a multiplied bonus; else one owed from a week gone by, leaving this week's
/// challenge as it is.
void TakeWeeklyPrize(World& world, PlayerRecord& player);

} // namespace server
