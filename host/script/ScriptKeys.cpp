#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "foundation/VLSUtils.h"
#include "host/Host.h"
#include "host/script/CoreProbe.h"
#include "host/script/PageScript.h"
#include "host/script/Player.h"
#include "host/script/Script.h"
#include "host/script/ServerScript.h"
#include "host/script/Words.h"
#include "host/views/NativeViews.h"
#include "net/http/Transfer.h"
#include "server/DevServer.h"

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <utility>

namespace host::script {

std::string Describe(const Names& names) { return names.empty() ? "none" : names.front(); }

bool IsCalled(const Names& names, const std::string& wanted) {
    return wanted == "none" ? names.empty() : std::find(names.begin(), names.end(), wanted) != names.end();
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

namespace {

/// "A|B" waits for whichever of them comes first.
bool IsCalledAnyOf(const Names& names, const std::string& alternatives) {
    for (std::size_t start = 0;;) {
        const std::size_t end = alternatives.find('|', start);
        if (IsCalled(names, alternatives.substr(start, end - start))) return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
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

/// A value of whole numbers and keys added and taken away, "5000 - page.told.bet + page.told.win".
bool IsSum(const std::string& text) {
    return text.find(" + ") != std::string::npos || text.find(" - ") != std::string::npos ||
           (text.find('*') != std::string::npos && text.find(' ') == std::string::npos);
}

/// Whether the value names a key whose value it stands for: the app's or the server's coins, the app's as the HUD
/// writes them, a shown text, the rounds that the page told, a figure noted before, or a sum of them.
bool NamesAKey(const std::string& wanted) {
    return wanted == "coins" || wanted == "coins.text" || wanted == "server.coins" || wanted.starts_with("text.") ||
           wanted.starts_with("page.told.") || wanted.starts_with("noted.") || IsSum(wanted);
}

std::filesystem::path NotesFile(Player& player) {
    return player.GetHost().GetOptions().dataDirectory / "journey-notes.json";
}

Json::Value ReadNotes(Player& player) {
    std::ifstream file(NotesFile(player));
    Json::Value notes;
    Json::CharReaderBuilder reader;
    std::string errors;
    if (!file || !Json::parseFromStream(reader, file, &notes, &errors) || !notes.isObject()) return Json::objectValue;
    return notes;
}

long long WholeNumber(const std::string& text, const std::string& what) {
    std::size_t used = 0;
    long long number = 0;
    try {
        number = std::stoll(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (text.empty() || used != text.size()) throw ScriptError(what + " is no whole number: " + Describe({text}));
    return number;
}

/// A factor of a sum's term: a whole number, or a key that holds one, written with thousands' commas or without.
long long FactorOf(Player& player, const std::string& factor) {
    if (!factor.empty() && (std::isdigit(static_cast<unsigned char>(factor.back())) != 0)) {
        if (factor.find('.') == std::string::npos) return WholeNumber(factor, factor);
    }
    const Names values = ValuesOf(player, factor);
    std::string figure = values.empty() ? std::string() : values.front();
    std::erase(figure, ',');
    return WholeNumber(figure, factor);
}

/// A term of a sum: factors multiplied, "20*noted.bet".
long long TermOf(Player& player, const std::string& term) {
    long long product = 1;
    for (const std::string& factor : Split(term, "*")) product *= FactorOf(player, factor);
    return product;
}

long long SumOf(Player& player, const std::string& text) {
    Words words(text);
    long long sum = TermOf(player, words.Word());
    while (!words.IsEmpty()) {
        const std::string sign = words.Word();
        if (sign != "+" && sign != "-") throw ScriptError("a sum has " + sign + " where + or - belongs");
        const long long term = TermOf(player, words.Word());
        sum = sign == "+" ? sum + term : sum - term;
    }
    return sum;
}

} // namespace

/// Every text that the key may be said to have; the first is the one printed.
Names ValuesOf(Player& player, const std::string& key) {
    server::DevServer& server = player.GetHost().GetServer();
    if (IsSum(key)) return {std::to_string(SumOf(player, key))};
    if (key == "page.told.bet") return {std::to_string(page_script::TotalOfRoundsTold(player).bet)};
    if (key == "page.told.win") return {std::to_string(page_script::TotalOfRoundsTold(player).win)};
    if (key.starts_with("noted.")) {
        const Json::Value notes = ReadNotes(player);
        const Json::Value& noted = notes[key.substr(std::string("noted.").size())];
        return noted.isString() ? Names{noted.asString()} : Names{};
    }
    if (key == "screen") return probe::ScreenNames();
    if (key == "popup") return probe::PopupNames();
    if (key == "frames") return {std::to_string(player.GetFrameCount())};
    if (key == "clock") return server_script::ClockNow();
    if (key == "clock.seconds") return {std::to_string(engine::Clock::Seconds())};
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
    if (key.starts_with("page.picture.")) {
        const std::optional<std::string> name =
            page_script::Picture(player, key.substr(std::string("page.picture.").size()));
        return name ? Names{*name} : Names{};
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
        if (!point) point = page_script::ElementPlace(player, name);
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

/// Whether the key holds the wanted value, or what the key that it names holds now.
bool Holds(Player& player, const Names& values, const std::string& wanted) {
    if (!NamesAKey(wanted)) return IsCalledAnyOf(values, wanted);
    const Names other = ValuesOf(player, wanted);
    return !other.empty() && IsCalled(values, other.front());
}

bool Holds(Player& player, const Condition& condition) {
    return Holds(player, ValuesOf(player, condition.key), condition.wanted);
}

/// "KEY VALUE" from the words.
Condition ReadCondition(Words words) {
    const std::string key = words.Word();
    return {key, words.Rest()};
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

void Note(Player& player, Words& words) {
    const std::string name = words.Word();
    const std::string value = words.Rest();
    const bool figure = !value.empty() && value.find_first_not_of("-0123456789") == std::string::npos;
    const Names values = figure ? Names{value} : ValuesOf(player, value);
    if (name.empty() || values.empty()) throw ScriptError("nothing to note as " + name);
    Json::Value notes = ReadNotes(player);
    notes[name] = values.front();
    std::ofstream(NotesFile(player)) << notes.toStyledString();
}

void Print(Player& player, Words& words) {
    const std::string key = words.Word();
    const Names values = ValuesOf(player, key);
    std::cout << key << '='
              << (key == "server.calls" || key == "buttons" || key == "connections" ? ListOf(values) : Describe(values))
              << std::endl;
}

} // namespace host::script
