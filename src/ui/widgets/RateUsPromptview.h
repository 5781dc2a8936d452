#pragma once

#include "ui/widgets/TWWidgetView.h"

namespace velisto {

class RateUsPromptViewDelegate : public virtual CallbackTarget {
public:
    virtual void NotifyRatingPrompt(bool rateNow) = 0;
};

class RateUsPromptModel : public TWWidgetModel {};

/// Asks the player to rate the app now or later, and reports the choice.
class RateUsPromptview : public TWWidgetView {
public:
    /// A layout named here is loaded at once.
    RateUsPromptview(std::string id, RateUsPromptViewDelegate* delegate, const std::string& layoutName = {});

    void RateNowBtnTap();
    void RateLaterBtnTap();

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) final;

private:
    Weak<RateUsPromptViewDelegate> delegate;
};

} // namespace velisto
