#pragma once

#include "engine/text/TextAlignment.h"
#include "ui/popups/TWPopupScreen.h"

namespace velisto {
class BitmapFontLabel;
}

namespace sunnyCove {

/// Base of the app's own popups. While one is loaded the web game's view is hidden, and the shared popup art is there
/// for the layout entries whose type starts with "CP":
///
///     CPButton      a button from the shared frames of its name
///     CPSCCButton   the shared medium button under the caption "Lbl" + its name
///     CPCoinStack   the shared stack of coins
///     CPLabel       a bitmap-font label
///     CP...         the shared frame of its name
class SCCPopupScreen : public tarnwick::TWPopupScreen {
public:
    static constexpr const char* kSharedSheet = "TWGenericPopup_00";
    static constexpr const char* kTitleFont = "SourceSansBlackPink_100";
    static constexpr const char* kBodyFont = "SourceSansRegPurple_100";

    explicit SCCPopupScreen(bool applyTween = true) : TWPopupScreen(applyTween) {}

    void LoadContent() override;
    void UnloadContent() override;

protected:
    /// Makes the "CP" entries only. Their buttons wait for `BindButton`, and their labels for `WriteLabel`.
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;
    /// `CreateEntry` for a popup that also takes the plain types "Button" and "Label" in that way.
    velisto::VLSDrawable* CreatePlainEntry(const velisto::LayoutEntry& entry);

    // Each gives null, and does nothing, when the layout has no such object.

    /// Gives a button its callback and puts it on the touch list.
    tarnwick::TWButton* BindButton(const std::string& name, Callback onTap);
    /// The same for a small button, whose touch area grows by its own size on every side.
    tarnwick::TWButton* BindSmallButton(const std::string& name, Callback onTap);
    /// The text wraps at the entry's width *before* it is scaled.
    velisto::BitmapFontLabel* WriteLabel(const std::string& name, const std::string& text, const std::string& font,
                                         float scale, int alignment = engine::kAlignCenter);

private:
    template <class T>
    T* AddFromSharedSheet(const velisto::LayoutEntry& entry, const std::string& frame, bool isAnimation);
};

} // namespace sunnyCove
