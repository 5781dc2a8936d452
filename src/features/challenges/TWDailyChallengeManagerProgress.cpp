// What follows a change of progress, the week's day, the side menu's entry and toaster, and the challenge popups.

#include "casino/CasinoAccess.h"
#include "core/TWGame.h"
#include "data/config/TWObjective.h"
#include "data/player/TWUserDataManager.h"
#include "data/player/WLUserData.h"
#include "display/screens/VLSOverlayScreen.h"
#include "display/tween/Tweener.h"
#include "features/challenges/DCAnalytics.h"
#include "features/challenges/DCIntroUnlockWidgetView.h"
#include "features/challenges/DCTexts.h"
#include "features/challenges/DCWelcomePopup.h"
#include "features/challenges/DailyChallengePopup.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/challenges/TWDailyChallengeRecords.h"
#include "features/challenges/TWQuestConfig.h"
#include "foundation/NumberConversion.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUserDefaults.h"
#include "foundation/VLSUtils.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/PlatformSoundManager.h"
#include "ui/popups/TWPopupManager.h"

#include <cmath>

namespace tarnwick {
namespace {

// The store is nested: quest set id, then objective id, then the two quarters below, each saved as
// text.
constexpr const char* kProgressStore = "QuestProgressInt";
constexpr const char* kBubbleQuarter = "lastProgressInt";
constexpr const char* kReportedQuarter = "lastProgressIntAnalytics";
constexpr const char* kToasterShown = "DC_TOASTER_SHOWN";
constexpr int kCompleteQuarter = 4;
constexpr float kSecondsPerDay = 86400;
/// Beyond this the week's day means nothing.
constexpr float kLongestWeek = 15552000;
constexpr int kToasterDelay = 10;
constexpr int kToasterAfterOpening = 30;

// A dictionary created here is not yet attached to its parent; SaveProgressStore does that.
EngineDictionary* Child(EngineDictionary* parent, const std::string& key) {
    EngineDictionary* child = tree::Dictionary(parent, key);
    return child ? child : EngineDictionary::Create();
}

bool IntroShown() {
    const auto* record = whitelabel::PlayerRecordIfAny();
    return record && record->DCInfoPopupShown;
}

} // namespace

void TWDailyChallengeManager::TWQuestObjectiveCountUpdate(TWObjective* objective) { ObjectiveCountUpdated(objective); }

// Turns the count into quarters of the target and compares them with two remembered values, one
// for the analytics and one for the side menu's bubble. They are kept apart because the two have
// different conditions: the bubble skips finished objectives, while the report includes them.
void TWDailyChallengeManager::ObjectiveCountUpdated(EngineObject* object) {
    const auto* objective = dynamic_cast<TWObjective*>(object);
    if (!objective) return;
    TWGame::GetUserDataManager()->SaveModifiedUserData();
    const std::int64_t count = objective->GetCurrentCount();
    const std::int64_t target = objective->GetCount();
    const float ratio = static_cast<float>(count) / static_cast<float>(target);
    // A huge bet on a small target, or a target of 0, would not fit an int.
    const float quarters = ratio / 0.25f;
    // A count of 30 out of 40 gives a ratio of 0.75 and quarter 3. A target of 0 gives infinity or
    // not-a-number, and both fail the comparison and take the bound.
    const int quarter = quarters < kQuarterBound ? static_cast<int>(quarters) : kQuarterBound;

    EngineDictionary* store =
        EngineDictionary::CreateFrom(tree::Dictionary(velisto::UserDefaults().getEngineObject(kProgressStore)));
    const std::string setId = TWQuestManager::GetInstance()->GetActiveQuestSetId();
    EngineDictionary* setEntry = tree::Dictionary(store, setId);
    if (!setEntry) {
        // An unknown set id means that the active set has changed, so the old set's entries go and
        // the store holds one set at a time.
        store->Clear();
        setEntry = EngineDictionary::Create();
    }
    EngineDictionary* entry = Child(setEntry, objective->GetID());
    const int last = tree::Int(entry, kBubbleQuarter);
    // The default of -1 sets "never reported" apart from quarter 0, so the first progress is
    // reported even at 1 out of 40.
    const int reportedBefore = tree::Int(entry, kReportedQuarter, -1);

    // When the count is back at zero, the bubble's quarter starts over so that bubbles can appear
    // again. The reported quarter is left as it was.
    if (count == 0 && last != 0) {
        entry->Set(kBubbleQuarter, EngineString::Create("0"));
        SaveProgressStore(store, setId, setEntry, objective->GetID(), entry);
    }
    if (count > 0 && quarter != reportedBefore) {
        // A count can pass its target: 50 out of 40 is quarter 5, which is reported as 4.
        const int reported = std::min(quarter, kCompleteQuarter);
        dc::ReportGUI("quest_progress", "trigger", objective->GetID(), std::to_string(reported));
        if (reported == kCompleteQuarter) {
            whitelabel::TrackPlayerAction("daily_challenge", "quest_complete", "complete", objective->GetID(),
                                          dc::DayText());
        }
        entry->Set(kReportedQuarter, EngineString::Create(std::to_string(reported)));
        SaveProgressStore(store, setId, setEntry, objective->GetID(), entry);
    }
    // The remembered quarter defaults to 0, so the first bubble waits for a quarter of the way: 5
    // out of 40 shows none, 10 out of 40 does. A finished objective shows none either.
    if (count > 0 && count < target && quarter != last) {
        if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager())
            sideMenu->ShowSideMenuProgress(dc::DisplayText(objective->GetDescription()), true, dc::WithCommas(target),
                                           dc::WithCommas(count), ratio);
        entry->Set(kBubbleQuarter, EngineString::Create(std::to_string(quarter)));
        SaveProgressStore(store, setId, setEntry, objective->GetID(), entry);
    }
}

void TWDailyChallengeManager::SaveProgressStore(EngineDictionary* store, const std::string& setId,
                                                EngineDictionary* setEntry, const std::string& objectiveId,
                                                EngineDictionary* entry) const {
    // Attached from the inside out, since the entry and the set's entry may both be new and not
    // yet part of the store.
    setEntry->Set(objectiveId, entry);
    store->Set(setId, setEntry);
    velisto::UserDefaults().setEngineObject(store, kProgressStore);
    velisto::UserDefaults().synchronize();
}

// Single precision, as the week's day has always been counted.
std::string TWDailyChallengeManager::GetDayOfQuest() const {
    const auto remaining = static_cast<float>(GetMegaChallengeRemainingTime());
    // An empty text means that there is no day to show, either because the week is over or because
    // the time left is implausible.
    if (!(remaining > 0) || remaining > kLongestWeek) return "";
    if (remaining < kSecondsPerDay) return "7";
    const double days = static_cast<double>(remaining / kSecondsPerDay);
    // Counts up as the time runs down: 7 days left is day 1, and 5.5 days left gives 2.5, rounded
    // down to day 2. Exactly one day left gives day 7.
    return velisto::NumberToString<double>(days > 1 ? std::floor(8 - days) : std::ceil(8 - days));
}

void TWDailyChallengeManager::TWSlideMenuDailyQuestBtnTap() {
    // Balances are taken and the tap is reported before the popup opens, even if
    // ShowDailyChallengeListPopup then decides to show nothing.
    const PlayerBalances balances = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackGUI("slider", "daily_challenge", "click", balances.coins, balances.xp,
                                                      "", TrackingTarget::InHouse, "", "");
    ShowDailyChallengeListPopup();
}

void TWDailyChallengeManager::SideMenuButtonTapped() {
    if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager()) sideMenu->HideToaster();
    if (soundManager) soundManager->PlaySound("SideMenu");
}

void TWDailyChallengeManager::ShowMessageBubble() {
    // First of three steps: these checks, then opening the menu after a delay, then the toaster
    // after another. The checks are made only here and not repeated once the delays have passed.
    if (!QuestsEnabled() || velisto::UserDefaults().getBool(kToasterShown, false) || !IntroShown()) return;
    if (questConfig->toasterText.empty()) return;
    velisto::Tweener::AddDelay(kToasterDelay, Callback(this, &TWDailyChallengeManager::ShowMessageBubbleAfterDelay));
}

void TWDailyChallengeManager::ShowMessageBubbleAfterDelay() {
    if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager()) sideMenu->OpenSideMenu();
    velisto::Tweener::AddDelay(kToasterAfterOpening, Callback(this, &TWDailyChallengeManager::ShowToaster));
}

void TWDailyChallengeManager::ShowToaster() {
    if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager())
        sideMenu->ShowToaster(velisto::SideMenuDailyChallenge);
}

void TWDailyChallengeManager::ShowMegaChallengeRewardPopup() {
    CloseChallengePopup();
    const Ref<DailyChallengePopup> popup =
        MakeRef<DailyChallengePopup>(currentMegaChallenge ? currentMegaChallenge->rewardType : "");
    TWPopupManager::GetInstance()->AddPopup(popup, true);
}

void TWDailyChallengeManager::ShowDailyChallengeWelcomePopup(bool welcome) {
    TWGame::GetInstance()->LoadPopup(MakeRef<DCWelcomePopup>(welcome), false, true);
}

void TWDailyChallengeManager::CreateDailyChallengeIntroPopup() {
    // Kept so that ShowDailyChallengeIntroPopup can move the same view on to its next animation.
    introView = DCIntroUnlockWidgetView::Present();
    DCIntroUnlockWidgetView::PresentCurtainRaiser();
    if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager()) sideMenu->ClearSideMenu();
}

void TWDailyChallengeManager::ShowDailyChallengeIntroPopup() {
    // Does nothing until the intro has been created.
    if (introView) introView->PlayNextAnimation();
}

} // namespace tarnwick
