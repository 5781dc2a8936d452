#pragma once

#include "server/Registry.h"

#include <string>

namespace server {

/// The name of a bot of the leaderboards; the names repeat beyond the list. A tournament bot's picture is the file of
/// its name in lower case, under "BotImages/" of the file host and in the package's sheet of bot pictures.
const std::string& BotName(int index);
/// The name of the picture of that bot.
std::string BotPicture(int index);

/// A prize that a contest has won for a player, paid when the player claims it.
struct Prize {
    /// The reward's key in the player's "rewardList".
    std::string keyId;
    /// Where in the game the popup is shown. The game files the rewards of the player's record by it when it starts:
    /// one without a placement is found by nothing there.
    std::string placement;
    /// The popup that shows it.
    std::string popup;
    std::int64_t coins = 0;
    /// What the popup and the claim's handler read.
    Json::Value custom;
};

/// Puts the prize into the player's "rewardList" and returns the reward, or returns the one held already. Null once
/// the prize has been claimed, so that a contest pays each prize once however often it is asked.
Json::Value HoldPrize(World& world, const std::string& player, const Prize& prize);
/// Pays a held prize and takes it from the list. True for a prize that this or an earlier claim paid, so that a claim
/// sent again after a lost reply succeeds without paying twice; false for a key that is no held prize.
bool ClaimPrize(World& world, const std::string& player, const std::string& keyId);

/// Books the score that the tournament's own game servers reached for the player in the tournament that runs now, as
/// they do while it is played; a later score replaces it. False when no tournament runs.
bool BookTournamentScore(World& world, const std::string& player, std::int64_t win);

} // namespace server
