/*
 * Plays the app's part towards the game core: the overrides answer from public fields, note that
 * they were called, or return a fixed neutral value. A test sets the names, the factory, the
 * splashes and the flags before it drives the game, since they are read at the moment of each
 * call, and inspects the lists and counters afterwards. Nothing here clears those records, so a
 * test that cares only about later calls clears them itself or compares with an earlier count.
 */
#pragma once

#include "core/TWGameDelegate.h"

#include <functional>
#include <set>

namespace test {

/// The least that a game needs of its app: the real player record, empty screens and popups under a few names, and a
/// note of what it was told.
class TestGameDelegate : public tarnwick::TWGameDelegate {
public:
    // Names are matched whole and with case: "dailybonus" finds no screen here.
    std::set<std::string> screenNames = {"main_lobby", "DailyBonus"};
    /// Asked first for every screen; null leaves the name to the empty screens above.
    std::function<Ref<velisto::VLSGameScreen>(const std::string&)> makeScreen;
    std::set<std::string> popupNames = {"CCPAPopup", "GDPRPopup", "ReconnectInfoPopup"};
    std::vector<std::string> splashes;
    bool welcomeBonusAwarded = false;
    /// In place of the plain bar.
    bool usesAppLoadingWidget = false;

    // In call order, repeats kept. Events, HUD buttons and two of the callbacks below share this
    // list, so an event and a button of the same name are counted together.
    std::vector<std::string> events;
    std::vector<std::string> popupsMade;
    int initialisations = 0;
    // Shows minus hides, whatever text came with them: two shows and one hide leave 1, and a hide
    // without its show takes it below zero.
    int spinners = 0;

    int CountEvents(const std::string& name) const;

    std::string UserIDPrefix() override { return "gs_"; }
    Ref<tarnwick::TWUserData> CreateUserObject() override;
    velisto::Owned<velisto::TWWidgetView> CreateLoadingWidget() override;
    velisto::Owned<velisto::TWWidgetView> CreateWidgetView(const std::string& name) override;
    Ref<velisto::VLSGameScreen> CreateScreenObject(const std::string& name) override;
    Ref<tarnwick::TWPopupScreen> CreatePopupObject(const std::string& name, EngineDictionary* params) override;
    void AddCustomSplashes(velisto::TWSplashScreenWidgetModel* model) override;
    void InitiliazeGame() override { ++initialisations; }
    void HandleEvent(const std::string& name) override { events.push_back(name); }
    bool IsWelcomeBonusAwarded() override { return welcomeBonusAwarded; }
    void OnShowLoadSpinner(const std::string&) override { ++spinners; }
    void OnHideLoadSpinner(const std::string&) override { --spinners; }

    // From here on the answers are fixed: null, no positions, zero or false. Only the three that
    // push to `events` leave a trace.
    EngineDictionary* CreateVODictionary(const std::string&) override { return nullptr; }
    std::vector<EnginePoint> GetHudPositions() override { return {}; }
    std::int64_t GetMachineUnlockValueFor(int) override { return 0; }
    void FacebookLoginWithoutReloadSuccess() override { events.push_back("FacebookLoginWithoutReloadSuccess"); }
    void SSOSyncingWithoutReloadSuccess() override {}
    void SSOSyncingWithReloadSuccess() override {}
    void HandleSupportLinkAction() override { events.push_back("HandleSupportLinkAction"); }
    void HandleHudButtons(const std::string& name) override { events.push_back(name); }
    void XPBarUpdatedToNewLevel() override {}
    void HandlePurchaseSuccess(EngineDictionary*) override {}
    bool ShowRewardPopup(bool) override { return false; }
    void CollectCoinsFrom(EnginePoint) override {}
    void CollectRewardNotifyAll(const std::string&, const std::string&, std::int64_t,
                                tarnwick::RewardCollectionState) override {}
    void UpdateUserBlobWithAristocratData(EngineObject*) override {}
    bool StopAllFunctionforQuickExit() override { return false; }
    void QuickStopUserDataCallback(EngineObject*) override {}
    void StartTimersForAristocrat() override {}
    bool StopTimersForAristocrat() override { return false; }
    void PollServerHeartbeatForAristocrat() override {}
    void ResetLastUserBetForceFully() override {}
    void DelayedNotifyResultToCasino() override {}
};

} // namespace test
