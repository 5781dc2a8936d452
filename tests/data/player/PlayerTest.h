#pragma once

#include "data/player/SunnyUserData.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "server/DevServer.h"
#include "server/PlayerRecord.h"
#include "tests/support/HostTest.h"
#include "tests/support/TestGameDelegate.h"

namespace test {

/// Waits for a request of the user-data manager and keeps what it is told.
struct Waiter : tarnwick::TWUserDataUIRefreshDelegate {
    void UpdateUIAfterFetchingData(const std::string& toldTag, bool toldSuccess, EngineDictionary* toldReply) override;

    int calls = 0;
    std::string tag;
    bool success = false;
    Ref<EngineDictionary> reply;
    std::function<void()> whenTold;
};

/// Notes which screens and popups are asked for, and makes none.
struct RecordingGameDelegate : TestGameDelegate {
    Ref<velisto::VLSGameScreen> CreateScreenObject(const std::string& name) override;
    Ref<tarnwick::TWPopupScreen> CreatePopupObject(const std::string& name, EngineDictionary* parameters) override;
    bool ShowRewardPopup(bool) override {
        ++rewardPopups;
        return true;
    }

    std::vector<std::string> screens;
    std::vector<std::string> popups;
    Ref<EngineDictionary> popupParameters;
    int rewardPopups = 0;
};

/// The game singleton with the app's record, talking to the development server as the player `kPlayer`.
class PlayerTest : public HostTest {
protected:
    static constexpr const char* kPlayer = "player-a";
    static constexpr const char* kFetch = "User.getData";
    static constexpr const char* kFullSave = "User.setData";
    static constexpr const char* kDeltaSave = "User.setOffsetDataWithHashing";

    PlayerTest();

    static tarnwick::TWUserDataManager& Manager() { return *tarnwick::TWUserDataManager::GetInstance(); }
    static sunnyCove::SunnyUserData& Record() { return *sunnyCove::SunnyUserData::GetInstance(); }
    static EngineDictionary* Tree(const std::string& json);

    /// Installs a new record, fetches and initialises it as loading does, and waits for a migration's save.
    void Load();
    /// Loads a player who has saved before and has these coins.
    void LoadWithCoins(std::int64_t coins);
    void ChangeOnServer(const std::function<void(server::PlayerRecord&)>& change, const std::string& key = kPlayer);
    /// On the server and in the client's game data.
    void SetSheet(const std::string& name, const std::string& rowsJson);

    /// Runs the request, and frames until the notification arrives; returns the outcome that it carries.
    bool Await(const char* notification, const std::function<void()>& request);
    /// Runs the request, and frames until its delegate is told; returns the success flag.
    bool Await(const std::function<void(Waiter*)>& request);
    bool FullSave();
    bool DeltaSave();
    bool Refresh();
    void AwaitRequests(const std::string& method, int count);
    /// Of the latest request of that method.
    Json::Value SentParameters(const std::string& method);
    /// The first signed parameter of the latest request, without its signature.
    Json::Value SentSigned(const std::string& method);

    RecordingGameDelegate game;
    Waiter waiter;
};

} // namespace test
