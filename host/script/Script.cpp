/*
 * Reads a journey line by line and turns each line into a call on the player, the development
 * server or the page. RunScript first offers a line to RunBlockLine, which keeps the count of open
 * and left-out `if` blocks, and hands it to RunLine only when it is neither a block line nor
 * inside a left-out block. RunLine finds the command in a table by the line's leading words, and
 * the command reads its own arguments from the same Words. Failures travel as ScriptError up to
 * RunScript, which adds the line's number and text.
 */
#include "host/script/Script.h"

#include "host/Host.h"
#include "host/script/CoreProbe.h"
#include "host/script/Monkey.h"
#include "host/script/PageScript.h"
#include "host/script/Player.h"
#include "host/script/ServerScript.h"
#include "host/script/Words.h"
#include "server/DevServer.h"

#include <algorithm>
#include <iterator>

namespace host {
namespace script {
namespace {

// The fault is a template parameter, so that each kind gives a plain function whose address fits
// the command table.
template <server::Fault fault>
void AddFault(Player& player, Words& words) {
    // Read in a statement of its own: C++ does not fix the order in which a call's arguments are
    // evaluated, so the number could otherwise be read before the method.
    const std::string method = words.Word();
    player.GetHost().GetServer().AddFault(fault, method, words.Number());
}

/// `server answer METHOD JSON`: the server answers the method with that result, well signed, from now on.
void AnswerWith(Player& player, Words& words) {
    const std::string method = words.Word();
    player.GetHost().GetServer().Answer(method, words.Rest());
}

// `run` is a bare function pointer, so a lambda in the table must capture nothing.
struct Command {
    const char* name;
    void (*run)(Player&, Words&);
};

// The order matters, as the first name that matches wins: a name that begins another comes after
// it, as "wait" follows "wait screen" and "store" follows "store unsubscribe". Put first, "store"
// would take the unsubscribe line too.
const Command kCommands[] = {
    {"wait screen", &WaitForScreen},
    {"wait popup", &WaitForPopup},
    {"wait frames", &WaitFrames},
    {"wait saved", &WaitSaved},
    {"wait ready", &WaitReady},
    {"wait click", &WaitForClick},
    {"wait change", &WaitForChange},
    {"wait", &WaitForKey},
    {"tap", &Tap},
    {"drag", &Drag},
    {"type", [](Player& player, Words& words) { player.GetHost().TypeText(words.Rest()); }},
    {"back", [](Player& player, Words&) { player.PressBack(); }},
    {"open screen", &OpenScreen},
    {"open popup", &OpenPopup},
    {"open machine",
     [](Player&, Words& words) {
         if (!probe::OpenMachine(words.Word())) throw ScriptError("no category lists that machine");
     }},
    {"dismiss", [](Player& player, Words&) { player.DismissPopups(); }},
    {"background", [](Player& player, Words& words) { player.SpendInBackground(words.Number()); }},
    {"offline", [](Player& player, Words&) { player.GetHost().SetOnline(false); }},
    {"online", [](Player& player, Words&) { player.GetHost().SetOnline(true); }},
    {"server fail", &AddFault<server::Fault::Fail>},
    {"server lose", &AddFault<server::Fault::Lose>},
    {"server corrupt", &AddFault<server::Fault::Corrupt>},
    {"server delay", &AddFault<server::Fault::Delay>},
    {"server shape", &AddFault<server::Fault::WrongShape>},
    {"server hold", &AddFault<server::Fault::Hold>},
    {"server mend", [](Player& player, Words&) { player.GetHost().GetServer().ClearFaults(); }},
    {"server data", &server_script::SetServerData},
    {"server draw", &server_script::ChooseSweepstakesWinner},
    {"server challenge", &server_script::CompleteChallenge},
    {"server tournament", &server_script::BookTournamentScore},
    {"clock", &server_script::MoveClockTo},
    {"reload", [](Player&, Words&) { probe::Reload(); }},
    {"server email", &server_script::SetEmailVerification},
    {"server answer", &AnswerWith},
    {"coins", &server_script::SetCoins},
    {"provider round", &server_script::BookProviderRound},
    {"print", &Print},
    {"note", &Note},
    {"expect", &Expect},
    {"shot", &Shot},
    {"page send", &page_script::Send},
    {"page raw", &page_script::Raw},
    {"page replay", &page_script::Replay},
    {"page restamp", &page_script::Restamp},
    {"page gone", &page_script::Gone},
    {"page draws", &page_script::Draws},
    {"page redeem", &page_script::Redeem},
    {"page rounds", &page_script::TournamentRounds},
    {"page cards", &page_script::BuyCards},
    {"monkey",
     [](Player& player, Words& words) {
         // The seed comes first, then the frames, then the optional words in the order calm,
         // kills, stakes.
         const int seed = words.Number();
         const long frames = words.Number();
         MonkeyPlay play;
         play.serverFails = !words.Take("calm");
         play.kills = words.Take("kills");
         play.stakes = words.Take("stakes");
         PlayMonkey(player, static_cast<unsigned>(seed), frames, play);
     }},
    {"try buttons", &TryButtons},
    {"check texts", &CheckTexts},
    {"check rows", &CheckRows},
    {"social", &SetSocialAccount},
    {"share", &SetShareOutcome},
    {"store unsubscribe", &server_script::CancelSubscription},
    {"store", &SetStoreOutcome},
    {"ads", &SetAdOutcome},
    {"login", &SetLoginOutcome},
};

} // namespace

void RunLine(Player& player, const std::string& line) {
    Words words(line);
    if (words.IsEmpty() || words.IsComment()) return;
    // The search also consumes: the Take that matches removes the command's name, which leaves the
    // words at its first argument.
    const Command* command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                          [&](const Command& candidate) { return words.Take(candidate.name); });
    if (command == std::end(kCommands)) throw ScriptError("unknown command");
    command->run(player, words);
    // Checked only after the command has run, so a line with a word too many has already had its
    // effect when it fails.
    if (!words.IsEmpty() && !words.IsComment()) throw ScriptError("too many arguments");

    const Names refused = player.GetHost().GetJava().GetRefusedCalls();
    if (!refused.empty()) throw ScriptError("the core called Java methods that do not exist: " + ListOf(refused));
}

} // namespace script

namespace {

int runningLine = 0;

/// `if KEY VALUE` ... `end if`: the lines between are played only when the condition holds as the `if` line is read,
/// as `tap NAME if KEY VALUE` taps: for the steps that only one of the ways by which the journey may have come calls
/// for, as a round played again that something kept the player from. The lines may hold another `if` of their own.
/// Returns whether the line was one of these; `skipped` counts the blocks left out around the line, `open` those open.
bool RunBlockLine(Player& player, const std::string& line, int& skipped, int& open) {
    Words words(line);
    const bool opens = words.Take("if");
    const bool closes = !opens && words.Take("end if");
    if (closes && !words.IsEmpty() && !words.IsComment()) throw ScriptError("too many arguments");
    // An ordinary line inside a left-out block counts as handled here, so it is never looked up as
    // a command.
    if (!opens && !closes) return skipped > 0;
    if (closes) {
        if (open == 0) throw ScriptError("an end if without its if");
        --open;
        if (skipped > 0) --skipped;
        return true;
    }
    ++open;
    // Inside a left-out block the condition is not evaluated, but the `if` is still counted, so
    // that its own `end if` pairs with it. With a false outer `if` and another within it, open and
    // skipped go 1 and 1, 2 and 2, then back through 1 and 1 to 0 and 0.
    if (skipped > 0 || !script::Holds(player, script::ReadCondition(words))) ++skipped;
    return true;
}

} // namespace

int RunningScriptLine() { return runningLine; }

namespace {
// Built on first use, so a handler can be set whatever the order in which static objects are
// initialised. It stays empty until then.
KillHandler& Killer() {
    static KillHandler handler;
    return handler;
}
} // namespace

void SetKillHandler(KillHandler handler) { Killer() = std::move(handler); }

void KillAndStartAgain(std::time_t clock) {
    if (Killer()) Killer()(clock);
    // Reached without a handler, and also if the handler returns, since this function must not.
    throw ScriptError("this program cannot kill the game and start it again");
}

void RunScript(Player& player, std::istream& script) {
    int number = 0;
    int skipped = 0;
    int open = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank, comment and left-out lines are counted too, so the number matches the script's
        // text.
        runningLine = ++number;
        try {
            if (RunBlockLine(player, line, skipped, open)) continue;
            script::RunLine(player, line);
            // The game quit, as the quit alert's Quit ends it: the program ends, and nothing more is played.
            if (player.GetHost().IsQuitRequested()) break;
        } catch (const ScriptError& error) {
            runningLine = 0;
            throw ScriptError("line " + std::to_string(number) + ", \"" + line + "\": " + error.what());
        }
    }
    runningLine = 0;
    // A quit inside a block leaves it open rightly, so only a script that ran to its end is held
    // to closing its blocks.
    if (open > 0 && !player.GetHost().IsQuitRequested()) throw ScriptError("an if without its end if");
}

} // namespace host
