#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace host {

class Player;
class Words;

/// The journey's part of the game's page, for a view without one (headless): it posts what a page would, signed as
/// the connector pages sign, and reads what the app sent it.
///
///     page send {"event":"machine_loaded"}   # stamped and signed for the page's machine and player
///     page raw {"event":"loaded"}            # exactly this text
///     page replay                            # the last message sent, again
///     page restamp                           # the last message with a new stamp but its old hash
///     page gone                              # the page's renderer dies
///     page draws 0 0.5                       # the page's random draws are these, in turn
///     page redeem coins_50k 500              # the mall's page orders the item for its points
///     page rounds 20                         # the tournament's page plays 20 rounds on its game server
///     page cards 100                         # the bingo page buys cards for 100 coins on its room's game server
namespace page_script {

void Send(Player& player, Words& words);
void Raw(Player& player, Words& words);
void Replay(Player& player, Words& words);
void Restamp(Player& player, Words& words);
void Gone(Player& player, Words& words);
/// `page draws D...`: the page on show draws these numbers in turn, over and over, where it would draw at random,
/// until it loads again, so that its rounds' outcomes are known: an in-house page's reels stop on the symbol of each
/// draw (0 is the seven, which pays 20 bets for three; two draws that differ, as 0 and 0.5, never pay).
void Draws(Player& player, Words& words);
/// `page redeem PRODUCT POINTS`: the loyalty mall's page orders the product for that many points, as its REDEEM button
/// does, with the order key that the page is packaged with.
void Redeem(Player& player, Words& words);
/// `page rounds COUNT`: the tournament's page plays that many rounds of the tournament's game, as its SPIN does: its
/// game server draws and scores each, asked through the page's own origin, and the page then resynchronises the HUD's
/// clock with the time left. Fails when the game refuses a round, as it does when no tournament runs.
void TournamentRounds(Player& player, Words& words);
/// `page cards COST`: the bingo page buys cards for that many coins, as its PLAY does: the room's game server takes
/// them from the balance, asked through the page's own origin (again, after a lost or damaged answer), and the page
/// then tells the app of the buy-in. `page cards again`: the page asks its last buy-in of the game server again, as
/// after an answer it lost, and must be answered as before; the app hears nothing more. Fails when the game server
/// refuses the buy-in, as it does for cards that the balance cannot pay.
void BuyCards(Player& player, Words& words);

/// The events of the messages that reached the page, oldest first.
std::vector<std::string> EventsReceived(Player& player);
/// The events of the messages that the page posted to the app, oldest first, signed or not.
std::vector<std::string> EventsSent(Player& player);
/// The stakes and the wins of the rounds that the page on show has told the app since it loaded, summed: an in-house
/// page's results ("_totalBetAmount", "_totalWinAmount"), and a bingo room's buy-ins and cards' wins.
struct RoundsTold {
    long long bet = 0;
    long long win = 0;
};
RoundsTold TotalOfRoundsTold(Player& player);
/// Names of the page's own elements, for a tap in the window: "page.spin" is the element of id "spin".
inline constexpr char kElementPrefix[] = "page.";
/// The centre of the page's element that the name ("page.ID") names, in frame pixels, while a finger could press it;
/// none for another name, and headless.
std::optional<EnginePoint> ElementPlace(Player& player, const std::string& name);
/// Whether a page is open and its view not hidden.
bool IsShown(Player& player);
/// How many pages the view has loaded; headless, one that the package does not serve never loads.
int Loads(Player& player);
/// How the renderer of the page on show ended; empty while it lives.
std::string RendererEnd(Player& player);
/// Answers each back tap that reached the page since the last call, by leaving as the connector page does.
void AnswerBackTaps(Player& player);
/// The address of the page on show; empty without one.
std::string Address(Player& player);
/// The text of an element of the page on show, as the window's web view draws it; none headless.
std::optional<std::string> Text(Player& player, const std::string& elementId);
/// The file name of the picture that the page's image of that id shows, in the window; none headless.
std::optional<std::string> Picture(Player& player, const std::string& elementId);
/// Where the page on show is one of our own slots, plays one round of it as its spin button does: the bet, the win
/// (none when 0) and the round's end, each signed; the first round of a page tells first that it has loaded. False
/// where no such page is shown.
bool PlaySlotRound(Player& player, const std::string& machineId, long bet, long win);

} // namespace page_script
} // namespace host
