#pragma once

#include "display/sprites/VLSDrawable.h"
#include "engine/base/Ref.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

class EngineDictionary;

namespace tarnwick {
class TWAnimationSequenceV2;
}

namespace velisto {

/// The animated title of a purchase cart: it plays once the popup's open animation starts, with the cart's own title
/// layout and animation file when the cart brings them.
class TitleWidget : public TWWidgetView, public TWWidgetViewParentWrapper {
public:
    static constexpr const char* kWidgetId = "TitleWidget";

    /// For the cart that the popup parameters hold for the popup on its way.
    static Owned<TWWidgetView> Create(EngineDictionary* popupParams);

    TitleWidget();
    ~TitleWidget() override;

    void UpdateState(const std::string& state) override;
    /// Only a sale of the type "purchase_cart" has a title animation.
    void StartAnimation();

private:
    Ref<tarnwick::TWAnimationSequenceV2> animationSequencer;
};

} // namespace velisto
