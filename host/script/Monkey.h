#pragma once

namespace host {

class Player;

/// What a monkey plays besides its moves.
struct MonkeyPlay {
    /// Without it the server never fails, as a seed played before the monkey brought the server's faults.
    bool serverFails = true;
    /// The game is killed now and then and started again on the same data, most often within a second of a round's
    /// start or of a purchase; at the end every booking of the store must have been thanked for once.
    bool kills = false;
    /// At the end, every round that a page kept on its server must have moved the server's coins by its win less its
    /// stake, once: for a server that takes the stake with the round.
    bool stakes = false;
};

/// Plays at random for a number of frames, as a child with the phone would: taps and drags anywhere, the back key,
/// time away, a lost connection and reloads, while now and then the server fails, loses the reply of or answers late
/// every call for seconds or minutes, all drawn from the seed. Throws `ScriptError`, naming the seed and the frame,
/// when touches stay blocked, a screen cannot be left, a loading or a screen that takes no touch tells nothing for a
/// minute while calls fail, a popup on top offers nothing to tap and does not close by the back key for a minute, or
/// the core calls an unknown Java method. A monkey that kills the game goes on in the process started after the kill,
/// from the journey's same line, where it was: its frames count across the starts.
void PlayMonkey(Player& player, unsigned seed, long frames, const MonkeyPlay& play = {});

} // namespace host
