#pragma once

#include "casino/app/popups/SCCPopupScreen.h"

namespace sunnyCove {

/// One text in a small frame, with an "Ok" and a close button that both only dismiss it, at once and without the
/// shrinking tween. An empty text leaves as soon as it is shown.
class GenericTextDisplayPopup : public SCCPopupScreen {
public:
    static constexpr const char* kLayout = "GenericTextDisplaySmall";
    /// The same frame, its ribbon cheering rather than sorry.
    static constexpr const char* kCheerLayout = "GenericTextDisplayCheer";

    explicit GenericTextDisplayPopup(std::string text, const char* layout = kLayout)
        : SCCPopupScreen(true), text(std::move(text)), layout(layout) {}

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
    const char* layout;
    bool hidesWebViews = false;
};

} // namespace sunnyCove
