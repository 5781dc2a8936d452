/*
 * Shows a welcome popup whose two buttons both close it and then open the challenge list, if there
 * is a manager to show it. The `welcome` flag decides whether the opening and the buttons are
 * reported as welcome events.
 */
#include "features/challenges/DCWelcomePopup.h"

#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "features/challenges/DCAnalytics.h"
#include "features/challenges/TWDailyChallengeManager.h"

namespace tarnwick {
namespace {

constexpr const char* kWelcome = "quest_welcome_popup";

void ShowChallenges() {
    if (TWDailyChallengeManager* challenges = TWGame::GetDailyChallengeManager())
        challenges->ShowDailyChallengeListPopup();
}

} // namespace

void DCWelcomePopup::LoadContent() {
    TWPopupScreen::LoadContent();
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
    LoadLayout("QuestWelcomePoup", 1);
    if (welcome) dc::ReportGUI(kWelcome, "trigger");
}

void DCWelcomePopup::UnloadContent() {
    // The base class unloads first and the HTML views return last, the reverse of LoadContent.
    TWPopupScreen::UnloadContent();
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
}

velisto::VLSDrawable* DCWelcomePopup::CreateEntry(const velisto::LayoutEntry& entry) {
    return Build(entry, {
                            {"Button", "LetsGo", AsButton({this, &DCWelcomePopup::TryBtnAction})},
                            {"Button", "CloseButton", AsButton({this, &DCWelcomePopup::ClosePopup})},
                            {"Animation", "*", AsSprite()},
                        });
}

void DCWelcomePopup::TryBtnAction() {
    // Closes this popup before the list is asked for, as ClosePopup does.
    TWPopupScreen::ClosePopUp();
    ShowChallenges();
    if (welcome) dc::ReportGUI(kWelcome, "click");
}

// NOLINTNEXTLINE(bugprone-virtual-near-miss): as in the header.
void DCWelcomePopup::ClosePopup() {
    if (welcome) dc::ReportGUI(kWelcome, "close");
    // Sent whatever `welcome` says, so a welcome popup reports two events on closing and another
    // just this one.
    dc::ReportGUI("info_button", "close");
    TWPopupScreen::ClosePopUp();
    ShowChallenges();
}

} // namespace tarnwick
