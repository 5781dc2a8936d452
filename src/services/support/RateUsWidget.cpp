/*
 * Runs the rating flow: a question first, then the store page after a yes or the feedback form
 * after a no. OnInitcompleted builds the views but puts only the question on screen; the child
 * views answer through the Notify methods, which move the flow on, report the answer and, through
 * CompleteFlow, tell the owner that it is over. The placement read in the constructor goes into
 * the trigger reports and into ReportAnswer.
 */
#include "services/support/RateUsWidget.h"

#include "core/TWGame.h"
#include "foundation/VLSString.h"
#include "services/ads/TWPlacementManager.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/support/AppRating.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace velisto {

using namespace tarnwick;

namespace {

// Shared by a popup's trigger report and its answer reports, so that both carry the same name.
constexpr const char* kChoicePopup = "having_fun_popup";
constexpr const char* kFeedbackPopup = "give_us_feedback_popup";

/// The reports have always listed these without quotes.
std::string BareList(const std::vector<std::string>& items) { return '[' + VLSString::Join(items, ",") + ']'; }

} // namespace

RateUsWidgetView::RateUsWidgetView(std::string widgetId, RateUsLayouts layouts)
    : TWWidgetView(std::move(widgetId)), layouts(std::move(layouts)),
      triggeredFrom(TWPlacementManager::GetInstance()->getTriggeredPlacementName()) {}

// The delegate goes to the controller and not to the view, which is why CompleteFlow has to look
// the controller up. The view is made first because the controller is registered against it.
Owned<RateUsWidgetView> RateUsWidgetView::Create(const std::string& storeUrl, RateUsWidgetViewDelegate* delegate) {
    auto view = MakeWidget<RateUsWidgetView>(std::make_unique<RateUsWidgetModel>(storeUrl), "RateUsWidget");
    TWWidgetsManager::Register<RateUsWidgetController>(view.get(), "RateUsController", true, delegate);
    return view;
}

void RateUsWidgetView::OnInitcompleted() {
    choiceView = AddTouchableWidget(MakeWidget<RatingChoiceView>(MakeModel<RatingChoiceModel>(layouts.choice),
                                                                 RatingChoiceView::kHavingFunId, this));
    ReportGUI(kChoicePopup, "trigger", triggeredFrom);
    waitingPrompt = MakeWidget<RateUsPromptview>(MakeModel<RateUsPromptModel>(layouts.prompt), "RateUsPromptview", this,
                                                 layouts.commonBackground);
    waitingFeedback = MakeWidget<RatingFeedbackView>(MakeModel<RatingFeedbackModel>(layouts.feedback),
                                                     "RatingFeedbackView", this, layouts.commonBackground);
    // Taken while waitingFeedback still owns the form. NotifyRatingChoice gives that ownership
    // away, and NotifyRatingFeedback needs this pointer to remove the form.
    feedbackView = waitingFeedback.get();
}

void RateUsWidgetView::NotifyRatingChoice(bool yes) {
    // The member is cleared before RemoveWidget runs, so nothing reached from the removal finds
    // the question still set.
    RemoveWidget(std::exchange(choiceView, nullptr));
    if (yes) {
        CompleteFlow();
        GoToStore();
        ReportAnswer(kChoicePopup, "happy");
    } else {
        ReportAnswer(kChoicePopup, "sad");
        // The flow stays open after a no: it is completed when the form is submitted or closed.
        AddTouchableWidget(std::move(waitingFeedback));
        ReportGUI(kFeedbackPopup, "trigger", triggeredFrom);
    }
}

void RateUsWidgetView::NotifyRatingPrompt(bool rateNow) {
    CompleteFlow();
    ReportGUI("rate_us_intro", "click", rateNow ? "yes" : "no");
    if (rateNow) {
        GoToStore();
    } else {
        AddTouchableWidget(std::move(waitingFeedback));
    }
}

void RateUsWidgetView::NotifyRatingFeedback(const std::vector<std::string>& analyticsIds,
                                            const std::vector<std::string>& optionNumbers) {
    RemoveWidget(feedbackView);
    CompleteFlow();
    // The numbers go before the ids, the reverse of the parameters' order: options 1 and 3 send
    // [1,3] first and their two ids second.
    ReportAnswer(kFeedbackPopup, "submit", BareList(optionNumbers), BareList(analyticsIds));
    TWGame::GetInstance()->LoadPopup("PurchaseCancelledFeedbackThanks", true, true);
}

void RateUsWidgetView::NotifyCloseBtnPressed() {
    CompleteFlow();
    ReportAnswer(kFeedbackPopup, "close");
}

void RateUsWidgetView::CompleteFlow() const {
    // With no controller, or a delegate that is not set, nobody is told and the caller simply
    // carries on.
    const auto* owner = GetController<RateUsWidgetController>();
    if (owner && owner->GetDelegate()) owner->GetDelegate()->NotifyRatingFlowComplete();
}

void RateUsWidgetView::GoToStore() const {
    TWPlacementManager::GetInstance()->UpdateTriggerCountLocally("RateUsFlow");
    RateThisVersion(GetModel<RateUsWidgetModel>()->GetStoreUrl());
}

void RateUsWidgetView::ReportAnswer(const std::string& popup, const std::string& answer, const std::string& value2,
                                    const std::string& value3) const {
    TarnwickAnalyticsManager::GetInstance()->TrackAnalyticsEvent("player_action", popup, answer, triggeredFrom, value2,
                                                                 value3, "", "", "");
}

} // namespace velisto
