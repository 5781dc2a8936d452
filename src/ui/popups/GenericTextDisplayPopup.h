#pragma once

#include "casino/app/popups/SCCPopupScreen.h"

namespace sunnyCove {

/// One text in a small frame, with an "Ok" and a close button that both only dismiss it, at once and without the
/// shrinking tween. An empty text leaves as soon as it is shown.
class GenericTextDisplayPopup : public SCCPopupScreen {
public:
    static constexpr const char* kLayout = "GenericTextDisplaySmall";

    explicit GenericTextDisplayPopup(std::string text) : SCCPopupScreen(true), text(std::move(text)) {}

    void LoadContent() override;
    void UnloadContent() override;
    void HandleBackButton() override { CloseButtonPressed(); }

    void CloseButtonPressed();
    void OkButtonPressed() { CloseButtonPressed(); }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void ArrangeLayoutObjects();

    std::string text;
    bool hidesWebViews = false;
};

} // namespace sunnyCove
