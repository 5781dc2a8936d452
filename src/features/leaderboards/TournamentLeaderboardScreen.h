#pragma once

#include "features/leaderboards/LeaderboardScreen.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace tarnwick {

/// The standings of a slot tournament: the ranked list with its status and timer, or, at a tournament's end, the
/// podium of its winners, from which the close button turns to the full list.
class TournamentLeaderboardScreen : public LeaderboardScreen, public velisto::TWWidgetViewParent {
public:
    /// The caller shows it.
    static Ref<TWPopupScreen> Create(EngineDictionary* reply, bool openedAfterRankUp);

    using LeaderboardScreen::LeaderboardScreen;

    void LoadContent() override;
    void UnloadContent() override { LeaderboardScreen::UnloadContent(); }
    void Update(std::int64_t time) override;
    void InfoBtnClicked() override;
    void CloseBtnClick();

    void TriggerClose() override { LeaderboardScreen::ClosePopUp(); }
    void DisableCloseButton() override {}
    void UpdateState(const std::string&) override {}

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    std::vector<LBDataInterface*> Rows();
    velisto::VLSDrawable* AddCrown(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddTimer(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddList(const velisto::LayoutEntry& entry);
    void SetViewVisibility();
    void ShowFullList();
    void ReportClose();

    bool rowsRead = false;
    std::vector<LBDataInterface*> rows;
};

} // namespace tarnwick
