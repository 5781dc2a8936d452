/*
 * Fills a popup with free-coins tiles from one config sheet and refreshes them while it is open.
 * LoadContent stores the rows and loads the layout, whose holder entries go through CreateEntry to
 * AddHolder. The tile controllers are held weakly, so Update and UnloadContent skip a slot whose
 * controller is absent.
 */
#include "features/gifting/GetFreeCoinsPopup.h"

#include "casino/CasinoAccess.h"
#include "features/gifting/GetFreeCoinsWidgetController.h"
#include "foundation/TreeReaders.h"
#include "ui/widgets/TWWidgetsManager.h"

using velisto::GetFreeCoinsWidgetController;

namespace tarnwick {

void GetFreeCoinsPopup::LoadContent() {
    whitelabel::Casino().SetVisibleHTMLViews(false);
    TWPopupScreen::LoadContent();
    // The rows must be in place before LoadLayout, since AddHolder hands them to the tile factory,
    // which returns null without them.
    setDataArray(
        tree::Array(whitelabel::GameData().getSheetData(GetFreeCoinsWidgetController::FREE_COINS_CONFIG_SHEET)));
    LoadLayout("GetFreeCoinsPopup", 1);
}

void GetFreeCoinsPopup::UnloadContent() {
    whitelabel::Casino().SetVisibleHTMLViews(true);
    setDataArray(nullptr);
    TWPopupScreen::UnloadContent();
    for (auto* slot : {&socialConnectController, &emailConnectController, &watchAdController}) {
        if (GetFreeCoinsWidgetController* controller = slot->Get()) {
            velisto::TWWidgetsManager::GetInstance()->RemoveController(controller);
        }
    }
}

void GetFreeCoinsPopup::Update(std::int64_t time) {
    TWPopupScreen::Update(time);
    for (auto* slot : {&socialConnectController, &emailConnectController, &watchAdController}) {
        if (GetFreeCoinsWidgetController* controller = slot->Get(); controller && controller->GetView()) {
            controller->GetView()->UpdateWidgets();
        }
    }
}

velisto::VLSDrawable* GetFreeCoinsPopup::AddHolder(const velisto::LayoutEntry& entry, int kind,
                                                   Weak<GetFreeCoinsWidgetController>& slot) {
    // A quarter of the entry's size comes off each coordinate and the result is cut to an int: x
    // 400 with w 200 gives 350. The popup's name serves as the placement tag.
    GetFreeCoinsWidgetController* controller = GetFreeCoinsWidgetController::CreateAndAddFreeCoinsWidget(
        this, static_cast<int>(entry.x - entry.w / 4), static_cast<int>(entry.y - entry.h / 4),
        GetFreeCoinsWidgetController::FREE_COINS_WIDGET_FONT_CONFIG_FILE, dataArray.Get(), name,
        static_cast<velisto::FreeCoinsWidgetType>(kind));
    slot = controller;
    if (controller) AddToInteractiveList(controller->GetView());
    // The factory has already added the view to this popup, so no drawable is left to hand back.
    return nullptr;
}

velisto::VLSDrawable* GetFreeCoinsPopup::CreateEntry(const velisto::LayoutEntry& entry) {
    using Kind = velisto::FreeCoinsWidgetType;
    if (entry.Is("Button", "CloseBtn")) return AddButton(entry, {this, &GetFreeCoinsPopup::CloseBtnTap});
    if (entry.Is("Holder", "FBConnectHolder"))
        return AddHolder(entry, int(Kind::FBConnectWidget), socialConnectController);
    if (entry.Is("Holder", "EmailConnectHolder")) {
        return AddHolder(entry, int(Kind::EmailConnectWidget), emailConnectController);
    }
    if (entry.Is("Holder", "WatchAdHolder")) return AddHolder(entry, int(Kind::WatchAdWidget), watchAdController);
    return nullptr;
}

} // namespace tarnwick
