/*
 * Builds the notice for a failed payment or an interrupted subscription, picked by the message
 * kind that Create puts in the model. CreateEntry reads that kind to choose the text and the
 * buttons, and the opening and closing hooks read it to choose the analytics call. The button
 * handlers report first, then act through the popup that hosts the widget or through the game and
 * the sales manager.
 */
#include "store/subscriptions/SubscriptionSaleFailureWidget.h"

#include "casino/CasinoAccess.h"
#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "store/sales/TWSalesManager.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/popups/TWPopupTextsManager.h"

using velisto::LayoutEntry;
using velisto::VLSDrawable;

namespace tarnwick {
namespace {

constexpr char kFailScreen[] = "subscription_fail";
constexpr char kInterruptScreen[] = "subscription_interrupt";

std::string OpenedFrom() { return "open_from_" + whitelabel::GameDelegate().getActiveLobbyNameForAnalytics(); }

} // namespace

velisto::Owned<velisto::TWWidgetView> SubscriptionSaleFailureWidget::Create(const EngineDictionary* parameters) {
    auto model = std::make_unique<SubscriptionSaleFailureModel>();
    // The default kind "0" stays unless the key is present. It has to be set before initWithModel,
    // which takes the model over and leaves this pointer empty.
    if (tree::Has(parameters, "showInterupt")) model->messageKind = tree::Text(parameters, "showInterupt");
    model->AddLayout("SubscriptionSaleFailureWidget_layout_widget");
    auto view = velisto::MakeOwned<SubscriptionSaleFailureWidget>();
    view->LoadFontConfig("SubscriptionSaleFontConfig.json");
    view->initWithModel(std::move(model));
    return view;
}

const std::string& SubscriptionSaleFailureWidget::Kind() const {
    // Kind returns a reference, so the fallback for a missing model must outlive the call; a local
    // string would dangle.
    static const std::string failure = "0";
    const auto* model = GetModel<SubscriptionSaleFailureModel>();
    return model ? model->messageKind : failure;
}

VLSDrawable* SubscriptionSaleFailureWidget::CreateEntry(const LayoutEntry& entry) {
    const bool interrupted = Kind() == "1";
    if (entry.Is("Label", "MessageLabel")) {
        return AddLabel(entry,
                        PopupText(interrupted ? "SubscriptionSaleInteruptedText" : "SubscriptionSaleFailureText"));
    }
    // Each button is built only for its own kind. With "1" a PurchaseButton in the shared layout
    // falls through to nullptr, and with "0" the okay and support buttons do.
    if (interrupted && entry.Is("Button", "OkButton")) {
        return AddButton(entry, {this, &SubscriptionSaleFailureWidget::OnOkayButtonClicked});
    }
    if (interrupted && entry.Is("Button", "ContactSupportButton")) {
        return AddButton(entry, {this, &SubscriptionSaleFailureWidget::OnContactSupportButtonClicked});
    }
    if (!interrupted && entry.Is("Button", "PurchaseButton")) {
        return AddButton(entry, {this, &SubscriptionSaleFailureWidget::OnPurchaseButtonClicked});
    }
    return nullptr;
}

void SubscriptionSaleFailureWidget::OnInitcompleted() {
    if (Kind() == "0") {
        // Only the failed payment notice clears this flag, at the moment it opens; an interruption
        // leaves it alone.
        whitelabel::PlayerService().SubscriptionSaleUnsetMessageFlag();
        TrackAction(kFailScreen, "open");
    } else {
        TrackInterruption("trigger");
    }
}

void SubscriptionSaleFailureWidget::ClosingParent() {
    Kind() == "0" ? TrackAction(kFailScreen, "close") : TrackInterruption("close");
}

void SubscriptionSaleFailureWidget::OnOkayButtonClicked() {
    engine::Log("On Okay button clicked");
    TrackInterruption("close");
    // The parent is known only as a general widget host, so the cast yields null for a host that
    // is no popup, and the click is then just reported.
    if (auto* popup = dynamic_cast<TWPopupScreen*>(parent.Get())) popup->ClosePopUp();
}

void SubscriptionSaleFailureWidget::OnContactSupportButtonClicked() {
    engine::Log("On Contact support button clicked");
    TWGame::GetInstance()->HandleEvent("CONTACT_SUPPORT");
    TrackAction(kInterruptScreen, "click");
}

void SubscriptionSaleFailureWidget::OnPurchaseButtonClicked() {
    engine::Log("On Purchase button clicked");
    TrackAction(kFailScreen, "click");
    TWSalesManager& sales = *TWSalesManager::GetInstance();
    sales.setSubscriptionSaleAnalyticsName("");
    sales.ShowSaleWithTag("subscription", kFailScreen, 2, false);
    // The sale is requested before this popup closes. Closing stays the last step, so nothing here
    // touches the widget afterwards.
    if (auto* popup = dynamic_cast<TWPopupScreen*>(parent.Get())) popup->ClosePopUp();
}

void SubscriptionSaleFailureWidget::TrackAction(const std::string& screen, const std::string& action) const {
    TWCasinoManager& casino = whitelabel::Casino();
    TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        screen, action, OpenedFrom(), "", std::to_string(casino.GetPrimaryCurrency()), std::to_string(casino.GetXP()),
        std::to_string(casino.GetSecondaryCurrency()), TrackingTarget::All, "");
}

// Unlike TrackAction, this reports in-house only and sends the pack name in place of the secondary
// currency. Both read the balances at the moment of the event.
void SubscriptionSaleFailureWidget::TrackInterruption(const std::string& action) const {
    TWCasinoManager& casino = whitelabel::Casino();
    TarnwickAnalyticsManager::GetInstance()->TrackGUI(kInterruptScreen, action, OpenedFrom(),
                                                      std::to_string(casino.GetPrimaryCurrency()),
                                                      std::to_string(casino.GetXP()), "", TrackingTarget::InHouse,
                                                      whitelabel::PlayerService().GetSubscriptionSalePackName(), "");
}

} // namespace tarnwick
