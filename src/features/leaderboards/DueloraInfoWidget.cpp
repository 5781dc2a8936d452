/*
 * Builds the tournament rules popup from its layout and reports its use to analytics. Create
 * prepares the model, fonts and view; the constructor notes which leaderboard view was showing,
 * and each report carries that as its source.
 */
#include "features/leaderboards/DueloraInfoWidget.h"

#include "casino/CasinoAccess.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/widgets/TWGenericWidgetModel.h"

using velisto::LayoutEntry;
using velisto::VLSDrawable;
using namespace whitelabel;

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> DueloraInfoWidget::Create() {
    auto model = std::make_unique<velisto::TWGenericWidgetModel<bool>>(false);
    model->AddLayout("DueloraInfoPopup_layout_widget");
    auto view = velisto::MakeOwned<DueloraInfoWidget>();
    view->LoadFontConfig("LeaderboardFontConfig.json");
    view->initWithModel(std::move(model));
    return view;
}

// The source is fixed once, at construction. The top players view is tested first and wins if both
// flags are set; without a manager or a flag the default source stays.
DueloraInfoWidget::DueloraInfoWidget() : TWWidgetView("DueloraInfoWidget") {
    const TWLeaderboardManager* board = TWGame::GetLeaderboardManager();
    if (board && board->getIsTournamentTopPlayers()) {
        openFromSource = "duelora_summary";
    } else if (board && board->getIsTournamentLeaderboard()) {
        openFromSource = "duelora_leaderboard";
    }
}

VLSDrawable* DueloraInfoWidget::CreateEntry(const LayoutEntry& entry) {
    if (entry.Is("Button", "GotItBtn")) return AddButton(entry, {this, &DueloraInfoWidget::GotItBtnClick});
    if (entry.type != "Label") return nullptr;
    // The labels "DueloraInfoN" show the popup texts of their names.
    std::string key = entry.name;
    // 11 is the length of "DueloraInfo". "DueloraInfo3" is cut to "3" and looked up as
    // "DueloraInfo3", while "TitleDueloraInfo2" becomes "DueloraInfoTitle2".
    for (auto at = key.find("DueloraInfo"); at != std::string::npos; at = key.find("DueloraInfo")) key.erase(at, 11);
    AddLabel(entry, entry.NameContains("DueloraInfo") ? PopupText("DueloraInfo" + key) : std::string());
    return nullptr;
}

void DueloraInfoWidget::GotItBtnClick() {
    Report("close");
    // The host is held weakly and may be gone; then the click is only reported.
    if (velisto::TWWidgetViewParent* host = parent.Get()) host->TriggerClose();
}

void DueloraInfoWidget::Report(const std::string& action) const {
    TWCasinoManager& casino = Casino();
    TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        "duelora_info", action, "open_from_" + openFromSource, "", std::to_string(casino.GetPrimaryCurrency()),
        std::to_string(casino.GetXP()), "", TrackingTarget::All, "");
}

} // namespace tarnwick
