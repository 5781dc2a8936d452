#pragma once

#include <istream>

namespace host {

class Player;

/// Runs a journey: one command a line, "#" for comments (the commands are listed in docs/journeys.md). Throws
/// `ScriptError`, with the line and the reason, at the first that fails or makes the core call an unknown Java method.
void RunScript(Player& player, std::istream& script);

/// The number, from 1, of the line that `RunScript` is running; 0 while it runs none.
int RunningScriptLine();

} // namespace host
