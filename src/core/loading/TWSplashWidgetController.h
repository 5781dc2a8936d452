#pragma once

#include "ui/widgets/TWWidgetController.h"
#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetPanel.h"

#include <deque>

namespace velisto {

/// The names of the splashes still to be shown, the present one first.
class TWSplashScreenWidgetModel : public TWWidgetModel {
public:
    std::deque<std::string> splashes;
};

class LoadingSplashWidgetViewDelegate : public virtual CallbackTarget {
public:
    virtual void CompletedAllSplshes() = 0;
};

/// Plays the model's splashes one after another on a panel, skipping names that have no view.
class TWSplashWidgetController : public TWWidgetController {
public:
    static constexpr const char* kName = "TWSplashWidgetController";

    /// The panel holds a `TWSplashScreenWidgetModel`.
    TWSplashWidgetController(TWWidgetPanel* panel, LoadingSplashWidgetViewDelegate* delegate)
        : TWWidgetController(panel->GetModel(), panel, kName), delegate(delegate) {}

    void StartSplash();
    void SplashWidgetFinishPlaying(TWWidgetView* splash);
    LoadingSplashWidgetViewDelegate* GetDelegate() const { return delegate; }

private:
    Weak<LoadingSplashWidgetViewDelegate> delegate;
};

} // namespace velisto
