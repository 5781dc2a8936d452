#include "host/script/ButtonTour.h"

#include "host/Host.h"
#include "host/java/JavaLayer.h"
#include "host/script/CoreProbe.h"
#include "host/script/Player.h"
#include "host/views/AlertView.h"
#include "host/views/NativeViews.h"
#include "server/DevServer.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace host {
namespace {

/// A line for each object on show: the tiles of a list share their buttons' names, so one tile's new button counts.
using Shown = std::multiset<std::string>;

/// Long enough for a tap's popup to start its entrance, a bubble to open or a screen to start fading.
constexpr int kWatchFrames = 90;
/// The lounge's poll of its shared pots.
constexpr const char* kPotsPoll = "Jackpot.getData";
/// Java calls that report, read or set a value without any answer that a player could see.
/// The native views' own calls are left out too: what they change is seen on the views.
constexpr const char* kQuietPrefixes[] = {"Get",   "Is",     "Set",    "Log",    "Track",  "FbLog", "Play",
                                          "Stop",  "Save",   "Backup", "Hide",   "Create", "Add",   "Unload",
                                          "Bring", "Remove", "Update", "Reload", "Sync"};

Shown Snapshot(const Host& host) {
    Shown shown;
    for (std::string& line : probe::DescribeShown()) shown.insert(std::move(line));
    if (const NativeViews* views = host.Find<NativeViews>()) {
        for (std::string& line : views->DescribeShown()) shown.insert("native " + std::move(line));
    }
    return shown;
}

Shown Difference(const Shown& before, const Shown& after) {
    Shown changed;
    std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(),
                                  std::inserter(changed, changed.end()));
    return changed;
}

/// What a line of a snapshot tells of: the line without its value.
std::string Subject(const std::string& line) { return line.substr(0, line.find(" = ")); }

/// The lines that changed, but for those of subjects that change by themselves.
Shown ChangedSteadily(const Shown& before, const Shown& after, const std::set<std::string>& restless) {
    Shown changed;
    for (const std::string& line : Difference(before, after)) {
        if (!restless.contains(Subject(line))) changed.insert(line);
    }
    return changed;
}

/// Server calls that the game makes by itself, whatever is tapped: reports to the trackers go to addresses, the
/// player's record is saved now and then, and the lounge's pots are asked for every ten seconds. One that falls in a
/// tap's watch would otherwise pass for the answer of a button that leads nowhere.
bool IsSelfMade(const std::string& call) {
    return call.starts_with('/') || call.starts_with("User.set") || call == kPotsPoll;
}

bool IsQuiet(const std::string& method) {
    return std::any_of(std::begin(kQuietPrefixes), std::end(kQuietPrefixes),
                       [&](const char* prefix) { return method.starts_with(prefix); });
}

} // namespace

std::vector<ReachableButton> ReachableButtons(const Host& host) {
    std::vector<ReachableButton> buttons;
    const auto add = [&](const std::string& name, EnginePoint centre, std::optional<EnginePoint> drag) {
        const bool known =
            std::any_of(buttons.begin(), buttons.end(), [&](const ReachableButton& b) { return b.name == name; });
        if (!known && IsOnFrame(host.GetFrameSize(), centre)) buttons.push_back({name, centre, drag});
    };
    for (const probe::Button& button : probe::Buttons()) add(button.name, button.centre, button.drag);
    const NativeViews* views = host.Find<NativeViews>();
    if (views && probe::PopupNames().empty()) {
        for (const std::string& id : views->GetShownButtons()) {
            if (const std::optional<EnginePoint> centre = views->FindItem(id)) add(id, *centre, std::nullopt);
        }
    }
    return buttons;
}

namespace {

/// What moves by itself on the place, over as many frames as a tap is watched, and the Java calls it makes anyway.
struct Restlessness {
    std::set<std::string> changing;
    std::set<std::string> methods;
    Shown last;
};

Restlessness Watch(Player& player) {
    Host& host = player.GetHost();
    Restlessness rest;
    const Shown first = Snapshot(host);
    host.GetJava().ForgetCalls();
    player.WaitFrames(kWatchFrames);
    rest.last = Snapshot(host);
    for (const std::string& line : Difference(first, rest.last)) rest.changing.insert(Subject(line));
    rest.methods = host.GetJava().CalledMethods();
    return rest;
}

/// What a player does with the button: drags a bar's handle along its bar, and taps anything else. Refuses, as a
/// journey's tap does, what no finger could reach.
void Touch(Player& player, const ReachableButton& button) {
    const std::string outOfReach = OutOfReach(player.GetHost(), button.name, button.centre);
    if (!outOfReach.empty()) throw ScriptError(button.name + " is out of a finger's reach: " + outOfReach);
    if (!button.drag) {
        player.Tap(button.centre);
        // A quit alert's Quit is tried like any button; the tour goes on, as a player opens the game again.
        return player.GetHost().WithdrawQuit();
    }
    const FrameSize frame = player.GetHost().GetFrameSize();
    // Far enough to move any bar, and on the frame: the handle stops at its bar's far end.
    const float reach = static_cast<float>(std::min(frame.width, frame.height)) / 4;
    const EnginePoint end = button.centre + *button.drag * reach;
    player.Drag(button.centre, {std::min(end.x, static_cast<float>(frame.width - 1)),
                                std::min(end.y, static_cast<float>(frame.height - 1))});
}

/// The first sign that something which does not move by itself answered the button; empty when nothing did.
std::string Answer(Player& player, const ReachableButton& button, const Restlessness& rest) {
    Host& host = player.GetHost();
    const std::size_t requests = host.GetServer().GetRequests().size();
    host.GetJava().ForgetCalls();
    Touch(player, button);
    if (!player.WaitUntil(&probe::AcceptsTouches)) {
        throw ScriptError("touches stay blocked after a tap on " + button.name);
    }
    player.WaitFrames(kWatchFrames);

    const Shown after = Snapshot(host);
    const Shown changed = ChangedSteadily(rest.last, after, rest.changing);
    for (const char* kind : {"popup ", "screen ", "native ", ""}) {
        for (const std::string& line : changed) {
            if (line.starts_with(kind)) return (after.count(line) > rest.last.count(line) ? "" : "no ") + line;
        }
    }
    const std::vector<server::Request> calls = host.GetServer().GetRequests();
    for (std::size_t call = requests; call < calls.size(); ++call) {
        if (!IsSelfMade(calls[call].name)) return "server " + calls[call].name;
    }
    for (const std::string& method : host.GetJava().CalledMethods()) {
        if (!IsQuiet(method) && !rest.methods.contains(method)) return "java " + method;
    }
    return {};
}

std::optional<ReachableButton> FindReachable(const Host& host, const std::string& name) {
    for (ReachableButton& button : ReachableButtons(host)) {
        if (button.name == name) return std::move(button);
    }
    return std::nullopt;
}

/// The screen, the popup on top and the device's alert over them: the game's name of the screen, the popup's class and
/// the alert's title. A button that opens an alert of the device, as a sign-in does, leaves the place covered until the
/// alert is answered, as one that opens a popup does: it changes no tab of the place.
std::tuple<std::string, std::string, std::string> PlaceOnShow(const Host& host) {
    const std::vector<std::string> screen = probe::ScreenNames();
    const std::vector<std::string> popup = probe::PopupNames();
    const AlertView* alerts = host.Find<AlertView>();
    return {screen.empty() ? std::string() : screen.front(), popup.empty() ? std::string() : popup.front(),
            alerts && alerts->GetAlert() ? alerts->GetAlert()->title : std::string()};
}

/// Watches the place as it stands, then the button's answer.
std::string WatchAndAnswer(Player& player, const ReachableButton& button) {
    const Restlessness rest = Watch(player);
    return Answer(player, button, rest);
}

} // namespace

ButtonTourResult TourButtons(Player& player, const std::function<void()>& reach) {
    ButtonTourResult result;
    reach();
    const auto place = PlaceOnShow(player.GetHost());
    // The buttons whose answer changed what the place shows, but left the player on it: a tab, a switch.
    std::vector<std::string> changingThePlace;
    // A tap that led nowhere left the place as it was reached.
    bool asReached = true;
    for (const ReachableButton& first : ReachableButtons(player.GetHost())) {
        if (!std::exchange(asReached, false)) reach();
        const std::optional<ReachableButton> button = FindReachable(player.GetHost(), first.name);
        if (!button) {
            result.vanished.push_back(first.name);
            asReached = true;
            continue;
        }
        result.tapped.push_back(button->name);
        const std::string answer = WatchAndAnswer(player, *button);
        if (answer.empty()) {
            result.leadingNowhere.push_back(button->name);
            asReached = true;
        } else {
            result.answers.push_back(button->name + ": " + answer);
            if (PlaceOnShow(player.GetHost()) == place) changingThePlace.push_back(button->name);
        }
    }
    // What is already shown, as the tab that the place opens on, answers once another button has changed the place.
    std::vector<std::string> stillNowhere;
    for (const std::string& name : result.leadingNowhere) {
        std::string answer;
        for (auto other = changingThePlace.begin(); answer.empty() && other != changingThePlace.end(); ++other) {
            reach();
            const std::optional<ReachableButton> changer = FindReachable(player.GetHost(), *other);
            if (!changer || WatchAndAnswer(player, *changer).empty()) continue;
            const std::optional<ReachableButton> button = FindReachable(player.GetHost(), name);
            if (button) answer = WatchAndAnswer(player, *button);
            if (!answer.empty()) result.answers.push_back(name + " after " + *other + ": " + answer);
        }
        if (answer.empty()) stillNowhere.push_back(name);
    }
    result.leadingNowhere = std::move(stillNowhere);
    return result;
}

} // namespace host
