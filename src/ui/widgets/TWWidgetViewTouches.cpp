/*
 * Takes touches given in the parent's coordinates, shifts them into the view's own and passes them
 * to its touchables, newest at the front. RouteTouch offers each event first to the modal handler,
 * which holds the full-screen blocker and the valid touch area. The area's action raises a flag,
 * and with a modal handler present the ordinary touch list gets the event only if that flag is up.
 * Both handlers are made when first needed, so either may be null.
 */
#include "ui/widgets/ScreenArea.h"
#include "ui/widgets/TWInteractiveRectangle.h"
#include "ui/widgets/TWWidgetView.h"

namespace velisto {

namespace {

class NewestFirstHandler : public VLSInteractionHandler {
public:
    void AddToInteractiveList(VLSTouchable* touchable) override { AddToFrontOfInteractiveList(touchable); }
};

} // namespace

void TWWidgetView::EnableTouch() {
    touchEnabled = true;
    if (interactionHandler) interactionHandler->EnableAllInteractions();
}

void TWWidgetView::DisableTouch() {
    // The flag also covers touchables added later, since RouteTouch tests it before it asks any
    // handler.
    touchEnabled = false;
    if (interactionHandler) interactionHandler->DisableAllInteractions();
}

void TWWidgetView::AddToInteractiveList(VLSTouchable* touchable) {
    if (!interactionHandler) interactionHandler = std::make_unique<NewestFirstHandler>();
    if (touchable) interactionHandler->AddToInteractiveList(touchable);
}

void TWWidgetView::RemoveFromInteractiveList(VLSTouchable* touchable) {
    if (interactionHandler && touchable) interactionHandler->RemoveInteractiveList(touchable);
}

void TWWidgetView::RemoveAllInteractives() {
    if (interactionHandler) interactionHandler->RemoveAllInteractives();
}

Ref<TWInteractiveRectangle> TWWidgetView::AddModalArea(Callback action, bool onTouchUpOnly) {
    const auto area = MakeRef<TWInteractiveRectangle>(std::move(action), onTouchUpOnly);
    area->setButtonSound("");
    if (!modalInteractionHandler) modalInteractionHandler = std::make_unique<NewestFirstHandler>();
    modalInteractionHandler->AddToInteractiveList(area);
    return area;
}

void TWWidgetView::CreateFullScreenBlocker() {
    fullScreenBlocker = AddModalArea(Callback(this, &TWWidgetView::TouchedOnInvalidTouchArea), true);
    // ToWorld of the zero point is the view's place on the screen, so its negative is the screen's
    // corner in view coordinates: a view at (100, 40) gets a blocker that starts at (-100, -40).
    fullScreenBlocker->SetBounds({ToWorld(EnginePoint{}) * -1, DesignArea().size});
}

void TWWidgetView::SetValidTouchArea(const EngineRect& area, Callback onTouchUp) {
    if (!validTouchArea) {
        validTouchArea = AddModalArea(Callback(this, &TWWidgetView::TouchedOnValidTouchArea), false);
        validTouchArea->SetTouchCallback(std::move(onTouchUp));
    }
    validTouchArea->SetBounds(area);
}

void TWWidgetView::SetValidTouchArea(float x, float y, float w, float h, Callback onTouchUp) {
    SetValidTouchArea({{x, y}, {w, h}}, std::move(onTouchUp));
}

bool TWWidgetView::HandleTouchAtX(int x, int y) {
    return interactionHandler && RouteTouch(&VLSInteractionHandler::HandleTouchAtX, x, y);
}

bool TWWidgetView::HandleTouchMoveAtX(int x, int y) {
    return RouteTouch(&VLSInteractionHandler::HandleTouchMoveAtX, x, y);
}

bool TWWidgetView::HandleTouchEndAtX(int x, int y) {
    return RouteTouch(&VLSInteractionHandler::HandleTouchEndAtX, x, y);
}

bool TWWidgetView::RouteTouch(bool (VLSInteractionHandler::*handle)(int, int), int x, int y) {
    if (!touchEnabled) return false;
    x -= originX;
    y -= originY;

    bool blocked = false;
    // Starts afresh for each event: with a modal handler the flag stays down until the area's
    // action raises it during the call below.
    touchedOnValidTouchArea = !modalInteractionHandler;
    if (modalInteractionHandler) {
        // An action run by the modal handler may destroy this view, so no member may be read after
        // that call until this has been tested.
        const Weak<TWWidgetView> self = this;
        blocked = (*modalInteractionHandler.*handle)(x, y);
        if (!self) return true;
    }
    if (!interactionHandler) return false;
    return touchedOnValidTouchArea ? (*interactionHandler.*handle)(x, y) : blocked;
}

void TWWidgetView::CancelTouch() {
    if (!interactionHandler) return;
    for (VLSTouchable* touchable : interactionHandler->GetInteractionList()) {
        if (auto* child = dynamic_cast<TWWidgetView*>(touchable)) {
            // Child widgets are found through the touch list, so a child that is only drawn is not
            // reached.
            child->CancelTouch();
        } else if (auto* button = dynamic_cast<tarnwick::TWButton*>(touchable); button && button->IsHeld()) {
            button->EnableButton();
        }
    }
}

} // namespace velisto
