#include "host/Host.h"
#include "host/script/CoreProbe.h"
#include "host/script/Player.h"
#include "host/script/Script.h"
#include "host/script/Words.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace host::script {
namespace {

/// In the window, how many clicks it took: a failure there says whether the last click reached the game at all.
std::string ClicksTaken(const Player& player) {
    const int clicks = player.GetHost().GetClicks();
    return clicks > 0 ? "; clicks: " + std::to_string(clicks) : std::string();
}

/// "or KEY VALUE or KEY VALUE...", when the words go on so: each value runs up to the next " or ".
std::vector<Condition> AndTheOthers(Condition first, Words& words) {
    std::vector<Condition> conditions{std::move(first)};
    if (!words.Take("or")) return conditions;
    for (const std::string& part : Split(words.Rest(), " or ")) conditions.push_back(ReadCondition(Words(part)));
    return conditions;
}

/// A screen's or a popup's name, one word, and the conditions after it.
std::vector<Condition> ReadNameConditions(const std::string& key, Words& words) {
    Condition first{key, words.Word()};
    return AndTheOthers(std::move(first), words);
}

/// Until any of the conditions holds, as after a step that ends in one of several ways.
void WaitFor(Player& player, const std::vector<Condition>& conditions) {
    if (player.WaitUntil([&] {
            return std::any_of(conditions.begin(), conditions.end(),
                               [&](const Condition& condition) { return Holds(player, condition); });
        })) {
        return;
    }
    std::string detail =
        "timed out; screen: " + ListOf(probe::ScreenNames()) + "; popup: " + ListOf(probe::PopupNames());
    bool clicks = false;
    for (const Condition& condition : conditions) {
        clicks = clicks || condition.key == "clicks";
        if (condition.key != "screen" && condition.key != "popup")
            detail += "; " + condition.key + ": " + ListOf(ValuesOf(player, condition.key));
    }
    throw ScriptError(detail + (clicks ? "" : ClicksTaken(player)));
}

void WaitUntilReady(Player& player, const std::string& name) {
    if (!player.WaitUntilReady(name)) throw ScriptError("timed out; " + name + " never became ready for a tap");
}

} // namespace

void WaitForScreen(Player& player, Words& words) { WaitFor(player, ReadNameConditions("screen", words)); }

void WaitForPopup(Player& player, Words& words) { WaitFor(player, ReadNameConditions("popup", words)); }

/// `wait frames N`; with `never KEY VALUE` after it, KEY holds VALUE at none of those frames, nor at the one on show:
/// for a text that must not show even for a moment.
void WaitFrames(Player& player, Words& words) {
    const int count = words.Number();
    if (!words.Take("never")) return player.WaitFrames(count);
    const std::string key = words.Word();
    const std::string unwanted = words.Rest();
    for (int frame = 0; frame <= count; ++frame) {
        if (frame > 0) player.WaitFrames(1);
        if (Holds(player, ValuesOf(player, key), unwanted)) {
            throw ScriptError(key + " is " + unwanted + " after " + std::to_string(frame) + " frames");
        }
    }
}

/// `wait KEY VALUE`, for any key that `expect` knows; `wait KEY VALUE or KEY VALUE...` until either holds.
void WaitForKey(Player& player, Words& words) {
    const std::string key = words.Word();
    const std::string rest = words.Rest();
    const std::size_t others = rest.find(" or ");
    Words more(others == std::string::npos ? std::string() : rest.substr(others + 1));
    WaitFor(player, AndTheOthers({key, Words(rest.substr(0, others)).Rest()}, more));
}

/// `wait change KEY`: until KEY no longer holds what it held when the line began, as when the server has dealt with
/// one more request of a name. `wait change KEY from VALUE` waits until it no longer holds VALUE, for a change that
/// the line before may already have brought about (a click whose bet the page books at once).
void WaitForChange(Player& player, Words& words) {
    const std::string key = words.Word();
    const Names before = words.Take("from") ? Names{words.Rest()} : ValuesOf(player, key);
    if (player.WaitUntil([&] { return ValuesOf(player, key) != before; })) return;
    throw ScriptError("timed out; " + key + " stayed " + ListOf(before) + (key == "clicks" ? "" : ClicksTaken(player)));
}

void WaitSaved(Player& player, Words&) {
    if (!player.WaitUntil(&probe::IsSaved)) throw ScriptError("timed out with changes unsaved");
}

void WaitReady(Player& player, Words& words) { WaitUntilReady(player, words.Word()); }

TapTarget ReadTapTarget(Player& player, Words& words) {
    const std::string line = words.Rest();
    const std::size_t condition = line.find(" if ");
    TapTarget target{Words(line.substr(0, condition)).Rest()};
    if (condition != std::string::npos) target.due = Holds(player, ReadCondition(Words(line.substr(condition + 4))));
    return target;
}

/// `wait click NAME`, `wait click NAME if KEY VALUE`: a tap that the window's mouse makes. Once NAME is ready for a
/// tap its place is printed, as `print place.NAME` prints it, and the line ends once the window has taken a click
/// after that. With `if`, only while the condition holds, as `tap` taps; otherwise the place printed is `none`, and no
/// click is waited for.
void WaitForClick(Player& player, Words& words) {
    const TapTarget target = ReadTapTarget(player, words);
    if (!target.due) {
        std::cout << "place." << target.name << "=none" << std::endl;
        return;
    }
    WaitUntilReady(player, target.name);
    const Host& host = player.GetHost();
    const int clicks = host.GetClicks();
    std::cout << "place." << target.name << '=' << Describe(ValuesOf(player, "place." + target.name)) << std::endl;
    if (!player.WaitUntil([&] { return host.GetClicks() != clicks; })) {
        throw ScriptError("timed out; the window took no click on " + target.name + " at its place");
    }
}

} // namespace host::script
