/*
 * Keeps the queue of popups and moves each entry from waiting through loading to shown. `AddPopup`
 * either shows a popup at once through the screen stack or leaves it waiting. When a popup unloads
 * it calls `RemovePopup`, which posts a notification if nothing is left on screen, and the handler
 * then shows the front of the queue. The removal flag and the reveal's curtain can both hold
 * popups back in between.
 */
#include "ui/popups/TWPopupManager.h"

#include "display/screens/VLSGameScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "foundation/VLSNotificationCenter.h"
#include "ui/popups/TWPopupScreen.h"

#include <algorithm>
#include <utility>

namespace tarnwick {

namespace {

constexpr const char* kShowNextPopup = "TWPopupManager::ShowNextPopupAfterAnUpdateCycle";

// The holder is allocated and never deleted, so no destructor runs for it at program exit. `Purge`
// empties it and leaves it usable.
Ref<TWPopupManager>& PopupManagerInstance() {
    static auto* instance = new Ref<TWPopupManager>;
    return *instance;
}

} // namespace

TWPopupManager* TWPopupManager::GetInstance() {
    Ref<TWPopupManager>& instance = PopupManagerInstance();
    if (!instance) instance = Ref<TWPopupManager>::Adopt(new TWPopupManager);
    return instance;
}

void TWPopupManager::Purge() { PopupManagerInstance() = nullptr; }

TWPopupManager::TWPopupManager() {
    velisto::Observe(kShowNextPopup, this, &TWPopupManager::ShowNextPopupAfterAnUpdateCycle);
}

void TWPopupManager::SetNotificationDelegate(TWPopupScreenNotificationDelegate* newDelegate) {
    if (!delegate) delegate = newDelegate;
}

std::vector<TWPopupManager::Entry>::iterator TWPopupManager::Find(const TWPopupScreen* popup) {
    return std::find_if(queue.begin(), queue.end(), [popup](const Entry& entry) { return entry.popup == popup; });
}

std::vector<TWPopupScreen*> TWPopupManager::GetPopups() const {
    std::vector<TWPopupScreen*> popups;
    for (const Entry& entry : queue) popups.push_back(entry.popup.Get());
    return popups;
}

int TWPopupManager::getVisiblePopUpCount() const {
    return static_cast<int>(
        std::count_if(queue.begin(), queue.end(), [](const Entry& entry) { return entry.stage == Stage::Shown; }));
}

bool TWPopupManager::HasPopupStayingOpen() const {
    return std::any_of(queue.begin(), queue.end(),
                       [](const Entry& entry) { return entry.stage == Stage::Waiting || !entry.popup->IsClosing(); });
}

void TWPopupManager::AddPopup(TWPopupScreen* popup, bool overlay) {
    if (!popup || Find(popup) != queue.end()) return;
    // Checked before the insertion, while an empty queue still means that the layer was idle.
    if (PollIdleStatus()) popupStartPoint = popupCoordinates;
    if (overlay) popup->setOverlayPopUp(true);

    const bool isOverlay = popup->getOverlayPopUp();
    // During a removal an overlay goes to the front, because the front is what is shown next.
    queue.insert(removingPopup && isOverlay ? queue.begin() : queue.end(), {popup});
    // With one popup shown, an ordinary second one makes the size 2 and waits, while an overlay is
    // shown over it.
    if (!removingPopup && (isOverlay || queue.size() == 1) && !HeldForReveal(*popup)) Show(popup);
}

bool TWPopupManager::HeldForReveal(const TWPopupScreen& popup) const {
    return curtainUp && popup.outlastsReveal && !popup.getOverlayPopUp();
}

void TWPopupManager::SetCurtainUp(bool up) {
    // Goes on just when the curtain was up and now comes down; the other three combinations change
    // nothing on screen.
    if (!std::exchange(curtainUp, up) || up) return;
    if (getVisiblePopUpCount() == 0 && !queue.empty()) velisto::Post(kShowNextPopup);
}

// The stack alone decides whether it takes the popup, and says so when it is full.
void TWPopupManager::Show(Ref<TWPopupScreen> popup) {
    velisto::VLSScreenManager* screens = velisto::VLSScreenManager::GetInstance();
    // The popup must be in the queue already. While loading it is neither counted as visible nor
    // shown a second time, and the first popup gets stack index 0.
    Find(popup)->stage = Stage::Loading;
    popup->setStackIndex(getVisiblePopUpCount());
    screens->AddScreen(popup);
    // Loading a popup may change the queue.
    const auto entry = Find(popup);
    // The popup was removed while it loaded, so no entry is left to mark.
    if (entry == queue.end()) return;
    const std::vector<Ref<velisto::VLSGameScreen>>& stack = screens->GetScreens();
    if (std::find(stack.begin(), stack.end(), popup.Get()) != stack.end()) {
        entry->stage = Stage::Shown;
    } else {
        // A refused popup could never unload, and would hold up every popup behind it.
        RemovePopup(popup);
    }
}

void TWPopupManager::RemovePopup(TWPopupScreen* popup) {
    const auto entry = Find(popup);
    if (entry == queue.end()) return;
    // Keeps the popup alive past the erase, which may drop the queue's last reference to it.
    const Ref<TWPopupScreen> leaving = entry->popup;
    queue.erase(entry);
    removingPopup = false;
    // If an overlay leaves while the popup beneath is still shown, the count is 1 and the waiting
    // ones go on waiting.
    if (getVisiblePopUpCount() == 0 && !queue.empty()) velisto::Post(kShowNextPopup);
}

void TWPopupManager::ShowNextPopupAfterAnUpdateCycle() {
    // Checked again because the queue may have changed since the post.
    if (!queue.empty() && queue.front().stage == Stage::Waiting && !HeldForReveal(*queue.front().popup))
        Show(queue.front().popup);
}

void TWPopupManager::RemoveAllPopupsFromQueue(bool keepOutlastingReveal) {
    removingPopup = false;
    // The queue is emptied first, so a popup that unloads during the loop is not found by
    // `RemovePopup` and cannot disturb the iteration. Kept entries go back in their old order.
    for (const Entry& entry : std::exchange(queue, {})) {
        if (keepOutlastingReveal && entry.popup->outlastsReveal)
            queue.push_back(entry);
        else if (entry.stage != Stage::Waiting)
            entry.popup->ExitScreen();
    }
}

void TWPopupManager::TWPopupOpened() {
    if (delegate) delegate->NotifyTWPopupOpened();
}

void TWPopupManager::TWPopupClosed() {
    // A popup closing with a tween is still in the queue and counts as 1; one that has already
    // left makes it 0. A waiting popup makes it 2, and the delegate hears nothing.
    if (delegate && queue.size() <= 1) delegate->NotifyTWPopupClosed();
}

void TWPopupManager::PauseAllOtherPopups() {
    // Runs over a copy, since a popup's reaction may change the queue.
    for (const Entry& entry : std::vector(queue)) entry.popup->Pause();
}

void TWPopupManager::ResumeAllOtherPopups() {
    for (const Entry& entry : std::vector(queue)) entry.popup->Resume();
}

} // namespace tarnwick
