/*
 * Loads the game's sheets and the machine configuration and tells the loading sequence how each
 * step ended. Bundled sheets come from the app itself; game and machine data come from a local
 * cache when its stamp matches the config, otherwise from the server, whose reply is saved through
 * a notification. Game data replies and event sheets are merged into one dictionary that
 * getSheetData reads. Event data is fetched by GetEventGameData but merged only by
 * UpdateGameDataWithEventData, so that call has to follow the fetch.
 */
#include "data/config/TWGameDataManager.h"

#include "core/TWGame.h"
#include "core/TWGameEvents.h"
#include "core/loading/TWGameLoader.h"
#include "core/loading/TWSequenceController.h"
#include "data/config/ReplyCache.h"
#include "data/player/TWUserDataManager.h"
#include "engine/app/EngineDirector.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "foundation/ErrorReport.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "net/rpc/DescribeFailure.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"

namespace tarnwick {

using namespace velisto;

namespace {

constexpr const char* kGameDataMethod = "GameData.getGameData";
constexpr const char* kEventsMethod = "TimeEventData.getEvents";

// Each cache pairs a file with the key of its stamp, so game and machine data can go out of date
// separately.
constexpr ReplyCache kGameDataCache = {"game_data_json_file.json", "GAMEDATA_TIMESTAMP_KEY"};
constexpr ReplyCache kMachineCache = {"machine_json_file.json", "MACHINEDATA_TIMESTAMP_KEY"};

std::string PlayerKey() { return TWUserDataManager::GetInstance()->GetUserIdWithPrefix(); }

void AnnounceProgress(const char* method) {
    Post(TWGameEvents::TWLoadingCompletedProcess, EngineString::Create(method));
}

std::string QuotedWindowSize() {
    const EngineSize size = EngineDirector::Shared().GetWindowSize();
    // The quotes are part of the text: a window of 1136 by 640 gives "1136x640" with its quotes.
    // The casts drop fractions and match %d.
    return engine::Format("\"%dx%d\"", static_cast<int>(size.width), static_cast<int>(size.height));
}

} // namespace

// Until the init config names the stamps, they match no cache of an earlier run.
TWGameDataManager::TWGameDataManager() {
    config.gameDataTimeStamp = config.machineConfigTimeStamp = std::to_string(engine::Clock::Seconds());
}

TWGameDataManager* TWGameDataManager::GetInstance() { return TWGame::GetGameDataManager(); }

EngineObject* TWGameDataManager::getSheetData(const std::string& name) const { return tree::Child(gameData, name); }

void TWGameDataManager::LoadBundledGameData() {
    const std::string text =
        VLSFileSaverAdapter::GetFileFileContent(VLSFileSaverAdapter::GetFilePathInBundle("game_data_bundle", "json"));
    EngineDictionary* sheets = tree::Dictionary(VLSJSONParser::ParseData(text), "content");
    if (!sheets) {
        ReportError("GameData Parse", "Error while parsing game_data_bundle: " + text);
        // The step must be reported on this path too, since the sequence learns the outcome only
        // from these calls.
        return TWSequenceController::ProcessFailed(TWGameLoader::LoadingBundleGameData);
    }
    setGameData(sheets);
    TWSequenceController::ProcessCompleted(TWGameLoader::LoadingBundleGameData);
}

void TWGameDataManager::GetGameDataWithTimeStamp() {
    // The file is read only when the stamp matches. A matching stamp with an unreadable or empty
    // file still leads to the server.
    if (!kGameDataCache.HasStamp(config.gameDataTimeStamp) || !LoadLocalGameData()) GetGameData();
}

bool TWGameDataManager::LoadLocalGameData() {
    // Failure is only returned, not reported to the sequence, because the caller then tries the
    // server.
    if (!gameDataReadComplete(kGameDataCache.Load())) return false;
    TWSequenceController::ProcessCompleted(TWGameLoader::LoadingGameData);
    return true;
}

void TWGameDataManager::GetGameData() {
    // Observed before the request goes out, so that the observer is in place when the reply's save
    // notification arrives.
    Observe(kGameDataLocalSaveNotification, this, &TWGameDataManager::SaveGameData);
    JSONRPCClient::CallServerMethodWithParamsDisableHashing(
        Callback(this, &TWGameDataManager::GetGameDataSuccess), Callback(this, &TWGameDataManager::GetGameDataFailed),
        kGameDataMethod, {PlayerKey(), TWGenericUtils::GetPlatform(), TWGenericUtils::GetGameVersion()});
    AnnounceProgress(kGameDataMethod);
}

void TWGameDataManager::GetGameDataSuccess(EngineObject* reply) {
    // Progress is announced twice per request under the same method name, once when it is sent and
    // once on its reply.
    AnnounceProgress(kGameDataMethod);
    if (!gameDataReadComplete(tree::Dictionary(reply))) {
        // The notification to save this reply is already queued behind this callback.
        StopObserving(kGameDataLocalSaveNotification, this);
        ReportErrorFromMainThread("EmptyGameDataReceived", "value : " + VLSJSONParser::GetJsonString(reply));
        return TWSequenceController::ProcessFailed(TWGameLoader::LoadingGameData);
    }
    // Counts only the load at startup; a refresh once the game is running is not tracked.
    if (!TWGame::GetInstance()->getGameLoadingCompleted())
        TarnwickAnalyticsManager::GetInstance()->TrackGameDataLoading();
    TWSequenceController::ProcessCompleted(TWGameLoader::LoadingGameData);
}

void TWGameDataManager::GetGameDataFailed(EngineObject* failure) {
    // No reply is coming to be saved, so the observer set by GetGameData is taken away again.
    StopObserving(kGameDataLocalSaveNotification, this);
    ReportError("GameData Read Failed", DescribeFailure(failure));
    TWSequenceController::ProcessFailed(TWGameLoader::LoadingGameData);
}

void TWGameDataManager::SaveGameData(EngineObject* response) {
    // Stores the stamp from the config with the reply, which is what GetGameDataWithTimeStamp
    // compares on a later run.
    kGameDataCache.Save(response, config.gameDataTimeStamp);
}

bool TWGameDataManager::gameDataReadComplete(const EngineDictionary* reply) {
    const EngineDictionary* sheets = tree::Dictionary(reply, "content");
    // A reply without sheets counts as failed and leaves the data already loaded untouched.
    if (tree::Count(sheets) == 0) return false;
    ModifyGameDataWithEventData(sheets);
    return true;
}

void TWGameDataManager::ModifyGameDataWithEventData(const EngineDictionary* sheets) {
    if (!sheets) return;
    // The cached or server sheets may be the first to arrive, with no bundled data before them.
    if (!gameData) gameData = MakeRef<EngineDictionary>();
    gameData->Merge(sheets);
}

void TWGameDataManager::GetEventGameData() {
    const std::string platform = TWGenericUtils::GetPlatform();
    // The events service is told "ios" where the platform is called "iphone"; other platform names
    // go out unchanged.
    JSONRPCClient::CallServerMethodWithParamsDisableHashing(
        Callback(this, &TWGameDataManager::GetEventGameDataSuccess),
        Callback(this, &TWGameDataManager::GetEventGameDataFailed), std::string(kEventsMethod) + "|VLSEngine",
        {"gamedata", PlayerKey(), platform == "iphone" ? "ios" : platform, TWGenericUtils::GetVersionName()});
    AnnounceProgress(kEventsMethod);
}

// The loading flow runs this request under either of two keys, so both are reported.
void TWGameDataManager::GetEventGameDataSuccess(EngineDictionary* reply) {
    // An empty reply takes the failure path, so both loading keys are still settled.
    if (!reply) return GetEventGameDataFailed();
    AnnounceProgress(kEventsMethod);
    // Stored before the event is raised, so that its handlers already find the new data.
    setEventGameData(reply);
    TWGame::GetInstance()->HandleEvent(TWGameEvents::TimeEventDataFetched);
    TWSequenceController::ProcessCompleted(TWGameLoader::LoadingGameData);
    TWSequenceController::ProcessCompleted(TWGameLoader::LoadingLTEMGameData);
}

void TWGameDataManager::GetEventGameDataFailed() {
    TWSequenceController::ProcessFailed(TWGameLoader::LoadingGameData);
    TWSequenceController::ProcessFailed(TWGameLoader::LoadingLTEMGameData);
}

void TWGameDataManager::UpdateGameDataWithEventData() {
    // Without a true status, or before any event data has arrived, the sheets stay as they are.
    if (!tree::Bool(eventGameData, "status")) return;
    // Events are merged in the order of the list, so that order matters when two of them carry the
    // same sheet.
    for (const EngineObject* event : tree::Children(tree::Array(eventGameData, "events"))) {
        ModifyGameDataWithEventData(tree::Dictionary(event, "data"));
    }
}

void TWGameDataManager::GetMachineDataWithTimeStamp() {
    if (!kMachineCache.HasStamp(config.machineConfigTimeStamp) || !LoadLocalMachineData()) GetMachineData();
}

bool TWGameDataManager::LoadLocalMachineData() {
    EngineDictionary* configuration = kMachineCache.Load();
    // A cached configuration takes the same path as a server reply, which also completes the
    // loading step.
    if (configuration) GetMachineDataSuccess(configuration);
    // False sends GetMachineDataWithTimeStamp on to the server.
    return configuration != nullptr;
}

void TWGameDataManager::GetMachineData() {
    // As with the game data, the observer has to be there before the reply can be announced for
    // saving.
    Observe(kMachineConfigLocalSaveNotification, this, &TWGameDataManager::SaveMachineData);
    JSONRPCClient::CallServerMethodWithParamsDisableHashing(
        Callback(this, &TWGameDataManager::GetMachineDataSuccess),
        Callback(this, &TWGameDataManager::GetMachineDataFailed), "machineConfig.getAllMachineConfig",
        {PlayerKey(), TWGenericUtils::GetOS(), TWGenericUtils::GetGameVersion(), QuotedWindowSize(),
         TWGenericUtils::GetPlatform()});
}

void TWGameDataManager::GetMachineDataSuccess(EngineDictionary* reply) {
    // There is no failure object in this case, so null is passed on to be described.
    if (!reply) return GetMachineDataFailed(nullptr);
    // The configuration is taken in before the step is completed, so that whatever runs next can
    // rely on it.
    machineDataReadComplete(reply);
    TWSequenceController::ProcessCompleted(TWGameLoader::LoadingMachineData);
}

void TWGameDataManager::GetMachineDataFailed(EngineObject* failure) {
    ReportError("Machine Data Read Failed", DescribeFailure(failure));
    TWSequenceController::ProcessFailed(TWGameLoader::LoadingMachineData);
}

void TWGameDataManager::SaveMachineData(EngineObject* response) {
    // Saved under the machine stamp, apart from the game data's, so a change to one does not force
    // the other to be fetched again.
    kMachineCache.Save(response, config.machineConfigTimeStamp);
}

} // namespace tarnwick
