/*
 * Runs the consent popup for two steps: a layout with the accept button serves CCPA, one with the
 * continue button serves GDPR. Radio choices enable the button, a tap reports the email choice and
 * sends the status, and the answer either closes the popup or shows the failure note for another
 * try. `stepSettled` marks a finished step and `awaitingCCPAStatus` a registered CCPA callback;
 * together they keep a step from being reported twice.
 */
#include "services/settings/CCPAWidget.h"

#include "core/TWGame.h"
#include "core/loading/TWGameLoader.h"
#include "core/loading/TWSequenceController.h"
#include "data/config/TWDelegateManager.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Log.h"
#include "services/analytics/PlayerReports.h"
#include "services/device/TWGenericUtils.h"
#include "ui/widgets/TWRadioButton.h"

namespace tarnwick {

using namespace velisto;

namespace {

constexpr const char* kAcceptButton = "AcceptBtn";
constexpr const char* kContinueButton = "ContinueBtn";
constexpr const char* kEmailRadio = "RadioButton3";
constexpr const char* kGDPRRequest = "UpdateGDPRStatus";
constexpr const char* kIntro = "Intro";
constexpr const char* kSaveFailedNote = "SaveFailed";

// Set when a widget finishes its setup, and weak, so it does not keep a closed popup alive.
Weak<CCPAWidget> latestWidget;

void ReportGDPRStep(bool succeeded) {
    if (TWGameLoader* loader = TWGame::GetGameLoader()) loader->GDPRProcessCompleted(succeeded);
}

} // namespace

Owned<CCPAWidget> CCPAWidget::Create(const std::string& layoutName) {
    // Dereferenced unchecked, so the game-data manager must exist before a popup is created.
    const TWGameDataManager& gameData = *TWGame::GetGameDataManager();
    auto consent = MakeModel<CCPAWidgetModel>(layoutName, gameData.getCCPAMessage(), gameData.getCCPATOSURL(),
                                              gameData.getCCPAPPURL());
    consent->fontConfigFile = "CCPAWidgetFontConfig.json";
    return MakeWidget<CCPAWidget>(std::move(consent));
}

// Stays true after a failed save, since the step is settled only by success or by dismissal.
bool CCPAWidget::IsAsking() { return latestWidget && !latestWidget->stepSettled; }

VLSDrawable* CCPAWidget::CreateEntry(const LayoutEntry& entry) {
    return Build(entry, {
                            {"Button", "TOSBtn", AsButton({this, &CCPAWidget::OnTOSButtonClicked})},
                            {"Button", "PrivacyBtn", AsButton({this, &CCPAWidget::OnPrivacyButtonClicked})},
                            {"Button", kAcceptButton, AsButton({this, &CCPAWidget::OnAcceptButtonClicked})},
                            {"Button", kContinueButton, AsButton({this, &CCPAWidget::OnContinueBtnClicked})},
                            {"Animation", "*RadioButton*", AsButton<TWRadioButton>({this, &CCPAWidget::SelectRadio})},
                        });
}

void CCPAWidget::OnInitcompleted() {
    latestWidget = this;
    ShowSaveFailed(false);
    if (auto* email = GetLayoutObjectByName<TWRadioButton>(kEmailRadio)) email->EnableSelection();
    // Accept starts disabled whatever the radios say, and SelectRadio enables it. Continue may
    // start enabled, for instance in a layout without the required radios.
    SetButtonEnabled(kAcceptButton, false);
    SetButtonEnabled(kContinueButton, RequiredChoicesMade());
}

void CCPAWidget::OnViewUnload() {
    // Both answer routes are cut here, so a late reply does not call into an unloaded widget.
    TWUserDataManager::GetInstance()->RemoveUIRefreshDelegate(kGDPRRequest, this);
    StopAwaitingCCPAStatus();
}

void CCPAWidget::ParentDismissed() {
    // Never taken as consent: a failed step is run again, which asks again.
    if (std::exchange(stepSettled, true) || awaitingCCPAStatus) return;
    if (GetLayoutObjectByName(kAcceptButton)) {
        TWSequenceController::ProcessFailed(TWGameLoader::LoadingCCPA);
    } else {
        ReportGDPRStep(false);
    }
}

bool CCPAWidget::RequiredChoicesMade() const {
    const auto made = [this](const char* radioName) {
        const auto* radio = GetLayoutObjectByName<TWRadioButton>(radioName);
        // A radio that the layout lacks counts as chosen. With RadioButton1 alone, selecting it is
        // enough.
        return !radio || radio->GetSelectionState();
    };
    return made("RadioButton1") && made("RadioButton2");
}

void CCPAWidget::SelectRadio() {
    SetButtonEnabled(kAcceptButton, RequiredChoicesMade());
    SetButtonEnabled(kContinueButton, RequiredChoicesMade());
}

std::string CCPAWidget::ReportEmailChoice(const char* rule) const {
    const auto* email = GetLayoutObjectByName<TWRadioButton>(kEmailRadio);
    if (!email) return {};
    ReportEvent("sysops", "email_offer_permission", email->GetSelectionState() ? "opt_in" : "opt_out", rule);
    // The flag is inverted: "0" means the player opted in and "1" opted out. Empty means that the
    // layout did not ask.
    return email->GetSelectionState() ? "0" : "1";
}

void CCPAWidget::OnTOSButtonClicked() {
    engine::Log("On Terms of service button clicked");
    TWGenericUtils::OpenURL(GetModel<CCPAWidgetModel>()->termsUrl);
}

void CCPAWidget::OnPrivacyButtonClicked() {
    engine::Log("On Privacy Button clicked");
    TWGenericUtils::OpenURL(GetModel<CCPAWidgetModel>()->privacyUrl);
}

void CCPAWidget::OnAcceptButtonClicked() {
    if (!RequiredChoicesMade()) return;
    const std::string status = ReportEmailChoice("CCPA");
    // Without an email radio the stored subscription flag stays as it was, but the consent itself
    // is still sent below with an empty status.
    if (!status.empty()) TWUserDataManager::GetInstance()->SetSubScribeEmailFlag(status);
    // Flag and callbacks are in place before the request goes out, so even an immediate answer is
    // handled and cleaned up.
    awaitingCCPAStatus = true;
    TWGame::GetDelegateManager()->AddDelegate(TWGameDataManager::kCCPAStatusDelegate,
                                              {this, &CCPAWidget::UpdateStatusSucessCallBack},
                                              {this, &CCPAWidget::UpdateStatusFailedCallBack});
    TWGame::GetGameDataManager()->UpdateCCPAStatus(status);
}

void CCPAWidget::OnContinueBtnClicked() {
    if (!RequiredChoicesMade()) return;
    const std::string status = ReportEmailChoice("GDPR");
    // Once the step is settled, another tap sends no second update. The answer returns through
    // UpdateUIAfterFetchingData.
    if (!stepSettled) TWUserDataManager::GetInstance()->UpdateGDPRStatus(this, status);
}

void CCPAWidget::ShowSaveFailed(bool shown) {
    // Intro and note swap places, so a layout without the note keeps its intro visible.
    if (!GetLayoutObjectByName(kSaveFailedNote)) return;
    SetObjectVisible(kSaveFailedNote, shown);
    SetObjectVisible(kIntro, !shown);
}

void CCPAWidget::UpdateStatusSucessCallBack() {
    // Settled before the close, or ParentDismissed would take the closing popup for a refusal and
    // report a failure.
    stepSettled = true;
    StopAwaitingCCPAStatus();
    if (parent) parent->TriggerClose();
}

// The popup stays for another try; the game-data manager reports the step failed.
void CCPAWidget::UpdateStatusFailedCallBack() {
    // Unregistering lets the next tap on accept add the callbacks afresh.
    StopAwaitingCCPAStatus();
    ShowSaveFailed(true);
}

void CCPAWidget::StopAwaitingCCPAStatus() {
    // Delegates are removed by key alone, so this runs only if this widget registered one. That
    // also makes repeated calls harmless.
    if (!std::exchange(awaitingCCPAStatus, false)) return;
    TWGame::GetDelegateManager()->RemoveDelegate(TWGameDataManager::kCCPAStatusDelegate);
}

void CCPAWidget::UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary*) {
    // Answers to other requests are skipped, and so is one that comes after dismissal, which has
    // already reported the step as failed.
    if (tag != kGDPRRequest || stepSettled) return;
    // A failed answer leaves the popup open for the player to confirm again.
    stepSettled = success;
    ShowSaveFailed(!success);
    if (success && parent) parent->TriggerClose();
    // Each GDPR answer is passed to the loader from here, failures included, even though the popup
    // stays open after a failure.
    ReportGDPRStep(success);
}

} // namespace tarnwick
