#pragma once

#include "engine/base/Callback.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/TWGenericPopupContainer.h"

#include <map>

namespace tarnwick {

struct TWGenericPopupButtonData {
    Callback callback;
    Ref<EngineObject> callbackValue = nullptr;
    /// The callback receives the button instead of `callbackValue`.
    bool passButtonAsValue = false;
};

/// For a button whose caption is set by code.
struct TWGenericPopupGenericButtonData {
    Callback callback;
    std::string labelText;
};

/// Everything that a `TWGenericPopup` shows. Fill one and move it into the popup.
struct TWGenericPopupConfiguration : PopupFrame {
    PopupSize popupSize = PopupSize::Medium;
    /// Without it the frame's cover takes the button's place.
    bool showCloseButton = true;
    bool showBlackBG = true;
    bool showSizeDecorations = false;
    bool showPatch = false;
    /// Posting this closes the popup without its close action.
    std::string closeNotificationName;

    /// Loaded over the frame, by the frame's rules.
    std::string additionalLayoutName;
    std::string contentLayoutName;
    std::string fontConfigFile;

    // By the names of the content's entries. The button "CloseBtn" also takes over the frame's close button.
    std::map<std::string, TWGenericPopupButtonData> buttonsData;
    std::map<std::string, TWGenericPopupGenericButtonData> genericButtonsData;
    std::map<std::string, std::string> labelsText;

    // Either may be left null for the plain one. The popup joins the two.
    velisto::Owned<TWGenericPopupContainerView> customContentView;
    std::unique_ptr<TWGenericPopupContainerModel> customContentModel;
};

} // namespace tarnwick
