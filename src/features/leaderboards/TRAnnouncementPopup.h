#pragma once

#include "engine/base/Ref.h"
#include "ui/popups/TWPopupScreen.h"

#include <memory>
#include <string>

namespace velisto {
class PlatformFontAssetManager;
}

namespace tarnwick {

class TWAnimationSequenceV2;

/// What the announcement and the intro of the tournaments share: the layout "DueloraIntroPopup" with its timer, live
/// markers and three buttons, re-evaluated once a second as the tournament approaches, runs and ends.
class TournamentPopupBase : public TWPopupScreen {
public:
    explicit TournamentPopupBase(const std::string& fontConfigFile);
    ~TournamentPopupBase() override;

    void Update(std::int64_t time) override;
    /// The ended view, or the live one.
    void TournamentEnded(bool ended);
    void LetsGoBtnAction();
    void OKBtnClicked() { ClosePopUp(); }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;
    void LoadPopupLayout();
    void BindObjects();
    /// Before the first tournament ever has started.
    static bool BeforeFirstStart();
    /// The view's changes for the status, and the time text.
    void ReEvaluate(bool changeView);
    void SetCaption(const std::string& key);
    void SetTime(const std::string& text);
    void Show(velisto::VLSBasicObject* object, bool visible);
    void ShowButton(TWButton* button, bool visible);
    /// The text key of the rules' labels: "DueloraRuleAnnouncement" or "DueloraRule".
    virtual std::string RuleKeyPrefix() const = 0;
    virtual void PreviousWinnersClicked() = 0;
    /// Whether the intro leaves the OK button alone in the live view.
    virtual bool KeepsOkButtonWhenLive() const { return false; }
    /// Whether the ended view offers OK in place of the last winners before the first tournament.
    virtual bool RestoresOkBeforeFirstStart() const { return true; }

    Weak<TWButton> letsGoButton;
    Weak<TWButton> previousWinnersButton;
    Weak<TWButton> okButton;
    std::unique_ptr<velisto::PlatformFontAssetManager> fontManager;
    Ref<TWAnimationSequenceV2> animationSequence;
    Weak<velisto::TWBMFontLabel> timerLabel;
    Weak<velisto::TWBMFontLabel> timerTextLabel;
    Weak<velisto::VLSBasicObject> timerBase;
    Weak<velisto::VLSBasicObject> timerBGRed;
    Weak<velisto::VLSBasicObject> timerBGPurple;
    Weak<velisto::VLSBasicObject> liveObject;
    Weak<velisto::VLSBasicObject> liveSignal;
    Weak<velisto::VLSBasicObject> startsIn;
    int refreshCountdown = 60;
    bool disableButtonsWhenMade = false;
};

/// Announces the next or the running tournament, counting down to its start and then to its end; it opens the
/// tournament's machine or the last winners, and closes by itself as their standings open.
class TRAnnouncementPopup : public TournamentPopupBase {
public:
    /// `openedByTrigger` is false when the player asked for it; `source` names where from, for the reports.
    static Ref<TWPopupScreen> Create(const std::string& fontConfigFile, bool openedByTrigger,
                                     const std::string& source);

    TRAnnouncementPopup(const std::string& fontConfigFile, bool openedByTrigger, std::string source);

    void LoadContent() override;
    void UnloadContent() override;
    void PreviousWinnersBtnClick();

protected:
    std::string RuleKeyPrefix() const override { return "DueloraRuleAnnouncement"; }
    void PreviousWinnersClicked() override { PreviousWinnersBtnClick(); }

private:
    void Report(const std::string& action) const;

    bool isTriggered;
    std::string openedFrom;
};

} // namespace tarnwick
