/*
 * Builds and runs the popup that asks why a purchase was cancelled. CreatePopup fills a generic
 * popup's configuration with the reasons' texts, then gives it the model and the view; once the
 * view is initialised, it hides unused places and binds the others' buttons. Texts, visibility and
 * taps all go through the model's EnabledReason with the same place number, counted from 1, so
 * they agree on what is offered. A tap reports the reason, posts the close notification and loads
 * the thank-you popup.
 */
#include "store/screens/PurchaseCancelledFeedbackWidgetView.h"

#include "casino/CasinoAccess.h"
#include "data/config/PurchaseCancelledFeedbackVO.h"
#include "data/config/TWCoinPackageVO.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "services/analytics/PlayerReports.h"
#include "ui/popups/TWGenericPopup.h"
#include "ui/popups/TWPopupTextsManager.h"

namespace tarnwick {
namespace {

std::string Place(int index) { return std::to_string(index); }

} // namespace

// The map is keyed by the "priority" column as text, which is why places are turned into strings
// before a lookup.
PurchaseCancelledFeedbackWidgetModel::PurchaseCancelledFeedbackWidgetModel(const TWGenericPopupConfiguration&,
                                                                           EngineDictionary* params)
    : popupData(whitelabel::GameData().GetVOMap<PurchaseCancelledFeedbackVO>(kSheet, "priority")), params(params) {}

PurchaseCancelledFeedbackWidgetModel::~PurchaseCancelledFeedbackWidgetModel() = default;

const PurchaseCancelledFeedbackVO* PurchaseCancelledFeedbackWidgetModel::EnabledReason(int index) const {
    // Place 3 looks up "3". A missing key, an empty entry and a disabled one all give null, so
    // callers need a single check.
    const auto found = popupData.find(Place(index));
    return found != popupData.end() && found->second && found->second->enabled ? found->second.Get() : nullptr;
}

Ref<TWPopupScreen> PurchaseCancelledFeedbackWidgetView::CreatePopup(EngineDictionary* params) {
    TWGenericPopupConfiguration configuration;
    configuration.contentLayoutName = "PurchaseCancelledFeedBack_layout_widget";
    configuration.fontConfigFile = "PurchaseCancelledFontConfig.json";
    configuration.closeNotificationName = kCloseNotification;
    auto model = std::make_unique<PurchaseCancelledFeedbackWidgetModel>(configuration, params);
    // The texts are read while this function still owns the model; further down it is moved into
    // the configuration and the local pointer is empty.
    for (int index = 1; index <= PurchaseCancelledFeedbackWidgetModel::kMostReasons; ++index) {
        if (const PurchaseCancelledFeedbackVO* reason = model->EnabledReason(index))
            configuration.labelsText["SubTitle" + Place(index)] = reason->option;
    }
    configuration.labelsText["Title"] = PopupText("purchaseCancelledFeedbackPopupTitle");
    configuration.customContentModel = std::move(model);
    configuration.customContentView =
        velisto::MakeOwned<PurchaseCancelledFeedbackWidgetView>("PurchaseCancelledFeedbackWidgetView");
    return MakeRef<TWGenericPopup>(std::move(configuration));
}

void PurchaseCancelledFeedbackWidgetView::OnInitcompleted() {
    // The base class goes first, since the code below looks up layout objects by name.
    TWGenericPopupContainerView::OnInitcompleted();
    const auto* model = GetModel<PurchaseCancelledFeedbackWidgetModel>();
    for (int index = 1; index <= PurchaseCancelledFeedbackWidgetModel::kMostReasons; ++index) {
        // Without a model no place counts as offered, and all six are hidden.
        const bool offered = model && model->EnabledReason(index);
        // A place that the game data leaves empty or switched off shows nothing.
        for (const std::string& name : {"SubTitle" + Place(index), "Reason" + Place(index)})
            SetObjectVisible(name, offered);
        auto* button = GetLayoutObjectByName<TWButton>("Reason" + Place(index));
        if (!button || !offered) continue;
        button->SetCallback({this, &PurchaseCancelledFeedbackWidgetView::ReasonChosen});
        // Carries the place itself, from 1, which ReasonChosen hands back to EnabledReason
        // unchanged.
        button->setCallbackValue(velisto::VLSString::createWithInt(index));
        AddToInteractiveList(button);
    }
}

void PurchaseCancelledFeedbackWidgetView::ReasonChosen(EngineObject* index) {
    const auto* model = GetModel<PurchaseCancelledFeedbackWidgetModel>();
    // Looked up afresh from the place number, so a reason no longer enabled by the time of the tap
    // does nothing.
    const PurchaseCancelledFeedbackVO* reason = model ? model->EnabledReason(tree::Int(index)) : nullptr;
    if (!reason) return;
    // The model is known to exist here, as a reason was found in it. Without a pack in the
    // parameters the report goes out with an empty id.
    const auto* pack = tree::Object<TWCoinPackageVO>(model->GetParams(), "currentInAppVO");
    ReportPlayerAction("having_trouble", "reason", reason->option, pack ? pack->id : "");
    velisto::Post(kCloseNotification);
    TWGame::GetInstance()->LoadPopup("PurchaseCancelledFeedbackThanks", true, true);
}

} // namespace tarnwick
