#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Weak.h"

#include <vector>

namespace tarnwick {

class TWPopupScreen;

class TWPopupScreenNotificationDelegate : public virtual CallbackTarget {
public:
    virtual void NotifyTWPopupOpened() = 0;
    /// Only for the last popup of the queue.
    virtual void NotifyTWPopupClosed() = 0;
};

/// Decides when a popup reaches the screen: ordinary popups one after another, overlay popups at once.
class TWPopupManager : public EngineObject {
public:
    static TWPopupManager* GetInstance();
    /// Drops the manager with the popups still queued, unshown; the next `GetInstance` starts with an empty queue.
    static void Purge();

    /// The first delegate stays.
    void SetNotificationDelegate(TWPopupScreenNotificationDelegate* newDelegate);

    /// Retains the popup. One that is marked as an overlay stays one whatever `overlay` says. Null is ignored.
    void AddPopup(TWPopupScreen* popup, bool overlay = false);
    /// Sends the shown popups away, without their tween and without telling the delegate, and drops the waiting ones;
    /// with `keepOutlastingReveal`, those marked `outlastsReveal` stay as they are, shown or waiting.
    void RemoveAllPopupsFromQueue(bool keepOutlastingReveal = false);
    /// Until the next removal, added popups only wait.
    void RemovingPopup() { removingPopup = true; }
    /// While a feature reveal's curtain is up, a popup marked `outlastsReveal` that has not been shown waits, and what
    /// waits behind it: shown then, the reveal that the curtain raises covered it at once. The reveal's placeholder,
    /// shown over the queue, holds it on until the reveal ends.
    void SetCurtainUp(bool up);
    void PauseAllOtherPopups();
    void ResumeAllOtherPopups();

    /// Shown and waiting.
    int GetPopupQueueSize() const { return static_cast<int>(queue.size()); }
    /// Shown and waiting, in the queue's order.
    std::vector<TWPopupScreen*> GetPopups() const;
    int getVisiblePopUpCount() const;
    bool PollIdleStatus() const { return queue.empty(); }
    /// Whether a popup waits its turn, or is on the screen and not closing.
    bool HasPopupStayingOpen() const;

    /// The point that the next popup may grow from. It becomes the start point when the layer stops being idle.
    void SetPopupStartPosition(float x, float y) { popupCoordinates = {x, y}; }
    EnginePoint getPopupCoordinates() const { return popupCoordinates; }
    void setPopupCoordinates(EnginePoint point) { popupCoordinates = point; }
    /// An x of -1 means none.
    EnginePoint getPopupStartPoint() const { return popupStartPoint; }
    void setPopupStartPoint(EnginePoint point) { popupStartPoint = point; }

    /// For the popups themselves.
    void TWPopupOpened();
    void TWPopupClosed();
    void RemovePopup(TWPopupScreen* popup);

private:
    enum class Stage { Waiting, Loading, Shown };

    struct Entry {
        Ref<TWPopupScreen> popup;
        Stage stage = Stage::Waiting;
    };

    TWPopupManager();

    std::vector<Entry>::iterator Find(const TWPopupScreen* popup);
    void Show(Ref<TWPopupScreen> popup);
    void ShowNextPopupAfterAnUpdateCycle();
    bool HeldForReveal(const TWPopupScreen& popup) const;

    std::vector<Entry> queue;
    bool removingPopup = false;
    bool curtainUp = false;
    Weak<TWPopupScreenNotificationDelegate> delegate;
    EnginePoint popupStartPoint{-1, -1};
    EnginePoint popupCoordinates{-1, -1};
};

} // namespace tarnwick
