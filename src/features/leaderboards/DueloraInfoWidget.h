#pragma once

#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace tarnwick {

/// The rules of the tournaments, in the popup "DueloraInfoPopup"; it reports where it was opened from.
class DueloraInfoWidget : public velisto::TWWidgetView, public velisto::TWWidgetViewParentWrapper {
public:
    /// The widget on its own model, ready to be added to a popup.
    static velisto::Owned<velisto::TWWidgetView> Create();

    DueloraInfoWidget();

    void OnInitcompleted() override { Report("click"); }
    void ClosingParent() override { Report("close"); }
    void GotItBtnClick();

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void Report(const std::string& action) const;

    std::string openFromSource = "Duelora_lobby";
};

} // namespace tarnwick
