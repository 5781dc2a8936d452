#pragma once

#include "lobby/hud/TWNativeUIBridge.h"
#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace tarnwick {

class HudSplitCartButtonWidgetModel : public velisto::TWWidgetModel {
public:
    std::string viewId;
};

/// The HUD's purchase button, split into a sale half and a buy half while a sale is on. Drawn natively.
class HudSplitCartButtonWidget : public velisto::TWWidgetView,
                                 public velisto::TWWidgetViewParentWrapper,
                                 public TWNativeUIBridgeDelegate {
public:
    HudSplitCartButtonWidget() : TWWidgetView("HudSplitCartButtonWidget") {}

    /// Chosen when the layout is complete, and again at each refresh of the HUD, from the sales as they stand then.
    void ShowNativeSaleButtons();

    velisto::VLSDrawable* CreateCustomObject(const std::string& frameName, const velisto::layoutData& entry,
                                             bool isAnimation) override;
    void AnimationDelegate(std::string) override {}
    /// Ignored while a popup is on screen.
    void TriggerButtonClick(std::string itemId) override;
    void OnInitcompleted() override { ShowNativeSaleButtons(); }
    void OnViewLoad() override {}
    void OnViewUnload() override;
    void OnViewUpdate() override {}

private:
    const std::string& ViewId() const;
};

} // namespace tarnwick
