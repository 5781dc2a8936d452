#pragma once

#include "ui/popups/TWPopupScreen.h"
#include "ui/widgets/ActionSheetShareDelegate.h"
#include "ui/widgets/TWWidgetView.h"

namespace velisto {
class ActionSheetShareWidget;
}

namespace tarnwick {

/// Shares an event without asking. It darkens the screen until the share has ended or failed; the back key cannot
/// close it.
class ActionSheetAutoShareScreen : public TWPopupScreen, public velisto::ActionSheetShareDelegate {
public:
    ActionSheetAutoShareScreen(const std::string& shareConfigKey, const std::string& screenName,
                               const std::string& actionLabel, float alpha);

    void LoadContent() override;
    void UnloadContent() override;
    void Draw() override;
    void HandleBackButton() override {}

    void ShareStatusChanged(bool status) override;
    void ShareCancelled() override;
    void ShareSuccessful() override;

private:
    void AutoShareStarted();
    void SharePostingCompleted() { ClosePopUp(); }
    void LinkGenerationFailed();
    /// Takes up what the widget heard before this popup listened.
    void CatchUp();

    /// Until the content loads.
    velisto::Owned<velisto::TWWidgetView> shareWidget;
    Weak<velisto::ActionSheetShareWidget> widget;
    float backgroundAlpha;
};

} // namespace tarnwick
