#pragma once

#include "ui/popups/TWInteractiveScreen.h"
#include "ui/widgets/TWWidgetController.h"
#include "ui/widgets/TWWidgetView.h"

namespace whitelabel {

/// What every lobby screen is: one widget view under the casino HUD, and that view's controller. A touch that the HUD
/// takes goes no further.
class LobbyScreen : public tarnwick::TWInteractiveScreen, public velisto::TWWidgetController {
public:
    /// The view must have its model.
    LobbyScreen(velisto::Owned<velisto::TWWidgetView> view, std::string controllerName);

    void UnloadContent() override;
    void Update(std::int64_t milliseconds) override;
    void Draw() override;

    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;

protected:
    /// Has the view drawn and touched.
    void AddView();
    /// The player's level and progress on the HUD.
    static void ShowLevelOnHud();

private:
    /// Until `AddView` moves it into the draw list.
    velisto::Owned<velisto::TWWidgetView> waitingView;
    bool hudHasTouch = false;
};

} // namespace whitelabel
