#include "host/script/Player.h"

#include "engine/base/Clock.h"
#include "host/FrameSource.h"
#include "host/Host.h"
#include "host/script/CoreProbe.h"
#include "host/script/PageScript.h"
#include "host/views/AlertView.h"
#include "host/views/NativeViews.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace host {
namespace {

constexpr int kLongestWaitFrames = 60 * 60;
constexpr int kLongestSearchFrames = 5 * 60;
// Longer than the lobby takes to reveal itself and open the next popup.
constexpr int kQuietFrames = 3 * 60;
constexpr const char* kDismissButtons[] = {"CollectBtn", "CollectButton", "ClaimRewardBtn",
                                           "CloseBtn",   "OkBtn",         "LaterBtn"};
constexpr int kPressFrames = 2;
constexpr int kDragFrames = 10;

std::optional<EnginePoint> FindItem(const Host& host, const std::string& name) {
    const std::optional<EnginePoint> native = host.FindNativeItem(name);
    return native ? native : probe::FindLayoutObject(name);
}

std::string PlaceText(EnginePoint point) {
    return std::to_string(static_cast<int>(point.x)) + " " + std::to_string(static_cast<int>(point.y));
}

std::string ClassNameOf(const Component& component) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : typeid(component).name();
    return name.substr(name.rfind(':') + 1);
}

} // namespace

std::string OutOfReach(const Host& host, const std::string& name, EnginePoint place) {
    const FrameSize frame = host.GetFrameSize();
    if (!IsOnFrame(frame, place)) {
        return "its place " + PlaceText(place) + " is off the " + std::to_string(frame.width) + "x" +
               std::to_string(frame.height) + " frame";
    }
    if (const Component* owner = host.ComponentAt(place)) {
        return owner->FindItem(name) ? std::string() : "the device's " + ClassNameOf(*owner) + " lies over it";
    }
    if (host.FindNativeItem(name)) return {};
    const std::optional<std::string> cover = probe::CoverOf(name);
    return cover ? cover.value() + " lies over it" : std::string();
}

namespace {

/// Where an item is and how it is drawn there; the device's views come to rest at once.
struct Sighting {
    std::optional<EnginePoint> place;
    std::optional<probe::Pose> pose;

    bool operator==(const Sighting&) const = default;
};

Sighting Sight(const Host& host, const std::string& name) {
    if (const std::optional<EnginePoint> native = host.FindNativeItem(name)) return {native, std::nullopt};
    return {probe::FindLayoutObject(name), probe::PoseOf(name)};
}

/// Seen, within reach, at rest, and for a button enabled: a panel that waits below the frame for its entrance, a button
/// that waits at no size for its turn to grow in, or is still growing or fading in, a button that waits for a wheel to
/// stop, or anything under a reveal's stage, is not ready yet. At rest is where it was and as it was drawn on the frame
/// before.
// A dialog or sheet of the device takes touches on its own items while the game takes none, as it waits for the
// dialog's outcome. The native HUD's buttons are the game's own: they answer only while the game takes touches.
bool TakesTouchesAt(const Host& host, const std::string& name, EnginePoint place) {
    const Component* owner = host.ComponentAt(place);
    const bool dialog = owner && owner->FindItem(name) && !dynamic_cast<const NativeViews*>(owner);
    return dialog || probe::AcceptsTouches();
}

bool IsReadyForTap(const Host& host, const std::string& name, const Sighting& before) {
    if (!before.place || (before.pose && !before.pose->IsSeen())) return false;
    if (before != Sight(host, name) || !TakesTouchesAt(host, name, *before.place)) return false;
    if (!OutOfReach(host, name, *before.place).empty()) return false;
    // A view of the device takes a touch on its item only while the item is an enabled button.
    return host.FindNativeItem(name) ? host.ComponentAt(*before.place) != nullptr : probe::IsEnabled(name);
}

bool HasDismissableAlert(const Host& host) {
    const AlertView* alerts = host.Find<AlertView>();
    return alerts && alerts->GetAlert() && !alerts->GetAlert()->blocking && !alerts->GetAlert()->buttons.empty();
}

} // namespace

bool IsOnFrame(const FrameSize& frame, EnginePoint point) {
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(frame.width) &&
           point.y < static_cast<float>(frame.height);
}

void Player::NextFrame() {
    frames.NextFrame();
    ++frameCount;
}

void Player::WaitFrames(int count) {
    for (int frame = 0; frame < count; ++frame) NextFrame();
}

bool Player::WaitUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < kLongestWaitFrames; ++frame) {
        if (condition()) return true;
        NextFrame();
    }
    return false;
}

bool Player::WaitUntilReady(const std::string& name) {
    // A page's element is ready once it stays where it is, pressable, from one frame to the next.
    if (name.starts_with(page_script::kElementPrefix)) {
        return WaitUntil([&] {
            const std::optional<EnginePoint> before = page_script::ElementPlace(*this, name);
            NextFrame();
            return before && before == page_script::ElementPlace(*this, name);
        });
    }
    for (int frame = 0; frame < kLongestWaitFrames; ++frame) {
        const Sighting before = Sight(host, name);
        NextFrame();
        if (IsReadyForTap(host, name, before)) return true;
    }
    return false;
}

void Player::Tap(const std::string& name) {
    // What a finger cannot reach is not tapped, however long it waits: it may come within reach, as a panel that
    // slides in does, while the search lasts.
    std::string outOfReach;
    for (int frame = 0; frame < kLongestSearchFrames; ++frame) {
        const std::optional<EnginePoint> before = FindItem(host, name);
        NextFrame();
        if (!before || before != FindItem(host, name) || !TakesTouchesAt(host, name, *before)) continue;
        outOfReach = OutOfReach(host, name, *before);
        if (outOfReach.empty()) return Tap(*before);
    }
    if (!outOfReach.empty()) throw ScriptError(name + " is out of a finger's reach: " + outOfReach);
    throw ScriptError(FindItem(host, name) ? name + " never became ready for a tap" : name + " is not on screen");
}

void Player::Tap(EnginePoint point) {
    host.Touch(TouchPhase::Began, point);
    WaitFrames(kPressFrames);
    host.Touch(TouchPhase::Ended, point);
    WaitFrames(kPressFrames);
}

void Player::Drag(EnginePoint from, EnginePoint to) {
    host.Touch(TouchPhase::Began, from);
    for (int step = 1; step <= kDragFrames; ++step) {
        NextFrame();
        host.Touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(step) / kDragFrames));
    }
    host.Touch(TouchPhase::Ended, to);
    NextFrame();
}

void Player::PressBack() {
    host.PressBack();
    WaitFrames(kPressFrames);
}

void Player::DismissPopups() {
    int attempt = 0;
    int quietFrames = 0;
    const bool dismissed = WaitUntil([&] {
        // The device's own alerts lie over every popup; one that the player can get past is answered first.
        if (HasDismissableAlert(host)) {
            quietFrames = 0;
            PressBack();
            return false;
        }
        const bool announced = probe::HasAnnouncement();
        quietFrames = probe::HasPopups() || announced || !probe::AcceptsTouches() ? 0 : quietFrames + 1;
        if (!probe::AcceptsTouches()) return false;
        if (probe::IsAnnouncementOnTop()) {
            // A reveal's cards lead on by themselves; its last one waits to be closed.
            if (const std::optional<EnginePoint> close = probe::FindInAnnouncement("CloseBtn")) {
                Tap(*close);
                WaitFrames(kDragFrames);
            }
        } else if (!probe::PopupNames().empty() && !probe::IsMachineOpening()) {
            TryToClosePopup(attempt++);
        }
        return quietFrames > kQuietFrames;
    });
    if (dismissed) return;
    // A screen pushed after the popup, such as the day's wheel, takes its taps until the player leaves that screen.
    const std::string over = probe::ScreenOverPopup();
    if (!over.empty()) throw ScriptError("a popup will not close: " + over + ", which is no popup, lies over it");
    throw ScriptError("a popup will not close");
}

void Player::TryToClosePopup(int attempt) {
    std::vector<EnginePoint> buttons;
    for (const char* name : kDismissButtons) {
        if (const std::optional<EnginePoint> centre = probe::FindInPopup(name)) buttons.push_back(*centre);
    }
    const std::size_t choice = attempt % (buttons.size() + 1);
    choice < buttons.size() ? Tap(buttons[choice]) : PressBack();
    WaitFrames(kDragFrames);
}

void Player::SpendInBackground(int seconds) {
    host.SetInBackground(true);
    NextFrame();
    engine::Clock::Advance(std::chrono::seconds(seconds));
    host.SetInBackground(false);
    NextFrame();
}

} // namespace host
