#pragma once

#include "features/leaderboards/TRAnnouncementPopup.h"

namespace tarnwick {

/// The animated twin of the announcement, which the tournament's reveal opens: one of four intro animations, chosen
/// by the tournament's phase, plays first, and its buttons and view wait for the animation's end. Once it has gone,
/// the side menu points at the tournaments.
class TRIntroPopup : public TournamentPopupBase {
public:
    explicit TRIntroPopup(const std::string& fontConfigFile);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    void ClosePopUp() override;
    void ShowWinnersBtnClick();

protected:
    std::string RuleKeyPrefix() const override { return "DueloraRule"; }
    void PreviousWinnersClicked() override { ShowWinnersBtnClick(); }
    bool KeepsOkButtonWhenLive() const override { return true; }
    bool RestoresOkBeforeFirstStart() const override { return false; }

private:
    void AnimationCompleted();

    bool isAnimationCompleted = false;
    bool isBubblePending = false;
};

} // namespace tarnwick
