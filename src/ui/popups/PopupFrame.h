#pragma once

#include "display/sprites/VLSBasicObject.h"

#include <string>

namespace tarnwick {

enum class PopupSize { Small = 0, Medium = 1, Big = 2, ExtraBig = 3 };

/// The layout that frames generic and custom popups. For each size it has a background named after the size, and
/// "CloseBtn", "Cover", "Patch" and "WidgetHolder" followed by that name.
struct PopupFrame {
    static constexpr const char* kLayout = "TWGenericPopup";

    static constexpr const char* SmallPopup = "SmallBg";
    static constexpr const char* MediumPopup = "MediumBg";
    static constexpr const char* BigPopup = "BigBg";
    static constexpr const char* ExtraBigPopup = "ExtraBigBg";

    /// Empty for a size that is out of range.
    static std::string SizeName(PopupSize size) {
        switch (size) {
        case PopupSize::Small: return SmallPopup;
        case PopupSize::Medium: return MediumPopup;
        case PopupSize::Big: return BigPopup;
        case PopupSize::ExtraBig: return ExtraBigPopup;
        }
        return {};
    }
};

/// Widens a button's touch area on each side: by `across` left and right, by `upAndDown` above and below.
inline void WidenTouchArea(velisto::VLSBasicObject* button, float across, float upAndDown) {
    button->SetTouchExtraOffsetX(across);
    button->SetTouchExtraOffsetY(upAndDown);
}

/// Widens a small button's touch area by its own size: its width across, its height up and down.
inline void MakeEasyToHit(velisto::VLSBasicObject* button) {
    WidenTouchArea(button, button->GetWidth(), button->GetHeight());
}

/// Widens a small button's touch area by its own width both across and up and down.
inline void MakeEasyToHitByItsWidth(velisto::VLSBasicObject* button) {
    WidenTouchArea(button, button->GetWidth(), button->GetWidth());
}

} // namespace tarnwick
