#pragma once

#include "ui/widgets/TWWidgetView.h"

namespace velisto {

class RatingChoiceViewDelegate : public virtual CallbackTarget {
public:
    virtual void NotifyRatingChoice(bool yes) = 0;
};

class RatingChoiceModel : public TWWidgetModel {};

/// A yes-or-no question. Under the id `kHavingFunId` it asks whether the player is having fun; under any other, its
/// layout's second face asks for a rating.
class RatingChoiceView : public TWWidgetView {
public:
    static constexpr const char* kHavingFunId = "RatingChoice";

    RatingChoiceView(std::string widgetId, RatingChoiceViewDelegate* delegate)
        : TWWidgetView(std::move(widgetId)), delegate(delegate) {}

    void OnInitcompleted() override;

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    void YesButtonTap();
    void NoButtonTap();

    Weak<RatingChoiceViewDelegate> delegate;
    Weak<VLSBasicObject> title;
    Weak<VLSBasicObject> content;
    bool titleHasFaces = false;
};

} // namespace velisto
