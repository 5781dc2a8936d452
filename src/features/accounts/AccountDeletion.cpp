/*
 * Gives the account deletion pages their labels, their model and their event reporting, with the
 * same origin on each event.
 */
#include "features/accounts/AccountDeletion.h"

#include "casino/CasinoAccess.h"
#include "services/analytics/PlayerReports.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/widgets/TWGenericWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick::deletion {

// Null tells the caller that nothing was added, either because the entry is not a label or because
// the table does not name it.
velisto::VLSDrawable* AddPageText(velisto::LayoutBuilder& page, const velisto::LayoutEntry& entry,
                                  std::initializer_list<PageText> texts) {
    if (entry.type != "Label") return nullptr;
    for (const PageText& text : texts) {
        // The first row with a matching name wins, so a later row with the same name has no
        // effect.
        if (entry.name == text.entryName) return page.AddLabel(entry, PopupText(text.textKey));
    }
    return nullptr;
}

std::unique_ptr<velisto::TWWidgetModel> MakePageModel(const std::string& layout) {
    auto model = velisto::MakeModel<velisto::TWGenericWidgetModel<bool>>(layout, false);
    model->fontConfigFile = kFontConfig;
    return model;
}

void ReportAction(const std::string& action, const std::string& label) { ReportPlayerAction(action, label, kOrigin); }

void ReportScreen(const std::string& action, const std::string& label) {
    whitelabel::TrackGUIAction(action, label, kOrigin);
}

} // namespace tarnwick::deletion
