#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Weak.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velisto {

class DisplayContainer;
class VLSGameScreen;
class VLSOverlayScreen;

/// The stack of screens and the overlay above it. Updates, drawing and all input pass through here, and go to the
/// loading screen instead while that is busy. Any hook of a screen may change the stack.
class VLSScreenManager : public EngineObject {
public:
    static constexpr int kMaxScreens = 10;

    VLSScreenManager();
    ~VLSScreenManager() override;
    /// The one that `EngineUtils` owns.
    static VLSScreenManager* GetInstance();

    /// Both retain the screen and load it. A full stack refuses it.
    void AddScreen(VLSGameScreen* screen);
    void AddScreenOnBottom(VLSGameScreen* screen);
    /// Screens marked `keepOnStack` stay unless `removeKept`.
    void RemoveAllScreens(bool removeKept);

    /// Bottom first.
    const std::vector<Ref<VLSGameScreen>>& GetScreens() const { return screens; }
    int GetScreenCount() const { return static_cast<int>(screens.size()); }
    /// Null when the stack is empty.
    VLSGameScreen* GetTopScreen() const;
    VLSOverlayScreen* GetOverlay() const { return overlay; }

    /// Removes one screen that asked to leave or, when there is none, updates everything.
    void Update(std::int64_t milliseconds);
    void Draw();
    static void DrawBlackFrame();
    static void DrawFilledPoly(int x, int y, int w, int h);

    /// In design units.
    void HandleTouchAtX(int x, int y);
    void HandleTouchMoveAtX(int x, int y);
    void HandleTouchEndAtX(int x, int y);
    void HandlePinchZoom(float zoom, EnginePoint centre, int flag);
    void HandleAcceleroMeter(float x, float y, float z);
    /// In view coordinates, past the overlay.
    void TouchBegan(EnginePoint viewPoint);
    void TouchMoved(EnginePoint viewPoint);
    void TouchEnded(EnginePoint viewPoint);

    /// Safe on any thread: the key is handled at the next notification delivery.
    void HandleBackButton();
    void HandleBackButtonNotification();
    void HandleHomeButton();

    /// True from a touch-down until the touch-up has been routed; draw lists put off destroying children meanwhile.
    bool IsTouchActive() const { return touchActive; }
    void HandleDestroyPool(DisplayContainer* container);
    void RemoveDestroyPool(const DisplayContainer* container);

private:
    enum class TouchPhase { Down, Move, Up };

    bool HasRoomFor(const VLSGameScreen* screen) const;
    void Load(VLSGameScreen& screen);
    bool RemoveLeavingScreen();
    int IndexOf(const VLSGameScreen* screen) const;
    Ref<VLSGameScreen> GetInputScreen() const;
    /// The topmost screen that hides those below it, or the bottom one.
    std::size_t FirstShownScreen() const;
    void RouteTouch(TouchPhase phase, int x, int y);

    std::vector<Weak<DisplayContainer>> destroyPools;
    bool touchActive = false;
    Ref<VLSOverlayScreen> overlay;
    std::vector<Ref<VLSGameScreen>> screens;
};

} // namespace velisto
