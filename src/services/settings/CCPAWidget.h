#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace tarnwick {

class CCPAWidgetModel : public velisto::TWWidgetModel {
public:
    CCPAWidgetModel(std::string message, std::string termsUrl, std::string privacyUrl)
        : message(std::move(message)), termsUrl(std::move(termsUrl)), privacyUrl(std::move(privacyUrl)) {}

    std::string message;
    std::string termsUrl;
    std::string privacyUrl;
};

/// Asks for privacy consent during loading and sends the answer to the player service. Its layout decides the rule:
/// "AcceptBtn" answers under the CCPA, "ContinueBtn" under the GDPR. The first two radio buttons must be ticked before
/// either works; the third is the choice of e-mail offers.
class CCPAWidget : public velisto::TWWidgetView,
                   public velisto::TWWidgetViewParentWrapper,
                   public TWUserDataUIRefreshDelegate {
public:
    CCPAWidget() : TWWidgetView("CCPAWidget") {}

    /// Loaded from that layout, with the addresses of the init config.
    static velisto::Owned<CCPAWidget> Create(const std::string& layoutName);

    /// Whether a consent popup is waiting for the player. A step that is run again must not open a second one over it.
    static bool IsAsking();

    void OnInitcompleted() override;
    void OnViewUnload() override;
    void ParentDismissed() override;
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    bool RequiredChoicesMade() const;
    void SelectRadio();
    /// Reports the e-mail choice and returns it: "0" opts in, "1" opts out, and empty means that it was not offered.
    std::string ReportEmailChoice(const char* rule) const;
    void OnTOSButtonClicked();
    void OnPrivacyButtonClicked();
    void OnAcceptButtonClicked();
    void OnContinueBtnClicked();
    /// In place of the introduction, the note that the answer could not be saved.
    void ShowSaveFailed(bool shown);
    void UpdateStatusSucessCallBack();
    void UpdateStatusFailedCallBack();
    void StopAwaitingCCPAStatus();

    bool awaitingCCPAStatus = false;
    /// The loading flow has heard, or will hear, how this step ended.
    bool stepSettled = false;
};

} // namespace tarnwick
