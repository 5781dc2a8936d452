#pragma once

namespace host {

class Player;

/// Plays at random for a number of frames, as a child with the phone would: taps and drags anywhere, the back key,
/// time away, a lost connection and reloads, while now and then the server fails, loses the reply of or answers late
/// every call for seconds or minutes, all drawn from the seed. Throws `ScriptError`, naming the seed and the frame,
/// when touches stay blocked, a screen cannot be left, a loading or a screen that takes no touch tells nothing for a
/// minute while calls fail, or the core calls an unknown Java method. Without `serverFails`, the server never fails, as
/// a seed played before the monkey brought the server's faults.
void PlayMonkey(Player& player, unsigned seed, long frames, bool serverFails = true);

} // namespace host
