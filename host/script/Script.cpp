#include "host/script/Script.h"

#include "engine/base/Log.h"
#include "foundation/VLSUtils.h"
#include "host/Host.h"
#include "host/java/AdNetwork.h"
#include "host/java/FacebookManager.h"
#include "host/java/InAppHelper.h"
#include "host/java/SignInDialogs.h"
#include "host/script/ButtonTour.h"
#include "host/script/CoreProbe.h"
#include "host/script/Monkey.h"
#include "host/script/PageScript.h"
#include "host/script/Player.h"
#include "host/script/RowCheck.h"
#include "host/script/ServerScript.h"
#include "host/script/TextOverlaps.h"
#include "host/script/Words.h"
#include "host/views/NativeViews.h"
#include "jni/TWGenericUtilsJni.h"
#include "net/http/Transfer.h"
#include "server/DevServer.h"

#include <json/reader.h>
#include <json/value.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <utility>

namespace host {
namespace {

using Names = std::vector<std::string>;

std::string Describe(const Names& names) { return names.empty() ? "none" : names.front(); }

bool IsCalled(const Names& names, const std::string& wanted) {
    return wanted == "none" ? names.empty() : std::find(names.begin(), names.end(), wanted) != names.end();
}

/// "A|B" waits for whichever of them comes first.
bool IsCalledAnyOf(const Names& names, const std::string& alternatives) {
    for (std::size_t start = 0;;) {
        const std::size_t end = alternatives.find('|', start);
        if (IsCalled(names, alternatives.substr(start, end - start))) return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

std::string ListOf(const Names& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return list.empty() ? "none" : list;
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + separator.size();
    }
}

/// "PLACE: BUTTON" for each button that `try buttons` found leading nowhere and that its line did not list.
Names& UnlistedButtons() {
    static Names buttons;
    return buttons;
}

/// The title of the newest error report that reached the server; none before the first.
Names LastErrorTitle(const server::DevServer& server) {
    const Names reports = server.GetTracked("errors");
    if (reports.empty()) return {};
    Json::Value report;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    const std::string& text = reports.back();
    if (!reader->parse(text.data(), text.data() + text.size(), &report, nullptr)) return {text};
    return {report["error_tag"].asString()};
}

/// The names that the server was asked for, in order, each once.
Names NamesCalled(const server::DevServer& server) {
    Names names;
    for (const server::Request& request : server.GetRequests()) {
        if (std::find(names.begin(), names.end(), request.name) == names.end()) names.push_back(request.name);
    }
    return names;
}

/// "HOST COUNT" for each host that the game has opened connections to, by name.
Names OpenedConnections() {
    Names hosts;
    for (const auto& [host, count] : net::CountOpenedConnections()) hosts.push_back(host + ' ' + std::to_string(count));
    return hosts;
}

/// The most memory that this process has held so far, in kilobytes, as the system counts it.
Names PeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return {std::to_string(std::atol(line.c_str() + 6))};
    }
    return {};
}

/// The native HUD's label that shows what the lobby's HUD shows in its label of that name: the HUD updates both by
/// the lobby's names. Any other name is the native label's own.
std::string NativeHudLabel(const std::string& name) {
    static const std::pair<const char*, const char*> kLabels[] = {
        {"PrimaryCurrency", "hud_primary_currency"}, {"Level", "hud_level"}, {"InboxCount", "hud_inbox_count"}};
    for (const auto& [lobby, native] : kLabels) {
        if (name == lobby) return native;
    }
    return name;
}

/// Every text that the key may be said to have; the first is the one printed.
Names ValuesOf(Player& player, const std::string& key) {
    server::DevServer& server = player.GetHost().GetServer();
    if (key == "screen") return probe::ScreenNames();
    if (key == "popup") return probe::PopupNames();
    if (key == "frames") return {std::to_string(player.GetFrameCount())};
    if (key == "clock") return server_script::ClockNow();
    if (key == "clicks") return {std::to_string(player.GetHost().GetClicks())};
    if (key == "coins") return {std::to_string(probe::Coins())};
    if (key == "coins.text") {
        bool large = false;
        return {velisto::VLSUtils::FormatCurrency(probe::Coins(), large)};
    }
    if (key == "xp") return {std::to_string(probe::Xp())};
    if (key == "level") return {std::to_string(probe::Level())};
    if (key == "server.coins") return {std::to_string(server.GetCoins())};
    if (key == "server.calls") return NamesCalled(server);
    if (key == "connections") return OpenedConnections();
    if (key == "memory.peak") return PeakMemory();
    if (key.starts_with("server.count.")) return {std::to_string(server.CountRequests(key.substr(13)))};
    if (key.starts_with("server.faulted.")) return {std::to_string(server.CountFaultedRequests(key.substr(15)))};
    if (key == "errors") return {std::to_string(server.GetTracked("errors").size())};
    if (key == "error") return LastErrorTitle(server);
    if (key == "missing") return {std::to_string(player.GetMissingReports().GetLines().size())};
    if (key == "buttons") {
        Names names;
        for (const probe::Button& button : probe::Buttons()) names.push_back(button.name);
        return names;
    }
    if (key == "buttons.nowhere") return {std::to_string(UnlistedButtons().size())};
    if (key == "page") return {page_script::Address(player)};
    if (key == "page.got") return page_script::EventsReceived(player);
    if (key == "page.sent") return page_script::EventsSent(player);
    if (key == "page.shown") return {page_script::IsShown(player) ? "true" : "false"};
    if (key == "page.loads") return {std::to_string(page_script::Loads(player))};
    if (key == "page.end") {
        const std::string end = page_script::RendererEnd(player);
        return end.empty() ? Names{} : Names{end};
    }
    if (key.starts_with("page.text.")) {
        const std::optional<std::string> text = page_script::Text(player, key.substr(std::string("page.text.").size()));
        return text ? Names{*text} : Names{};
    }
    if (key.starts_with("shown.")) {
        const std::string name = key.substr(std::string("shown.").size());
        const bool shown = player.GetHost().FindNativeItem(name) || probe::FindLayoutObject(name);
        return {shown ? "true" : "false"};
    }
    if (key.starts_with("place.")) {
        const std::string name = key.substr(std::string("place.").size());
        std::optional<EnginePoint> point = player.GetHost().FindNativeItem(name);
        if (!point) point = probe::FindLayoutObject(name);
        if (!point) return {};
        return {std::to_string(static_cast<int>(point->x)) + " " + std::to_string(static_cast<int>(point->y))};
    }
    if (key.starts_with("scale.")) {
        // Two decimals, so that a journey can wait for a fold or an unfold to end.
        const std::optional<probe::Pose> pose = probe::PoseOf(key.substr(std::string("scale.").size()));
        if (!pose) return {};
        return {engine::Format("%.2f %.2f", pose->scaleX, pose->scaleY)};
    }
    if (key.starts_with("enabled.")) {
        const std::string name = key.substr(std::string("enabled.").size());
        // The HUD's buttons over a machine are the device's native views.
        const NativeViews* views = player.GetHost().Find<NativeViews>();
        const std::optional<bool> native = views ? views->FindButtonEnabled(name) : std::nullopt;
        return {native.value_or(probe::IsEnabled(name)) ? "true" : "false"};
    }
    if (key.starts_with("text.")) {
        const std::string name = key.substr(std::string("text.").size());
        // Over a machine the HUD's figures are shown by the device's native views, drawn over the frame: they are read
        // first, so that the lobby's HUD left under the machine does not answer for them.
        const NativeViews* views = player.GetHost().Find<NativeViews>();
        std::optional<std::string> text = views ? views->FindLabelText(NativeHudLabel(name)) : std::nullopt;
        if (!text) text = probe::LabelText(name);
        return text ? Names{*text} : Names{};
    }
    if (key.starts_with("java.")) {
        return {std::to_string(player.GetHost().GetJava().CallsTo(key.substr(std::string("java.").size())).size())};
    }
    throw ScriptError("unknown key " + key);
}

/// In the window, how many clicks it took: a failure there says whether the last click reached the game at all.
std::string ClicksTaken(const Player& player) {
    const int clicks = player.GetHost().GetClicks();
    return clicks > 0 ? "; clicks: " + std::to_string(clicks) : std::string();
}

/// Whether the value names a key whose value it stands for: the app's or the server's coins, the app's as the HUD
/// writes them, or a shown text.
bool NamesAKey(const std::string& wanted) {
    return wanted == "coins" || wanted == "coins.text" || wanted == "server.coins" || wanted.starts_with("text.");
}

/// Whether the key holds the wanted value, or what the key that it names holds now.
bool Holds(Player& player, const Names& values, const std::string& wanted) {
    if (!NamesAKey(wanted)) return IsCalledAnyOf(values, wanted);
    const Names other = ValuesOf(player, wanted);
    return !other.empty() && IsCalled(values, other.front());
}

/// KEY VALUE, which holds where `expect KEY VALUE` would, or any of the value's "A|B" alternatives.
struct Condition {
    std::string key;
    std::string wanted;
};

bool Holds(Player& player, const Condition& condition) {
    return Holds(player, ValuesOf(player, condition.key), condition.wanted);
}

/// "KEY VALUE" from the words.
Condition ReadCondition(Words words) {
    const std::string key = words.Word();
    return {key, words.Rest()};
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

void WaitUntilReady(Player& player, const std::string& name) {
    if (!player.WaitUntilReady(name)) throw ScriptError("timed out; " + name + " never became ready for a tap");
}

void WaitReady(Player& player, Words& words) { WaitUntilReady(player, words.Word()); }

/// What `tap NAME` or `tap NAME if KEY VALUE` names, and whether it is to be tapped: the condition is read once, as
/// the line begins.
struct TapTarget {
    std::string name;
    bool due = true;
};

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

void Expect(Player& player, Words& words) {
    const std::string key = words.Word();
    // The rest of the line, as an error's title has blanks.
    const std::string wanted = words.Rest();
    const Names values = ValuesOf(player, key);
    if (NamesAKey(wanted) ? Holds(player, values, wanted) : IsCalled(values, wanted)) return;
    std::string detail;
    if (NamesAKey(wanted)) detail = " while " + wanted + " is " + ListOf(ValuesOf(player, wanted));
    if (key == "errors") detail = ": " + ListOf(player.GetHost().GetServer().GetTracked(key));
    if (key == "missing") detail = ": " + ListOf(player.GetMissingReports().GetLines());
    if (key == "buttons.nowhere") detail = ": " + ListOf(UnlistedButtons());
    throw ScriptError(key + " is " + ListOf(values) + detail);
}

void Print(Player& player, Words& words) {
    const std::string key = words.Word();
    const Names values = ValuesOf(player, key);
    std::cout << key << '='
              << (key == "server.calls" || key == "buttons" || key == "connections" ? ListOf(values) : Describe(values))
              << std::endl;
}

EnginePoint ReadPoint(Words& words) { return {static_cast<float>(words.Number()), static_cast<float>(words.Number())}; }

/// A point where a finger can come down, as in the window a click can.
EnginePoint ReadPointOnFrame(Player& player, Words& words) {
    const EnginePoint point = ReadPoint(words);
    const FrameSize frame = player.GetHost().GetFrameSize();
    if (IsOnFrame(frame, point)) return point;
    throw ScriptError(std::to_string(static_cast<int>(point.x)) + " " + std::to_string(static_cast<int>(point.y)) +
                      " is off the " + std::to_string(frame.width) + "x" + std::to_string(frame.height) + " frame");
}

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

template <server::Fault fault>
void AddFault(Player& player, Words& words) {
    const std::string method = words.Word();
    player.GetHost().GetServer().AddFault(fault, method, words.Number());
}

/// `server answer METHOD JSON`: the server answers the method with that result, well signed, from now on.
void AnswerWith(Player& player, Words& words) {
    const std::string method = words.Word();
    player.GetHost().GetServer().Answer(method, words.Rest());
}

/// `social login`, `social logout` or `social friends N`: what the social network's SDK answers from now on.
/// `social account ID FIRST LAST`: this device's account; `social friend ID NAME`: a friend of it, on the server's
/// social network, where the other device finds this one among its friends.
void SetSocialAccount(Player& player, Words& words) {
    JavaLayer& java = player.GetHost().GetJava();
    const std::string what = words.Word();
    if (what == "login" || what == "logout") {
        // The app's login asks for the friends too, and a phone's SDK keeps both from one start to the next.
        java.Answer("HadFriendsPermissionGranted", engine::java::Handler(what == "login"));
        return java.Answer("IsLoggedIn", engine::java::Handler(what == "login"));
    }
    SocialSdk* sdk = player.GetHost().Find<SocialSdk>();
    if (what == "account" && sdk) {
        const std::string id = words.Word();
        const std::string first = words.Word();
        return sdk->SetAccount(id, first, words.Rest());
    }
    if (what == "friend" && sdk) {
        const std::string id = words.Word();
        return sdk->Befriend(id, words.Rest());
    }
    if (what != "friends")
        throw ScriptError("social takes login, logout, account ID FIRST LAST, friend ID NAME or friends N");
    java.Answer("GetFriendsCount", engine::java::Handler(static_cast<std::int32_t>(words.Number())));
}

/// `share succeed` or `share cancel`: how every later share sheet ends.
void SetShareOutcome(Player& player, Words& words) {
    const std::string outcome = words.Word();
    if (outcome != "succeed" && outcome != "cancel") throw ScriptError("share takes succeed or cancel");
    Host& host = player.GetHost();
    const auto finish = [&host, succeed = outcome == "succeed"] {
        host.Post([succeed] {
            succeed ? velisto::nativeActionSheetShareSuccess("") : velisto::nativeActionSheetShareCancel();
        });
    };
    for (const char* method : {"ShowShareActionSheet", "ShowShareActionSheetWithImage"})
        host.GetJava().Answer(method, engine::java::Handler(finish));
}

/// `store succeed|cancel|fail|pending`: how the device's store ends the next purchase.
void SetStoreOutcome(Player& player, Words& words) {
    static const std::pair<const char*, BillingStore::Outcome> kOutcomes[] = {
        {"succeed", BillingStore::Outcome::Succeed},
        {"cancel", BillingStore::Outcome::Cancel},
        {"fail", BillingStore::Outcome::Fail},
        {"pending", BillingStore::Outcome::Pending},
    };
    const std::string outcome = words.Word();
    BillingStore* store = player.GetHost().Find<BillingStore>();
    for (const auto& [name, value] : kOutcomes) {
        if (outcome == name && store) return store->SetNextOutcome(value);
    }
    throw ScriptError("store takes succeed, cancel, fail or pending");
}

/// `ads watch|close|fail`: how the device's ad network ends the next ad: watched to its end, closed early, or never
/// loaded. Those after it are watched again.
void SetAdOutcome(Player& player, Words& words) {
    static const std::pair<const char*, AdNetwork::Outcome> kOutcomes[] = {
        {"watch", AdNetwork::Outcome::Watch},
        {"close", AdNetwork::Outcome::Close},
        {"hold", AdNetwork::Outcome::Hold},
        {"fail", AdNetwork::Outcome::Fail},
    };
    const std::string outcome = words.Word();
    AdNetwork* ads = player.GetHost().Find<AdNetwork>();
    for (const auto& [name, value] : kOutcomes) {
        if (outcome == name && ads) return ads->SetNextOutcome(value);
    }
    throw ScriptError("ads takes watch, close, hold or fail");
}

/// `login accept|cancel|fail`: how the next sign-in of the social network, Apple or Google ends, without its dialog.
void SetLoginOutcome(Player& player, Words& words) {
    static const std::pair<const char*, SignInDialogs::Outcome> kOutcomes[] = {
        {"accept", SignInDialogs::Outcome::Accept},
        {"cancel", SignInDialogs::Outcome::Cancel},
        {"fail", SignInDialogs::Outcome::Fail},
    };
    const std::string outcome = words.Word();
    SignInDialogs* dialogs = player.GetHost().Find<SignInDialogs>();
    for (const auto& [name, value] : kOutcomes) {
        if (outcome == name && dialogs) return dialogs->SetNextOutcome(value);
    }
    throw ScriptError("login takes accept, cancel or fail");
}

void RunLine(Player& player, const std::string& line);

Names Without(const Names& names, const Names& taken) {
    Names left;
    for (const std::string& name : names) {
        if (!IsCalled(taken, name)) left.push_back(name);
    }
    return left;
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

/// What the next frame draws of the shown texts.
probe::DrawnTexts DrawnInNextFrame(Player& player) {
    probe::NoteDrawnTexts();
    player.NextFrame();
    return probe::ReadDrawnTexts();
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

struct Command {
    const char* name;
    void (*run)(Player&, Words&);
};

const Command kCommands[] = {
    {"wait screen", [](Player& player, Words& words) { WaitFor(player, ReadNameConditions("screen", words)); }},
    {"wait popup", [](Player& player, Words& words) { WaitFor(player, ReadNameConditions("popup", words)); }},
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
    {"expect", &Expect},
    {"shot", &Shot},
    {"page send", &page_script::Send},
    {"page raw", &page_script::Raw},
    {"page replay", &page_script::Replay},
    {"page restamp", &page_script::Restamp},
    {"page gone", &page_script::Gone},
    {"page redeem", &page_script::Redeem},
    {"page rounds", &page_script::TournamentRounds},
    {"page cards", &page_script::BuyCards},
    {"monkey",
     [](Player& player, Words& words) {
         const int seed = words.Number();
         PlayMonkey(player, static_cast<unsigned>(seed), words.Number());
     }},
    {"try buttons", &TryButtons},
    {"check texts", &CheckTexts},
    {"check rows", &CheckRows},
    {"social", &SetSocialAccount},
    {"share", &SetShareOutcome},
    {"store", &SetStoreOutcome},
    {"ads", &SetAdOutcome},
    {"login", &SetLoginOutcome},
};

void RunLine(Player& player, const std::string& line) {
    Words words(line);
    if (words.IsEmpty() || words.IsComment()) return;
    const Command* command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                          [&](const Command& candidate) { return words.Take(candidate.name); });
    if (command == std::end(kCommands)) throw ScriptError("unknown command");
    command->run(player, words);
    if (!words.IsEmpty() && !words.IsComment()) throw ScriptError("too many arguments");

    const Names refused = player.GetHost().GetJava().GetRefusedCalls();
    if (!refused.empty()) throw ScriptError("the core called Java methods that do not exist: " + ListOf(refused));
}

int runningLine = 0;

} // namespace

int RunningScriptLine() { return runningLine; }

/// `if KEY VALUE` ... `end if`: the lines between are played only when the condition holds as the `if` line is read,
/// as `tap NAME if KEY VALUE` taps: for the steps that only one of the ways by which the journey may have come calls
/// for, as a round played again that something kept the player from. The lines may hold another `if` of their own.
/// Returns whether the line was one of these; `skipped` counts the blocks left out around the line, `open` those open.
bool RunBlockLine(Player& player, const std::string& line, int& skipped, int& open) {
    Words words(line);
    const bool opens = words.Take("if");
    const bool closes = !opens && words.Take("end if");
    if (closes && !words.IsEmpty() && !words.IsComment()) throw ScriptError("too many arguments");
    if (!opens && !closes) return skipped > 0;
    if (closes) {
        if (open == 0) throw ScriptError("an end if without its if");
        --open;
        if (skipped > 0) --skipped;
        return true;
    }
    ++open;
    if (skipped > 0 || !Holds(player, ReadCondition(words))) ++skipped;
    return true;
}

void RunScript(Player& player, std::istream& script) {
    int number = 0;
    int skipped = 0;
    int open = 0;
    for (std::string line; std::getline(script, line);) {
        runningLine = ++number;
        try {
            if (RunBlockLine(player, line, skipped, open)) continue;
            RunLine(player, line);
            // The game quit, as the quit alert's Quit ends it: the program ends, and nothing more is played.
            if (player.GetHost().IsQuitRequested()) break;
        } catch (const ScriptError& error) {
            runningLine = 0;
            throw ScriptError("line " + std::to_string(number) + ", \"" + line + "\": " + error.what());
        }
    }
    runningLine = 0;
    if (open > 0 && !player.GetHost().IsQuitRequested()) throw ScriptError("an if without its end if");
}

} // namespace host
