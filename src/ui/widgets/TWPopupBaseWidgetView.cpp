/*
 * Builds the frame of a popup from layout entries: a close button that reports to the delegate,
 * the panel that the model names, and a veil. The model splits one name into its layout and its
 * panel.
 */
#include "ui/widgets/TWPopupBaseWidgetView.h"

#include "engine/base/Log.h"
#include "ui/popups/PopupFrame.h"
#include "ui/widgets/TWScreenFader.h"

namespace meadow {

using namespace velisto;

TWPopupBaseWidgetModel::TWPopupBaseWidgetModel(float faderAlpha, const std::string& name, int sheetCount)
    : faderAlpha(faderAlpha) {
    const std::size_t split = name.find('_');
    // The panel is the text between the first two "_": "Shop_Main_2" gives "Main", from position 5
    // for 9 - 4 - 1 = 4 characters, and the layout "Shop_layout_widget". Without a second "_" the
    // length comes out huge and `substr` stops at the end of the name.
    if (split != std::string::npos) panelName = name.substr(split + 1, name.find('_', split + 1) - split - 1);
    AddLayout(name.substr(0, split) + "_layout_widget", sheetCount);
}

VLSDrawable* TWPopupBaseWidgetView::CreateEntry(const LayoutEntry& entry) {
    const TWPopupBaseWidgetModel* frame = Frame();
    if (entry.Is("Button", "CloseBtn")) {
        tarnwick::TWButton* button = AddButton(entry, {this, &TWPopupBaseWidgetView::CloseButtonClicked});
        tarnwick::MakeEasyToHit(button);
        closeButton = button;
        return button;
    }
    if (entry.type == "Panel" && frame && !frame->GetPanelName().empty() && entry.name == frame->GetPanelName())
        return AddSprite(entry);
    // The veil covers the whole window, so the layouter is not given it to place.
    if (entry.Is("Rect", "Fader")) addDisplayChild(MakeOwned<TWScreenFader>(frame ? frame->GetFaderAlpha() : 0));
    return nullptr;
}

void TWPopupBaseWidgetView::CloseButtonClicked() {
    engine::Log("Widget Close Button Pressed");
    if (delegate) delegate->OnPopupBaseWidgetClose();
}

} // namespace meadow
