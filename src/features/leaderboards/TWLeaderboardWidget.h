#pragma once

#include "ui/widgets/TWWidgetView.h"

#include <vector>

namespace velisto {
class PlatformFontAssetManager;
class TWTileScroller;
} // namespace velisto

namespace tarnwick {

class LBDataInterface;

/// The rows of one leaderboard, borrowed from the reply that the screen keeps. A weekly row gets its prize from the
/// board's prize table for the player's level bucket.
class TWLeaderboardWidgetModel : public velisto::TWWidgetModel {
public:
    TWLeaderboardWidgetModel(std::string leaderboardKey, std::vector<LBDataInterface*> rows);

    std::vector<LBDataInterface*> GetData() const { return rows; }
    const std::string& GetLeaderboardKey() const { return leaderboardKey; }
    std::int64_t getTournamentEndedTime() const { return tournamentEndedTime; }
    void setTournamentEndedTime(std::int64_t time) { tournamentEndedTime = time; }
    std::string getTournamentStatusMsg() const { return tournamentStatusMsg; }
    void setTournamentStatusMsg(const std::string& text) { tournamentStatusMsg = text; }

private:
    void AssignPrizes();

    std::string leaderboardKey;
    std::vector<LBDataInterface*> rows;
    std::int64_t tournamentEndedTime = 0;
    std::string tournamentStatusMsg;
};

/// One ranked leaderboard: the podium of the first places, the week's countdown or the tournament's status, and a
/// scrolling list with a tile a row, in which the player's own row stays in sight. It keeps the week's downloaded
/// pictures, celebrates a place on the podium and records the player's place for the next rank-up.
class TWLeaderboardWidgetView : public velisto::TWWidgetView {
public:
    explicit TWLeaderboardWidgetView(std::string widgetId);
    ~TWLeaderboardWidgetView() override;

    void OnInitcompleted() override;
    void OnViewUpdate() override;
    void OnViewUnload() override;
    /// Sets the badges of that place going.
    void StartAnimation(bool flag, std::int64_t rank);
    void AnimCompleteHandle();

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    std::vector<LBDataInterface*> Rows() const;
    void PreparePictureFolder();
    VLSDrawable* AddPodiumPicture(const velisto::LayoutEntry& entry);
    VLSDrawable* AddPodiumLabel(const velisto::LayoutEntry& entry);
    std::string PodiumRewardText(const velisto::LayoutEntry& entry) const;
    void AddScroller(const velisto::LayoutEntry& entry);
    VLSDrawable* AddRankBadge(const velisto::LayoutEntry& entry);
    VLSDrawable* AddRankFrame(const velisto::LayoutEntry& entry);
    void AddScrollShadow(const velisto::LayoutEntry& entry);
    void ConfigureScroller();
    void KeepOwnRank(const LBDataInterface& row);

    Weak<velisto::TWTileScroller> scroller;
    std::int64_t remainingTime = 0;
    int countdownFrames = 60;
    std::string picFolder;
    Weak<velisto::TWBMFontLabel> timerLabel;
    /// Drawn by the player's own tile, not by this view.
    velisto::Owned<velisto::VLSBasicObject> scrollShadow;
    std::unique_ptr<velisto::PlatformFontAssetManager> tileFonts;
};

} // namespace tarnwick
