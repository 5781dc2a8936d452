// Loading, the server's challenge events, the refresh of the player record and the swap.

#include "features/challenges/TWDailyChallengeManager.h"

#include "casino/CasinoAccess.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "core/loading/TWGameLoader.h"
#include "core/loading/TWSequenceController.h"
#include "data/config/TWGameDataManager.h"
#include "data/config/TWObjective.h"
#include "data/config/TWObjectiveList.h"
#include "data/config/TWQuest.h"
#include "data/config/TWQuestReward.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Log.h"
#include "features/challenges/DCIntroUnlockWidgetView.h"
#include "features/challenges/DailyChallengePopup.h"
#include "features/challenges/TWBingoAction.h"
#include "features/challenges/TWBlackJackAction.h"
#include "features/challenges/TWDailyChallengeRecords.h"
#include "features/challenges/TWGenericAction.h"
#include "features/challenges/TWQuestConfig.h"
#include "features/challenges/TWSlotAction.h"
#include "foundation/ErrorReport.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/device/PlatformSoundManager.h"
#include "services/device/TWGenericUtils.h"

namespace tarnwick {
namespace {

using velisto::TWGenericUtils;

// The order matters: InitQuestEngine passes these by index as the five arguments of
// InitWithSheetNames.
constexpr const char* kQuestSheets[] = {"QuestSets", "Quests", "ObjectiveLists", "Objectives", "Conditions"};
constexpr const char* kRewardsSheet = "QuestRewards";
constexpr const char* kSpinner = "ProgressSpinner";

std::string Json(const EngineObject* tree) { return velisto::VLSJSONParser::GetJsonString(tree); }

// Null while there is no player record.
EngineDictionary* PlayerDetails() {
    TWUserData* record = TWGame::GetUserData();
    return record ? record->dailyChallengeDetails.Get() : nullptr;
}

using whitelabel::PlayerService;

// Both callers first check that the details are not empty. This does not register the notification
// delegate; FeedQuestEngine adds that.
void InitQuestEngine(EngineDictionary* details) {
    TWQuestManager* quests = TWQuestManager::GetInstance();
    quests->SetUserQuestData(details);
    quests->InitWithSheetNames(kQuestSheets[0], kQuestSheets[1], kQuestSheets[2], kQuestSheets[3], kQuestSheets[4]);
}

} // namespace

TWDailyChallengeManager::TWDailyChallengeManager() = default;

// The record may outlive this manager (a sign-in keeps it), so its progress is left as it is.
TWDailyChallengeManager::~TWDailyChallengeManager() {
    TWQuestManager* quests = TWQuestManager::GetInstance();
    // Another object may have registered itself as delegate by now, and its registration must
    // survive this destructor.
    if (quests->getNotificationDelegate() == this) quests->setNotificationDelegate(nullptr);
    // The engine lets go of the record's details before it drops its own data.
    quests->SetUserQuestData(nullptr);
    quests->DistroyDataAfterFBSync();
}

void TWDailyChallengeManager::Initialize() {
    soundManager = std::make_unique<PlatformSoundManager>();
    soundManager->LoadSoundConfigFile(kSoundConfig, "");
    velisto::Observe(TWQuestManager::TWQUEST_COMPLETED, this, &TWDailyChallengeManager::TakeQuestCompletedAction);
    velisto::Observe(TWQuestManager::TWQUEST_SET_COMPLETED, this, &TWDailyChallengeManager::QuestSetCompleted);
    const VOVector<TWQuestConfig> rows = TWGame::GetGameDataManager()->GetVOVector<TWQuestConfig>("questConfig");
    // Only the first configuration row counts.
    questConfig = rows.empty() ? nullptr : rows.front();
    // When the challenges are on, the loading step is completed later, after the fetch and the
    // record refresh.
    if (QuestsEnabled()) return GetDailyChallengeFromServer(kLoadingFetch);
    // With the challenges off the record is still refreshed, but nobody here waits for it, so the
    // loading step is completed at once.
    PlayerService().UserDataRefreshServer("", nullptr);
    CompleteLoadingStep();
}

void TWDailyChallengeManager::InitializeWithUserData() {
    // Uses the record already at hand and joins the normal path where a refresh would have ended,
    // without asking the server.
    if (QuestsEnabled()) UserDataRefreshCompleted();
}

// Without a configuration row the challenges are off.
bool TWDailyChallengeManager::QuestsEnabled() const { return questConfig && questConfig->questEnabled; }

TWQuestConfig* TWDailyChallengeManager::getQuestConfig() const { return questConfig; }

// Reached from a start with the challenges off, from a finished record refresh and from an
// abandoned loading fetch.
void TWDailyChallengeManager::CompleteLoadingStep() {
    velisto::TWSequenceController::ProcessCompleted(TWGameLoader::LoadingDailyChallenge);
}

void TWDailyChallengeManager::GetDailyChallengeFromServer(const std::string& suffix) {
    // Kept so that a retry repeats the same kind of fetch, and so that the failure handler knows
    // whether a spinner or the loading step is waiting.
    fetchSuffix = suffix;
    const std::string platform = TWGenericUtils::GetPlatform();
    velisto::JSONRPCClient::CallServerMethodWithParamsDisableHashing(
        Callback(this, &TWDailyChallengeManager::GetDailyChallengeFromServerSuccess),
        Callback(this, &TWDailyChallengeManager::GetDailyChallengeFromServerFailure), kFetchMethod + suffix,
        {suffix, PlayerService().GetUserIdWithPrefix(), platform == "iphone" ? "ios" : platform,
         TWGenericUtils::GetVersionName()});
    if (suffix == kRefreshFetch) TWGenericUtils::ShowCustomLoader(kSpinner);
}

void TWDailyChallengeManager::GetDailyChallengeFromServerSuccess(EngineDictionary* reply) {
    if (!reply) return;
    // A success gives the next fetch its full number of retries again.
    fetchRetries = 0;
    engine::Log("GetDailyChallengeFromServerSuccess: %s", Json(reply).c_str());
    // Observing starts before the refresh is requested, so its completion cannot be missed. Both
    // come before the status check because UserDataRefreshCompleted hides the spinner and
    // completes the loading step, which is needed even when the reply brings no challenges.
    velisto::Observe(TWUserDataManager::RefreshUserDataSucess, this,
                     &TWDailyChallengeManager::UserDataRefreshCompleted);
    PlayerService().UserDataRefreshServer("", nullptr);
    if (!tree::Bool(reply, "status")) return;
    // Only the first event of the reply is read.
    EngineDictionary* block = tree::Dictionary(tree::At(tree::Array(reply, "events"), 0), "dailyChallengeData");
    if (!block) return;
    UpdateDailyChallengeFromServerSuccess(block);
    // A block without a mega challenge leaves the current one in place.
    if (EngineDictionary* mega = tree::Dictionary(block, "megaChallenge")) UpdateMegaChallengeFromServerSuccess(mega);
}

void TWDailyChallengeManager::GetDailyChallengeFromServerFailure(EngineDictionary* reply) {
    engine::Log("GetDailyChallengeFromServerFailure: %s", Json(reply).c_str());
    // A retry goes out at once, with no pause, until the count reaches kFetchRetries.
    if (fetchRetries < kFetchRetries) {
        ++fetchRetries;
        return GetDailyChallengeFromServer(fetchSuffix);
    }
    velisto::ReportError("Daily Challenge Fetch from Server Failed- TimeEventData.getEvents|VLSEngine - " + fetchSuffix,
                         Json(reply));
    // Given up: the spinner goes so that touch works again, and loading goes on without the challenges.
    if (fetchSuffix == kRefreshFetch) TWGenericUtils::HideCustomLoader();
    if (fetchSuffix == kLoadingFetch) CompleteLoadingStep();
}

void TWDailyChallengeManager::UpdateDailyChallengeFromServerSuccess(EngineDictionary* block) {
    setCurrentDailyChallengeData(TWBasicVO::Build<TWDailyChallengeData>(block));
}

void TWDailyChallengeManager::UpdateMegaChallengeFromServerSuccess(EngineDictionary* block) {
    setCurrentMegaChallengeData(TWBasicVO::Build<TWMegaChallengeData>(block));
    // The shown points start level with the real ones, so a freshly loaded challenge has no gain
    // left to display.
    currentMegaChallenge->displayedPoints = currentMegaChallenge->currentPoints;
}

TWDailyChallengeData* TWDailyChallengeManager::getCurrentDailyChallengeData() const { return currentDailyChallenge; }

void TWDailyChallengeManager::setCurrentDailyChallengeData(TWDailyChallengeData* data) { currentDailyChallenge = data; }

TWMegaChallengeData* TWDailyChallengeManager::getCurrentMegaChallengeData() const { return currentMegaChallenge; }

void TWDailyChallengeManager::setCurrentMegaChallengeData(TWMegaChallengeData* data) { currentMegaChallenge = data; }

DailyChallengePopup* TWDailyChallengeManager::getDCPopup() const { return challengePopup; }

void TWDailyChallengeManager::setDCPopup(DailyChallengePopup* popup) { challengePopup = popup; }

void TWDailyChallengeManager::UserDataRefreshCompleted() {
    TWGenericUtils::HideCustomLoader();
    // The observation is for one refresh only, so later refreshes of the record for other reasons
    // do not run this again.
    velisto::StopObserving(TWUserDataManager::RefreshUserDataSucess, this);
    // With empty details there is nothing to feed the engine, and a pending request to show the
    // list stays pending for a later refresh.
    if (tree::Count(PlayerDetails()) > 0) {
        InstallQuestRewards();
        // The engine is fed before the loaded event is triggered, so the event meets the player's
        // current quests.
        FeedQuestEngine();
        TriggerGenericEventAction(TWGenericAction::kChallengesLoaded);
        // The flag is cleared as it is read, so one request shows the list once.
        if (std::exchange(showListAfterRefresh, false)) ShowListAfterRefresh();
        questDataLoaded = true;
    }
    // The step is completed even when the details were empty, so loading does not hang on a player
    // without challenges.
    gameDataRefreshCompleted = true;
    CompleteLoadingStep();
}

void TWDailyChallengeManager::InstallQuestRewards() {
    // The rewards are read from the game data under their id, so changes to that data must be in
    // place before this call.
    setQuestRewards(TWGame::GetGameDataManager()->GetVODictionary<TWQuestReward>(kRewardsSheet, "id"));
}

void TWDailyChallengeManager::FeedQuestEngine() {
    InitQuestEngine(PlayerDetails());
    // The destructor undoes this registration.
    TWQuestManager::GetInstance()->setNotificationDelegate(this);
}

void TWDailyChallengeManager::ShowListAfterRefresh() {
    // There are three outcomes. No rows closes the popup and shows the unavailable text; no open
    // popup, or a mega challenge with a status above 0, opens a new list popup; otherwise the open
    // popup is reloaded in place.
    const bool haveRows = tree::Count(GetDailyChallengeListData()) > 0;
    DailyChallengePopup* popup = getDCPopup();
    if (!haveRows) {
        CloseChallengePopup();
        if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager())
            sideMenu->ShowSideMenuProgress(questConfig ? questConfig->questUnavailableText : "", false, "", "", 0);
    } else if (!popup || (currentMegaChallenge && currentMegaChallenge->status > 0)) {
        ShowDailyChallengeListPopup();
    } else {
        popup->ReloadDCWidget();
    }
}

void TWDailyChallengeManager::CloseChallengePopup() {
    DailyChallengePopup* popup = getDCPopup();
    // The popup is forgotten before it is closed, so code that runs during the closing and asks
    // for it gets null instead of a popup on its way out.
    setDCPopup(nullptr);
    if (popup) popup->ClosePopUp();
}

void TWDailyChallengeManager::RefreshQuestData(EngineDictionary* block) {
    // The old rows go first; until they are built again, TakeQuestCompletedAction skips its badge
    // and sound.
    listData->Clear();
    if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager())
        sideMenu->DecrementSideMenuBadgeCount(0, velisto::SideMenuDailyChallenge);
    // Given a block, only the daily data is replaced. Without one, everything known about the
    // challenges is dropped, including the player's progress, and fetched anew.
    if (block) {
        UpdateDailyChallengeFromServerSuccess(block);
    } else {
        TWQuestManager::GetInstance()->DistroyDataAfterFBSync();
        setCurrentDailyChallengeData(nullptr);
        setCurrentMegaChallengeData(nullptr);
        setQuestRewards(nullptr);
        if (TWUserData* record = TWGame::GetUserData()) {
            record->dailyChallengeDetails->Clear();
            // The record's parameters also hold details under this name, so they are emptied too
            // and no old progress remains there.
            if (auto* baseline = tree::Dictionary(record->getParameters(), "dailyChallengeDetails")) baseline->Clear();
        }
        GetDailyChallengeFromServer(kRefreshFetch);
    }
    // Taken up by UserDataRefreshCompleted once the record has details again.
    showListAfterRefresh = true;
}

void TWDailyChallengeManager::SkipDailyChallenge(const std::string& swapKey, const std::string& questId) {
    velisto::JSONRPCClient::CallServerMethodWithParams(
        Callback(this, &TWDailyChallengeManager::SkipDailyChallengeSuccess),
        Callback(this, &TWDailyChallengeManager::SkipDailyChallengeFailure), kSkipMethod,
        {PlayerService().GetUserIdWithPrefix(), TWGenericUtils::GetPlatform(), TWGenericUtils::GetGameVersion(),
         swapKey, questId});
    // Both reply handlers have to hide this spinner.
    TWGame::GetTWGameDelegate()->ShowLoadSpinner(kSkipSpinner);
}

void TWDailyChallengeManager::SkipDailyChallengeSuccess(EngineDictionary* reply) {
    engine::Log("TWDailyChallengeManager::SkipDailyChallengeSuccess %s", Json(reply).c_str());
    // The game data is changed first because InstallQuestRewards and the quest sheets below draw
    // on it.
    TWGame::GetGameDataManager()->ModifyGameDataWithEventData(tree::Dictionary(reply, "data"));
    // A reply without this block makes RefreshQuestData clear everything and fetch again. The
    // details are then empty, so the engine is not started below but when that fetch's refresh
    // completes.
    RefreshQuestData(tree::Dictionary(reply, "dailyChallengeData"));
    InstallQuestRewards();
    EngineDictionary* details = PlayerDetails();
    engine::Log("TWDailyChallengeManager::User Data after Skip %s", Json(details).c_str());
    if (tree::Count(details) > 0) InitQuestEngine(details);
    if (DailyChallengePopup* popup = getDCPopup()) {
        // Called for its effect: RefreshQuestData emptied the rows, and they have to be built
        // again before the popup reloads from them.
        GetDailyChallengeListData();
        popup->ReloadDCWidget();
    }
    TWGame::GetTWGameDelegate()->HideLoadSpinner(kSkipSpinner);
}

// A failed swap leaves the challenges as they were; only the spinner goes.
void TWDailyChallengeManager::SkipDailyChallengeFailure(EngineDictionary* reply) {
    engine::Log("TWDailyChallengeManager::SkipDailyChallengeFailure %s", Json(reply).c_str());
    TWGame::GetTWGameDelegate()->HideLoadSpinner(kSkipSpinner);
}

void TWDailyChallengeManager::TakeQuestCompletedAction(TWQuest* quest) {
    if (!quest) return;
    EngineDictionary* details = TWQuestManager::GetInstance()->getUserObjectiveDetails();
    for (const TWObjectiveList* list : quest->GetObjectiveLists()) {
        for (const TWObjective* objective : list->GetObjectives()) {
            // Every objective of every list is marked, but only where the player already has an
            // entry; none is created. The status is stored as text, not as a number.
            if (auto* entry = tree::Dictionary(details, objective->GetID()))
                entry->Set("status", EngineString::Create("1"));
        }
    }
    // The progress above is marked in any case; the badge, animation and sound come only once the
    // list has rows.
    if (listData->IsEmpty()) return;
    if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager()) {
        sideMenu->IncrementSideMenuBadgeCount(1, velisto::SideMenuDailyChallenge);
        sideMenu->ShowCustomAnimationInSlideMenu(velisto::SideMenuDailyChallenge, 1);
    }
    if (soundManager) soundManager->PlaySound("QuestCompletedIcon");
}

// The only save of a spin starts before its set is marked complete, so a completed set is saved on its own.
void TWDailyChallengeManager::QuestSetCompleted() { PlayerService().SaveModifiedUserData(); }

void TWDailyChallengeManager::TriggerGenericEventAction(int eventType) {
    // Players in their first day, with a count of 0 days since joining, trigger no events.
    if (!QuestsEnabled() || PlayerService().daysSinceJoining < 1) return;
    const EngineDictionary* mega = tree::Dictionary(PlayerDetails(), "megaChallenge");
    // The mega challenge's status is read from the player's details here, not from
    // currentMegaChallenge. No entry, or a status of 1 or more, stops the event.
    if (!mega || tree::Int(mega, "status") >= 1) return;
    // Both periods must still be running, and exactly 0 seconds left counts as over. Missing
    // challenge data also gives 0 and so stops the event.
    if (GetDailyChallengeRemainingTime() <= 0 || GetMegaChallengeRemainingTime() <= 0) return;
    TWGenericActionTrigger trigger;
    trigger.eventType = eventType;
    trigger.TriggerGenericAction();
}

std::int64_t TWDailyChallengeManager::GetDailyChallengeRemainingTime() const {
    // Measured against the server's time, not the device's clock. The result is not clamped: an
    // end at 1000 with the time at 1060 gives -60, so callers should test for 0 or less.
    return currentDailyChallenge ? currentDailyChallenge->endTime - PlayerService().GetCurrentServerTime() : 0;
}

std::int64_t TWDailyChallengeManager::GetMegaChallengeRemainingTime() const {
    // Follows the same rules as the daily time: negative once past the end, and 0 without a mega
    // challenge.
    return currentMegaChallenge ? currentMegaChallenge->endTime - PlayerService().GetCurrentServerTime() : 0;
}

} // namespace tarnwick
