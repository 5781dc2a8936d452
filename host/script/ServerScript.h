#pragma once

#include <string>
#include <vector>

namespace host {

class Player;
class Words;

/// The journey's commands that change what the development server holds, or the time for it and the app alike. Those
/// about the player act on the one whom the server saved last, and fail while it knows nobody yet.
namespace server_script {

/// `coins N`: the player has N coins, in the app and on the server alike.
void SetCoins(Player& player, Words& words);
/// `provider round BET WIN`: an outside studio's game keeps its rounds on the studio's own servers, which book them
/// on the player's balance beside what its page tells the app.
void BookProviderRound(Player& player, Words& words);
/// `server tournament score WIN`: the tournament's own game servers book the player's score in the tournament that
/// runs now, as they do while it is played.
void BookTournamentScore(Player& player, Words& words);
/// `store unsubscribe`: the player cancels the running subscription in the device's store.
void CancelSubscription(Player& player, Words& words);
/// `clock to DAY HH:MM:SS`: time passes, for the app and the server alike, up to the next such moment of the UTC week
/// of the server's sweepstakes, which starts on Sunday; DAY is "Sun" to "Sat".
void MoveClockTo(Player& player, Words& words);
/// The time for the app and the server as `clock to` names it, "Wed 10:11:05" (UTC), then its day alone, "Wed".
std::vector<std::string> ClockNow();
/// `server data FILE KEY JSON`: a member of one of the server's data files ("initConfig") has that value for the rest
/// of the run.
void SetServerData(Player& player, Words& words);
/// `server draw me|house`: who wins the sweepstakes draws that are made from now on.
void ChooseSweepstakesWinner(Player& player, Words& words);
/// `server challenge done QUEST`: the player's play has done that quest of today's challenges, which waits to be
/// collected; the game reads it with the record at its next start.
void CompleteChallenge(Player& player, Words& words);
/// `server email instant`, `server email link SECONDS [immediate]` (an address waits for the link of its mail, for so
/// long, and with `immediate` the player must verify before playing on), `server email verify ADDRESS` (the player
/// clicks that link).
void SetEmailVerification(Player& player, Words& words);

} // namespace server_script
} // namespace host
