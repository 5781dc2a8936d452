#include "host/Host.h"
#include "host/script/ButtonTour.h"
#include "host/script/CoreProbe.h"
#include "host/script/Player.h"
#include "host/script/RowCheck.h"
#include "host/script/Script.h"
#include "host/script/TextOverlaps.h"
#include "host/script/Words.h"

#include <iostream>
#include <utility>

namespace host::script {
namespace {

EnginePoint ReadPoint(Words& words) { return {static_cast<float>(words.Number()), static_cast<float>(words.Number())}; }

/// A point where a finger can come down, as in the window a click can.
EnginePoint ReadPointOnFrame(Player& player, Words& words) {
    const EnginePoint point = ReadPoint(words);
    const FrameSize frame = player.GetHost().GetFrameSize();
    if (IsOnFrame(frame, point)) return point;
    throw ScriptError(std::to_string(static_cast<int>(point.x)) + " " + std::to_string(static_cast<int>(point.y)) +
                      " is off the " + std::to_string(frame.width) + "x" + std::to_string(frame.height) + " frame");
}

Names Without(const Names& names, const Names& taken) {
    Names left;
    for (const std::string& name : names) {
        if (!IsCalled(taken, name)) left.push_back(name);
    }
    return left;
}

/// What the next frame draws of the shown texts.
probe::DrawnTexts DrawnInNextFrame(Player& player) {
    probe::NoteDrawnTexts();
    player.NextFrame();
    return probe::ReadDrawnTexts();
}

} // namespace

/// `tap NAME`, `tap X Y`; `tap NAME if KEY VALUE` taps only while the condition holds, and otherwise does nothing: for
/// a step that only one of the ways that the line before may end calls for, as a second try after a failure.
void Tap(Player& player, Words& words) {
    if (words.IsNumberNext()) return player.Tap(ReadPointOnFrame(player, words));
    const TapTarget target = ReadTapTarget(player, words);
    if (target.due) player.Tap(target.name);
}

void Drag(Player& player, Words& words) {
    const EnginePoint from = ReadPointOnFrame(player, words);
    player.Drag(from, ReadPoint(words));
}

void OpenScreen(Player&, Words& words) {
    if (!probe::OpenScreen(words.Word())) throw ScriptError("no such screen");
}

void OpenPopup(Player&, Words& words) {
    const std::string name = words.Word();
    const std::string parameters = words.IsEmpty() ? std::string() : words.Rest();
    if (!probe::OpenPopup(name, parameters)) throw ScriptError("the factories make no such popup");
}

void Shot(Player& player, Words& words) {
    if (!player.GetHost().SaveScreenshot(words.Rest())) throw ScriptError("cannot write the file");
}

/// `try buttons PLACE [nowhere BUTTON...] ; LINE ; LINE...`: the lines reach the place afresh before each of its
/// buttons is tapped. Prints the buttons that lead nowhere yet, and counts in `buttons.nowhere` those not listed.
void TryButtons(Player& player, Words& words) {
    const Names parts = Split(words.Rest(), " ; ");
    Words head(parts.front());
    const std::string place = head.Word();
    Names listed;
    if (head.Take("nowhere")) {
        while (!head.IsEmpty()) listed.push_back(head.Word());
    }
    if (!head.IsEmpty()) throw ScriptError("expected nowhere and the buttons that lead nowhere yet");
    const ButtonTourResult result = TourButtons(player, [&] {
        for (std::size_t line = 1; line < parts.size(); ++line) RunLine(player, parts[line]);
    });
    for (const std::string& answer : result.answers) std::cout << place << ": " << answer << std::endl;
    std::cout << place << ": " << result.tapped.size()
              << " buttons, leading nowhere yet: " << ListOf(result.leadingNowhere) << std::endl;
    Names answering;
    for (const std::string& button : listed) {
        if (IsCalled(result.tapped, button) && !IsCalled(result.leadingNowhere, button)) answering.push_back(button);
    }
    if (!answering.empty())
        std::cout << place << ": answering now, to be taken off the list: " << ListOf(answering) << std::endl;
    for (const std::string& button : Without(result.leadingNowhere, listed))
        UnlistedButtons().push_back(place + ": " + button);
}

/// `check texts [except NAME+NAME...]`: once the shown texts of the topmost popup, or else of the screen and the HUD,
/// stand still, none lies over another or past the popup's frame but the pairs listed as meant ("NAME+frame" for one
/// that leaves the frame). Fails with all that it finds.
void CheckTexts(Player& player, Words& words) {
    // Long enough for a title's letters to bounce in, one after another; a text that never stands still is looked at
    // as it is then. What stands still over a look's frames is taken as settled.
    constexpr int kSettlingFrames = 120;
    constexpr int kLookFrames = 6;
    Names meant;
    if (words.Take("except")) {
        while (!words.IsEmpty()) meant.push_back(words.Word());
    }
    probe::DrawnTexts shown = DrawnInNextFrame(player);
    for (int frame = 0; frame < kSettlingFrames; frame += kLookFrames) {
        player.WaitFrames(kLookFrames - 1);
        probe::DrawnTexts next = DrawnInNextFrame(player);
        const bool still = next == shown;
        shown = std::move(next);
        if (still) break;
    }
    const Names faults = FindTextOverlaps(shown, meant);
    if (!faults.empty()) throw ScriptError("texts overlap or leave their frame: " + ListOf(faults));
}

/// `check rows`: every row of tiles on the topmost screen starts with its first tile whole, runs on to the side menu
/// without a tile cut short of it, scrolled on runs back to the frame's left edge or its room's tab column without a
/// tile cut short of them, and scrolls to its last tile and no further.
void CheckRows(Player& player, Words&) {
    const Names faults = FindCutRows(player);
    if (!faults.empty()) throw ScriptError("rows cut short: " + ListOf(faults));
}

} // namespace host::script
