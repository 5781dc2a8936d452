#pragma once

#include "services/support/RatingChoiceView.h"
#include "services/support/RatingFeedbackView.h"
#include "ui/widgets/RateUsPromptview.h"
#include "ui/widgets/TWWidgetController.h"

namespace velisto {

class RateUsWidgetViewDelegate : public virtual CallbackTarget {
public:
    virtual void NotifyRatingFlowComplete() = 0;
};

class RateUsWidgetModel : public TWWidgetModel {
public:
    explicit RateUsWidgetModel(std::string storeUrl) : storeUrl(std::move(storeUrl)) {}

    const std::string& GetStoreUrl() const { return storeUrl; }

private:
    std::string storeUrl;
};

struct RateUsLayouts {
    std::string choice = "RateUsHavingFunPopup";
    std::string prompt = "RatingAlertPopup";
    std::string feedback = "RateUsFeedbackPopup";
    /// Under the prompt and the feedback form.
    std::string commonBackground = "RateUsCommonBg";
};

/// Asks whether the player is having fun. A yes leads to the store page, a no to the feedback form.
class RateUsWidgetView : public TWWidgetView,
                         public RatingChoiceViewDelegate,
                         public RateUsPromptViewDelegate,
                         public RatingFeedbackViewDelegate {
public:
    explicit RateUsWidgetView(std::string widgetId, RateUsLayouts layouts = {});

    /// The whole flow, loaded and with its controller registered, ready to be added to a popup.
    static Owned<RateUsWidgetView> Create(const std::string& storeUrl, RateUsWidgetViewDelegate* delegate);

    /// The placement that opened the flow; every report carries it.
    const std::string& getTriggeredFrom() const { return triggeredFrom; }
    void setTriggeredFrom(const std::string& placement) { triggeredFrom = placement; }

    void OnInitcompleted() override;
    void NotifyRatingChoice(bool yes) override;
    void NotifyRatingPrompt(bool rateNow) override;
    void NotifyRatingFeedback(const std::vector<std::string>& analyticsIds,
                              const std::vector<std::string>& optionNumbers) override;
    void NotifyCloseBtnPressed() override;

private:
    void CompleteFlow() const;
    void GoToStore() const;
    void ReportAnswer(const std::string& popup, const std::string& answer, const std::string& value2 = {},
                      const std::string& value3 = {}) const;

    RateUsLayouts layouts;
    std::string triggeredFrom;
    Weak<RatingChoiceView> choiceView;
    Weak<RatingFeedbackView> feedbackView;
    // Built, but not on screen.
    Owned<RateUsPromptview> waitingPrompt;
    Owned<RatingFeedbackView> waitingFeedback;
};

class RateUsWidgetController : public TWWidgetController {
public:
    RateUsWidgetController(TWWidgetModel* model, TWWidgetView* view, std::string name,
                           RateUsWidgetViewDelegate* delegate)
        : TWWidgetController(model, view, std::move(name)), delegate(delegate) {}

    RateUsWidgetViewDelegate* GetDelegate() const { return delegate; }

private:
    Weak<RateUsWidgetViewDelegate> delegate;
};

} // namespace velisto
