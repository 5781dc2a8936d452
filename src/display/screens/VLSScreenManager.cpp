/*
 * Keeps the stack of screens, bottom first, and passes frames and input to it, to the overlay and
 * to the loading screen. A frame either removes one leaving screen or updates; during a transition
 * the loading screen is updated in place of the stack and receives the touches. Screen hooks may
 * change the stack from inside these calls, so the code holds a reference to the screen it is
 * calling and looks its place up again afterwards.
 */
#include "display/screens/VLSScreenManager.h"

#include "display/EngineUtils.h"
#include "display/gl/GLUtils.h"
#include "display/screens/OverlayAccess.h"
#include "display/screens/VLSGameLayer.h"
#include "display/screens/VLSLoadingScreen.h"
#include "display/screens/VLSOverlayScreen.h"
#include "engine/base/Log.h"
#include "engine/graphics/Primitives.h"
#include "foundation/VLSNotificationCenter.h"

#include <algorithm>
#include <array>

namespace velisto {
namespace {

constexpr const char* kBackButtonNotification = "VLSScreenManager::HandleBackButtonNotification";
constexpr EngineColor4F kBlack{0, 0, 0, 1};

/// The stack as it stands, to walk while the screens' hooks change it. Unused places are null.
using StackCopy = std::array<Ref<VLSGameScreen>, VLSScreenManager::kMaxScreens>;

StackCopy CopyOf(const std::vector<Ref<VLSGameScreen>>& screens) {
    StackCopy copy;
    // The array has a fixed size, so this relies on `HasRoomFor` keeping the stack within
    // `kMaxScreens`.
    std::copy(screens.begin(), screens.end(), copy.begin());
    return copy;
}

VLSLoadingScreen* BusyLoadingScreen() {
    // Asking creates the loading screen when there is none yet.
    VLSLoadingScreen* loadingScreen = VLSLoadingScreen::GetInstance();
    return loadingScreen->IsLoadingSomething() ? loadingScreen : nullptr;
}

void ForgetFingers() {
    if (VLSGameLayer* layer = EngineUtils::GetInstance()->rootLayer) layer->ClearTouchArray();
}

void UnloadOnce(VLSGameScreen& screen) {
    // The flag is raised before the call, so a hook that leads back into a removal does not unload
    // the screen twice. `Load` lowers it for a screen that is shown again.
    if (!std::exchange(screen.contentUnloaded, true)) screen.UnloadContent();
}

} // namespace

VLSScreenManager::VLSScreenManager() : overlay(MakeRef<VLSOverlayScreen>()) {
    Observe(kBackButtonNotification, this, &VLSScreenManager::HandleBackButtonNotification);
}

VLSScreenManager::~VLSScreenManager() = default;

VLSScreenManager* VLSScreenManager::GetInstance() { return EngineUtils::GetInstance()->screenManager; }

VLSOverlayScreen* Overlay() { return VLSScreenManager::GetInstance()->GetOverlay(); }

VLSGameScreen* VLSScreenManager::GetTopScreen() const { return screens.empty() ? nullptr : screens.back().Get(); }

int VLSScreenManager::IndexOf(const VLSGameScreen* screen) const {
    const auto found = std::find(screens.begin(), screens.end(), screen);
    return found == screens.end() ? -1 : static_cast<int>(found - screens.begin());
}

bool VLSScreenManager::HasRoomFor(const VLSGameScreen* screen) const {
    if (GetScreenCount() >= kMaxScreens) engine::Log("[VLSScreenManager] : The screen stack is full");
    // Refusing null and duplicates is what lets `IndexOf` identify a screen and treat null as not
    // listed.
    return screen && GetScreenCount() < kMaxScreens && IndexOf(screen) < 0;
}

void VLSScreenManager::AddScreen(VLSGameScreen* screen) {
    // Holds the screen during the hooks below, which might release the caller's reference.
    const Ref<VLSGameScreen> added = screen;
    if (!HasRoomFor(added)) return;
    if (const Ref<VLSGameScreen> covered = GetTopScreen()) {
        covered->isActive = false;
        covered->Minimised();
        // `Minimised` may itself have added screens, even this one, so room and duplicates are
        // checked again.
        if (!HasRoomFor(added)) return;
    }
    screens.push_back(added);
    Load(*added);
    // Loading may have pushed another screen over this one.
    added->isActive = added == GetTopScreen();
}

void VLSScreenManager::AddScreenOnBottom(VLSGameScreen* screen) {
    const Ref<VLSGameScreen> added = screen;
    if (!HasRoomFor(added)) return;
    const StackCopy lifted = CopyOf(screens);
    screens.insert(screens.begin(), added);
    // Told from the top down: adding N under A and B gives N, A, B, and B hears before A. Unused
    // places in the copy are null and fail the `IndexOf` test, as does a screen that an earlier
    // hook removed.
    std::for_each(lifted.rbegin(), lifted.rend(), [this](VLSGameScreen* above) {
        if (IndexOf(above) >= 0) above->Maximised();
    });
    Load(*added);
    added->isActive = true;
}

void VLSScreenManager::Load(VLSGameScreen& screen) {
    // Both flags are reset before `LoadContent`, so a screen that asks to leave while loading is
    // not overruled.
    screen.exitRequested = false;
    screen.contentUnloaded = false;
    screen.LoadContent();
    ForgetFingers();
}

// Works from the bottom up. With A, K, B and K kept, A and B are unloaded and removed, and K gets
// `Minimised` because a screen below it went. With K, B it hears nothing, as its place is
// unchanged.
void VLSScreenManager::RemoveAllScreens(bool removeKept) {
    std::vector<Weak<VLSGameScreen>> movedDown;
    bool removedOne = false;
    for (Ref<VLSGameScreen>& listed : CopyOf(screens)) {
        // Takes the copy's reference away, so a removed screen can be freed at the end of its
        // turn, before the next one unloads.
        const Ref<VLSGameScreen> screen = std::move(listed);
        if (IndexOf(screen) < 0) continue;
        if (screen->keepOnStack && !removeKept) {
            if (removedOne) movedDown.emplace_back(screen);
            continue;
        }
        UnloadOnce(*screen);
        std::erase(screens, screen);
        removedOne = true;
    }
    for (VLSGameScreen* screen : movedDown) {
        if (IndexOf(screen) >= 0) screen->Minimised();
    }
    ForgetFingers();
}

// Takes the lowest screen that asked to leave, one per call; others wait for later frames.
bool VLSScreenManager::RemoveLeavingScreen() {
    const auto found =
        std::find_if(screens.begin(), screens.end(), [](const VLSGameScreen* screen) { return screen->exitRequested; });
    if (found == screens.end()) return false;

    Ref<VLSGameScreen> leaving = *found;
    UnloadOnce(*leaving);
    // `UnloadContent` may have changed the stack, so the iterator from the search can no longer be
    // used.
    if (const int index = IndexOf(leaving); index >= 0) {
        const auto above = screens.erase(screens.begin() + index);
        std::for_each(above, screens.end(), [](VLSGameScreen* screen) { screen->isActive = false; });
    }
    // Lets go of the old screen before the top one is told to resume, so the two need not be in
    // memory together.
    leaving = nullptr;
    ForgetFingers();

    if (const Ref<VLSGameScreen> top = GetTopScreen()) {
        top->isActive = true;
        top->Maximised();
    }
    return true;
}

void VLSScreenManager::Update(std::int64_t milliseconds) {
    // A frame that removes a screen updates nothing else.
    if (RemoveLeavingScreen()) return;
    overlay->Update(milliseconds);
    // Follows the overlay's own update, so its walk is over before pooled items are destroyed.
    overlay->ClearRemovePool();
    if (VLSLoadingScreen* loadingScreen = BusyLoadingScreen()) {
        loadingScreen->Update(milliseconds);
        return;
    }
    // By index, so that a screen pushed on the way is updated before it is first drawn.
    for (std::size_t index = 0; index < screens.size(); ++index) {
        const Ref<VLSGameScreen> screen = screens[index];
        screen->Update(milliseconds);
    }
}

// Searches from the top down. With three screens of which only the middle one hides those below,
// the result is 1 and screen 0 is not drawn. An empty stack, or one where nothing hides, gives 0.
std::size_t VLSScreenManager::FirstShownScreen() const {
    for (std::size_t index = screens.size(); index-- > 0;) {
        if (screens[index]->HidesScreensBelow()) return index;
    }
    return 0;
}

// Every screen drawn is filled pixel by pixel, seen or not: a lobby left under a black transition would cost a whole
// frame's filling each frame for nothing.
void VLSScreenManager::Draw() {
    const std::size_t firstShown = FirstShownScreen();
    for (std::size_t index = 0; index < screens.size(); ++index) {
        const Ref<VLSGameScreen> screen = screens[index];
        index < firstShown ? screen->HiddenFrame() : screen->Draw();
    }
    // The order is the layering: overlay above the screens, loading cover above the overlay,
    // letterbox bands above everything.
    overlay->Draw();
    if (VLSLoadingScreen* loadingScreen = BusyLoadingScreen()) loadingScreen->Draw();
    DrawBlackFrame();
}

void VLSScreenManager::DrawBlackFrame() {
    const EngineUtils& settings = *EngineUtils::GetInstance();
    const bool portrait = settings.getGameInPortraitMode() ||
                          (settings.getAutoRotateMode() && settings.getIsCurrentAutoRotateLayoutPortrait());
    if (portrait) return;
    const float bandWidth = settings.getscreenWidthOffset();
    const float bandHeight = settings.getscreenHeightOffset();
    const float width = settings.screenWidth;
    const float height = settings.screenHeight;
    if (bandWidth != 0) {
        // One band on each side: with a width of 480 and a band of 20 they start at -20 and 480.
        // Each also runs over the top and bottom bands, which covers the corners.
        for (const float x : {-bandWidth, width}) {
            GLUtils::DrawRect({{x, -bandHeight}, {bandWidth, height + 2 * bandHeight}}, kBlack);
        }
    }
    if (bandHeight != 0) {
        for (const float y : {-bandHeight, height}) {
            GLUtils::DrawRect({{-bandWidth, y}, {width + 2 * bandWidth, bandHeight}}, kBlack);
        }
    }
}

void VLSScreenManager::DrawFilledPoly(int x, int y, int w, int h) {
    const auto at = [](int pointX, int pointY) {
        return EnginePoint{static_cast<float>(pointX), static_cast<float>(pointY)};
    };
    // A triangle fan: the centre, then the four corners, with the first repeated to close the
    // shape. Halves are whole numbers, so w = 5 puts the centre 2 from the left.
    const EnginePoint fan[] = {at(x + w / 2, y + h / 2), at(x, y),     at(x, y + h),
                               at(x + w, y + h),         at(x + w, y), at(x, y)};
    engine::primitives::DrawSolidPolygon(fan, kBlack);
}

// Returns a reference and not a plain pointer, so the screen survives a handler that takes it off
// the stack.
Ref<VLSGameScreen> VLSScreenManager::GetInputScreen() const {
    VLSGameScreen* loadingScreen = BusyLoadingScreen();
    return loadingScreen ? loadingScreen : GetTopScreen();
}

void VLSScreenManager::RouteTouch(TouchPhase phase, int x, int y) {
    const int factor = EngineUtils::GetInstance()->GetDisplayFactor();
    // Whole-number division: pixel 101 at factor 2 becomes point 50.
    const auto offerTo = [phase, x = x / factor, y = y / factor](auto& receiver) {
        if (phase == TouchPhase::Down) return receiver.HandleTouchAtX(x, y);
        if (phase == TouchPhase::Move) return receiver.HandleTouchMoveAtX(x, y);
        return receiver.HandleTouchEndAtX(x, y);
    };
    // During a transition the overlay is not asked. Otherwise a touch that it takes goes no
    // further.
    if (!BusyLoadingScreen() && offerTo(*overlay)) return;
    if (const Ref<VLSGameScreen> screen = GetInputScreen()) offerTo(*screen);
}

void VLSScreenManager::HandleTouchAtX(int x, int y) {
    touchActive = true;
    RouteTouch(TouchPhase::Down, x, y);
}

void VLSScreenManager::HandleTouchMoveAtX(int x, int y) { RouteTouch(TouchPhase::Move, x, y); }

void VLSScreenManager::HandleTouchEndAtX(int x, int y) {
    RouteTouch(TouchPhase::Up, x, y);
    touchActive = false;
    // The list is emptied before the walk, so a container that registers while another is clearing
    // waits for the next touch to end. Containers that have died read as null.
    for (DisplayContainer* container : std::exchange(destroyPools, {})) {
        if (container) container->clearDestroyPool();
    }
}

void VLSScreenManager::HandleDestroyPool(DisplayContainer* container) { destroyPools.emplace_back(container); }

void VLSScreenManager::RemoveDestroyPool(const DisplayContainer* container) { std::erase(destroyPools, container); }

void VLSScreenManager::HandlePinchZoom(float zoom, EnginePoint centre, int flag) {
    // Goes to the top of the stack even during a transition, unlike touches.
    if (const Ref<VLSGameScreen> top = GetTopScreen()) top->HandlePinchZoom(zoom, centre, flag);
}

void VLSScreenManager::HandleAcceleroMeter(float x, float y, float z) {
    if (VLSGameScreen* top = GetTopScreen()) top->HandleAcceleroMeter(x, y, z);
}

// These three pass the view point on unscaled and do not offer it to the overlay.
void VLSScreenManager::TouchBegan(EnginePoint viewPoint) {
    if (const Ref<VLSGameScreen> screen = GetInputScreen()) screen->TouchBegan(viewPoint);
}

void VLSScreenManager::TouchMoved(EnginePoint viewPoint) {
    if (const Ref<VLSGameScreen> screen = GetInputScreen()) screen->TouchMoved(viewPoint);
}

void VLSScreenManager::TouchEnded(EnginePoint viewPoint) {
    if (const Ref<VLSGameScreen> screen = GetInputScreen()) screen->TouchEnded(viewPoint);
}

// Travels through the notification that the constructor observes, whose handler then picks the
// input screen.
void VLSScreenManager::HandleBackButton() { Post(kBackButtonNotification); }

void VLSScreenManager::HandleBackButtonNotification() {
    if (const Ref<VLSGameScreen> screen = GetInputScreen()) screen->HandleBackButton();
}

void VLSScreenManager::HandleHomeButton() {
    if (const Ref<VLSGameScreen> screen = GetInputScreen()) screen->HandleHomeButton();
}

} // namespace velisto
