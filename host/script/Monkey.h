#pragma once

namespace host {

class Player;

/// Plays at random for a number of frames, as a child with the phone would: taps and drags anywhere, the back key,
/// time away, a lost connection and reloads, all drawn from the seed. Throws `ScriptError`, naming the seed and the
/// frame, when touches stay blocked, a screen cannot be left, or the core calls an unknown Java method.
void PlayMonkey(Player& player, unsigned seed, long frames);

} // namespace host
