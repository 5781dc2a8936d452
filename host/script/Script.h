#pragma once

#include <ctime>
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace host {

class Player;
class Words;

/// Runs a journey: one command a line, "#" for comments (the commands are listed in docs/journeys.md). Throws
/// `ScriptError`, with the line and the reason, at the first that fails or makes the core call an unknown Java method.
void RunScript(Player& player, std::istream& script);

/// The number, from 1, of the line that `RunScript` is running; 0 while it runs none.
int RunningScriptLine();

/// Kills the game as a phone's system does, and starts it again on the same data, its clock at `clock` (Unix
/// seconds): nothing more of this process runs, no save is flushed and nothing is shut down. The journey goes on in the
/// new process from the line that is running, which is played again. The program sets how; without it a kill throws
/// `ScriptError`.
using KillHandler = std::function<void(std::time_t clock)>;
void SetKillHandler(KillHandler handler);
[[noreturn]] void KillAndStartAgain(std::time_t clock);

/// The journey's commands, shared between its sources by job: the keys that `expect`, `print` and `wait` read
/// (ScriptKeys.cpp), the waits (ScriptWaits.cpp), what a player does and what is checked on screen
/// (ScriptCommands.cpp), how the device's services answer (ScriptDevice.cpp), and the lines' reader (Script.cpp).
namespace script {

using Names = std::vector<std::string>;

/// The first name, or "none".
std::string Describe(const Names& names);
/// All the names, ", " between them, or "none".
std::string ListOf(const Names& names);
/// Whether the names hold the wanted one; "none" is wanted when they hold nothing.
bool IsCalled(const Names& names, const std::string& wanted);
std::vector<std::string> Split(const std::string& text, const std::string& separator);

/// "PLACE: BUTTON" for each button that `try buttons` found leading nowhere and that its line did not list.
Names& UnlistedButtons();

/// Every text that the key may be said to have; the first is the one printed.
Names ValuesOf(Player& player, const std::string& key);
/// Whether the key holds the wanted value, or what the key that it names holds now.
bool Holds(Player& player, const Names& values, const std::string& wanted);

/// KEY VALUE, which holds where `expect KEY VALUE` would, or any of the value's "A|B" alternatives.
struct Condition {
    std::string key;
    std::string wanted;
};

bool Holds(Player& player, const Condition& condition);
/// "KEY VALUE" from the words.
Condition ReadCondition(Words words);

/// What `tap NAME` or `tap NAME if KEY VALUE` names, and whether it is to be tapped: the condition is read once, as
/// the line begins.
struct TapTarget {
    std::string name;
    bool due = true;
};

TapTarget ReadTapTarget(Player& player, Words& words);

/// Plays one line of a journey, as `RunScript` does but for `if` blocks.
void RunLine(Player& player, const std::string& line);

void Expect(Player& player, Words& words);
/// `note NAME VALUE`: keeps the value (a whole number, or any key's or sum's) as `noted.NAME`, in the phone's data
/// folder, so that the processes after this one read it too.
void Note(Player& player, Words& words);
void Print(Player& player, Words& words);

void WaitForScreen(Player& player, Words& words);
void WaitForPopup(Player& player, Words& words);
void WaitFrames(Player& player, Words& words);
void WaitForKey(Player& player, Words& words);
void WaitForChange(Player& player, Words& words);
void WaitSaved(Player& player, Words& words);
void WaitReady(Player& player, Words& words);
void WaitForClick(Player& player, Words& words);

void Tap(Player& player, Words& words);
void Drag(Player& player, Words& words);
void OpenScreen(Player& player, Words& words);
void OpenPopup(Player& player, Words& words);
void Shot(Player& player, Words& words);
void TryButtons(Player& player, Words& words);
void CheckTexts(Player& player, Words& words);
void CheckRows(Player& player, Words& words);

void SetSocialAccount(Player& player, Words& words);
void SetShareOutcome(Player& player, Words& words);
void SetStoreOutcome(Player& player, Words& words);
void SetAdOutcome(Player& player, Words& words);
void SetLoginOutcome(Player& player, Words& words);

} // namespace script
} // namespace host
