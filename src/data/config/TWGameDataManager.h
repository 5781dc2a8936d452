#pragma once

#include "data/config/InitConfig.h"
#include "data/config/TWBasicVO.h"

#include <typeinfo>

namespace tarnwick {

/// The server-driven configuration of the casino: the init config, the game data (sheets by name) and the machine
/// configuration. The game data starts as the shipped copy; the server's sheets, or their verified cache, and then
/// the timed events replace whole sheets of it. Each loading operation ends by reporting its step to the sequencer.
class TWGameDataManager : public EngineObject {
public:
    /// The name under which the consent widget waits, in the delegate manager, for `UpdateCCPAStatus`.
    static constexpr const char* kCCPAStatusDelegate = "CCPAStatus";

    TWGameDataManager();
    /// The game's manager; null until the game has a delegate.
    static TWGameDataManager* GetInstance();

    /// Null when there is no such sheet.
    EngineObject* getSheetData(const std::string& name) const;

    // The lookups of `TWBasicVO` by sheet name. They build new records on every call; a missing sheet is empty.

    template <class T>
    EngineArray* GetVOArray(const std::string& sheet) const {
        return TWBasicVO::GetVOArray<T>(getSheetData(sheet));
    }
    template <class T>
    EngineArray* GetVOArray(const EngineObject* rows) const {
        return TWBasicVO::GetVOArray<T>(rows);
    }
    template <class T>
    EngineDictionary* GetVODictionary(const std::string& sheet, std::string_view keyField) const {
        return TWBasicVO::GetVODictionary<T>(getSheetData(sheet), keyField);
    }
    template <class T>
    VOMap<T> GetVOMap(const std::string& sheet, std::string_view keyField) const {
        return TWBasicVO::GetVOMap<T>(getSheetData(sheet), keyField);
    }
    template <class T>
    VOVector<T> GetVOVector(const std::string& sheet) const {
        return TWBasicVO::GetVOVector<T>(getSheetData(sheet));
    }
    /// For the sheets of one row; null when there is none.
    template <class T>
    Ref<T> GetFirstVO(const std::string& sheet) const {
        const auto rows = TWBasicVO::RowsOf(getSheetData(sheet));
        return rows.empty() ? Ref<T>() : TWBasicVO::Build<T>(rows.front());
    }

    /// Keeps the sheet's first row as the shared record of its class. An empty sheet gives null and changes nothing.
    template <class T>
    T* SetDataVO(const std::string& sheet) {
        const Ref<T> record = GetFirstVO<T>(sheet);
        if (record && dataVOs) dataVOs->Set(typeid(T).name(), record);
        return record.Autoreleased();
    }
    template <class T>
    T* GetDataVO() const {
        return dataVOs ? dynamic_cast<T*>(dataVOs->Get(typeid(T).name())) : nullptr;
    }

    void LoadBundledGameData();
    /// From the cache when it carries the announced stamp and verifies, otherwise from the server.
    void GetGameDataWithTimeStamp();
    bool LoadLocalGameData();
    void GetGameData();
    /// Merges the reply's "content"; false when that is missing or empty.
    bool gameDataReadComplete(const EngineDictionary* reply);
    /// Replaces whole sheets by name.
    void ModifyGameDataWithEventData(const EngineDictionary* sheets);

    void GetEventGameData();
    /// Applies the timed events that were fetched last; later events win.
    void UpdateGameDataWithEventData();

    void GetMachineDataWithTimeStamp();
    bool LoadLocalMachineData();
    void GetMachineData();
    void machineDataReadComplete(EngineDictionary* configuration) { setMachineData(configuration); }

    void GetInitConfig();
    void GetInitConfigSuccess(EngineDictionary* reply);
    /// Applies the game config; false when it is missing or orders maintenance, an update or a ban.
    bool CanLoadAfterSettingConfig(const EngineDictionary* outerConfig);
    void FetchTWPlatformAPITokenFromServer();
    /// "0" when the player opted in, "1" when out.
    void UpdateCCPAStatus(const std::string& status);
    void ShowGDPR();

    InitConfig& GetConfig() { return config; }
    const InitConfig& GetConfig() const { return config; }
    bool isPurchaseEnabled() const { return config.purchaseEnabled; }
    bool isLeanplumEnabled() const { return config.leanplumEnabled; }
    bool isTRCEnabled() const { return config.trcEnabled; }
    const std::string& GetLoyaltyMallURL() const { return config.loyaltyMallURL; }
    const std::string& GetLeanplumGuestName() const { return config.leanplumGuestName; }
    bool getIsCCPA() const { return config.isCCPA; }
    const std::string& getCCPATOSURL() const { return config.ccpaTermsURL; }
    const std::string& getCCPAPPURL() const { return config.ccpaPrivacyURL; }
    const std::string& getCCPAMessage() const { return config.ccpaMessage; }
    bool getDismissableCCPA() const { return config.dismissibleCCPA; }
    const std::string& getPlatformAPIURL() const { return config.platformAPIURL; }
    void setPlatformAPIURL(const std::string& url) { config.platformAPIURL = url; }
    const std::string& getPlatformAPIToken() const { return platformAPIToken; }
    void setPlatformAPIToken(const std::string& token) { platformAPIToken = token; }

    // Any of these may be null: read them through `tree::`.

    EngineDictionary* getGameConfig() const { return gameConfig; }
    void setGameConfig(EngineDictionary* dictionary) { gameConfig = dictionary; }
    EngineDictionary* getGameData() const { return gameData; }
    void setGameData(EngineDictionary* dictionary) { gameData = dictionary; }
    EngineDictionary* getEventGameData() const { return eventGameData; }
    void setEventGameData(EngineDictionary* dictionary) { eventGameData = dictionary; }
    EngineDictionary* getMachineData() const { return machineData; }
    void setMachineData(EngineDictionary* dictionary) { machineData = dictionary; }
    EngineDictionary* getCustomConfig() const { return customConfig; }
    void setCustomConfig(EngineDictionary* dictionary) { customConfig = dictionary; }
    EngineDictionary* getAPIConfig() const { return apiConfig; }
    void setAPIConfig(EngineDictionary* dictionary) { apiConfig = dictionary; }
    EngineDictionary* getDataVOs() const { return dataVOs; }
    void setDataVOs(EngineDictionary* dictionary) { dataVOs = dictionary; }

private:
    void GetGameDataSuccess(EngineObject* reply);
    void GetGameDataFailed(EngineObject* failure);
    void SaveGameData(EngineObject* response);
    void GetEventGameDataSuccess(EngineDictionary* reply);
    void GetEventGameDataFailed();
    void GetMachineDataSuccess(EngineDictionary* reply);
    void GetMachineDataFailed(EngineObject* failure);
    void SaveMachineData(EngineObject* response);

    void GetInitConfigFailed();
    void ReadServerSettings(const EngineDictionary* reply);
    void ReadPlatformSettings(const EngineDictionary* reply);
    /// Returns whether the two init steps are left for a login flow to report.
    bool ContinueLoading(const EngineDictionary* reply);
    void ApplyGameConfig(const EngineDictionary* outerConfig);
    bool AlertStopConditions();
    void TWPlatformAPITokenSuccess(EngineDictionary* reply);
    void TWPlatformAPITokenFailed(EngineDictionary* reply);
    void UpdateCCPAStatusSuccess(EngineObject* reply);
    void UpdateCCPAStatusFailed(EngineObject* failure);

    InitConfig config;
    std::string platformAPIToken;
    Ref<EngineDictionary> gameConfig;
    Ref<EngineDictionary> customConfig;
    Ref<EngineDictionary> apiConfig;
    Ref<EngineDictionary> gameData;
    Ref<EngineDictionary> eventGameData = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> machineData;
    Ref<EngineDictionary> dataVOs = MakeRef<EngineDictionary>();
};

} // namespace tarnwick
