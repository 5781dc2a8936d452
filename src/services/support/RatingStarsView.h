#pragma once

#include "ui/widgets/TWWidgetView.h"

#include <array>

namespace velisto {

class RatingStarViewDelegate : public virtual CallbackTarget {
public:
    /// From 1 to 5.
    virtual void NotifyStarRating(int stars) = 0;
};

class RatingStarsModel : public TWWidgetModel {};

/// Five stars. A tap lights them up to that one and, after a moment to see it, hands the rating over.
class RatingStarsView : public TWWidgetView {
public:
    RatingStarsView(std::string widgetId, RatingStarViewDelegate* delegate)
        : TWWidgetView(std::move(widgetId)), delegate(delegate) {}

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    void OnStarTapped(std::size_t slot);
    void HandOverRating();

    Weak<RatingStarViewDelegate> delegate;
    std::array<Weak<tarnwick::TWButton>, 5> stars;
    int rating = 0;
};

} // namespace velisto
