#include "host/script/ButtonTour.h"

#include "host/Host.h"
#include "host/java/JavaLayer.h"
#include "host/script/CoreProbe.h"
#include "host/script/Player.h"
#include "host/views/NativeViews.h"
#include "server/DevServer.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

namespace host {
namespace {

using Shown = std::set<std::string>;

/// Long enough for a tap's popup to start its entrance, a bubble to open or a screen to start fading.
constexpr int kWatchFrames = 90;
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

bool IsQuiet(const std::string& method) {
    return std::any_of(std::begin(kQuietPrefixes), std::end(kQuietPrefixes),
                       [&](const char* prefix) { return method.starts_with(prefix); });
}

bool IsOnFrame(const Host& host, EnginePoint point) {
    const FrameSize frame = host.GetFrameSize();
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(frame.width) &&
           point.y < static_cast<float>(frame.height);
}

} // namespace

std::vector<ReachableButton> ReachableButtons(const Host& host) {
    std::vector<ReachableButton> buttons;
    const auto add = [&](const std::string& name, EnginePoint centre) {
        const bool known =
            std::any_of(buttons.begin(), buttons.end(), [&](const ReachableButton& b) { return b.name == name; });
        if (!known && IsOnFrame(host, centre)) buttons.push_back({name, centre});
    };
    for (const probe::Button& button : probe::Buttons()) add(button.name, button.centre);
    const NativeViews* views = host.Find<NativeViews>();
    if (views && probe::PopupNames().empty()) {
        for (const std::string& id : views->GetShownButtons()) {
            if (const std::optional<EnginePoint> centre = views->FindItem(id)) add(id, *centre);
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

/// The first sign that something which does not move by itself answered the tap; empty when nothing did.
std::string Answer(Player& player, const ReachableButton& button, const Restlessness& rest) {
    Host& host = player.GetHost();
    const std::size_t requests = host.GetServer().GetRequests().size();
    host.GetJava().ForgetCalls();
    player.Tap(button.centre);
    if (!player.WaitUntil(&probe::AcceptsTouches)) {
        throw ScriptError("touches stay blocked after a tap on " + button.name);
    }
    player.WaitFrames(kWatchFrames);

    const Shown after = Snapshot(host);
    const Shown changed = ChangedSteadily(rest.last, after, rest.changing);
    for (const char* kind : {"popup ", "screen ", "native ", ""}) {
        for (const std::string& line : changed) {
            if (line.starts_with(kind)) return (after.contains(line) ? "" : "no ") + line;
        }
    }
    // Reports to the trackers go to addresses, and the player's record is saved now and then by itself.
    const std::vector<server::Request> calls = host.GetServer().GetRequests();
    for (std::size_t call = requests; call < calls.size(); ++call) {
        const std::string& name = calls[call].name;
        if (!name.starts_with('/') && !name.starts_with("User.set")) return "server " + name;
    }
    for (const std::string& method : host.GetJava().CalledMethods()) {
        if (!IsQuiet(method) && !rest.methods.contains(method)) return "java " + method;
    }
    return {};
}

} // namespace

ButtonTourResult TourButtons(Player& player, const std::function<void()>& reach) {
    ButtonTourResult result;
    reach();
    // A tap that led nowhere left the place as it was reached.
    bool asReached = true;
    for (const ReachableButton& first : ReachableButtons(player.GetHost())) {
        if (!std::exchange(asReached, false)) reach();
        const std::vector<ReachableButton> shown = ReachableButtons(player.GetHost());
        const auto button =
            std::find_if(shown.begin(), shown.end(), [&](const ReachableButton& b) { return b.name == first.name; });
        if (button == shown.end()) {
            result.vanished.push_back(first.name);
            asReached = true;
            continue;
        }
        const Restlessness rest = Watch(player);
        result.tapped.push_back(button->name);
        const std::string answer = Answer(player, *button, rest);
        if (answer.empty()) {
            result.leadingNowhere.push_back(button->name);
            asReached = true;
        } else {
            result.answers.push_back(button->name + ": " + answer);
        }
    }
    return result;
}

} // namespace host
