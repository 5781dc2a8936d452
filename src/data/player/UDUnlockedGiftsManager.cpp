/*
 * Stores unlocked gifts in the user defaults and, on loading, hands machines to the machine
 * manager and one XP blast to SunnyCoveUtils. Each load looks at the stored dictionary first and
 * turns to the player record only when that is empty; live gifts found in the record are also
 * copied to the defaults, where the next load finds them. Expiry is judged by the server's time,
 * and expired gifts are removed from the dictionary in place before it is used. The source they
 * came from is then synchronized or saved.
 */
#include "data/player/UDUnlockedGiftsManager.h"

#include "casino/app/SunnyCoveUtils.h"
#include "core/TWMachineCategory.h"
#include "data/player/SunnyUserData.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Log.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "lobby/catalogue/TWMachineManager.h"

namespace sunnyCove {
namespace {

using velisto::UserDefaults;

constexpr const char* kValueKey = "value";
constexpr const char* kMachineEndKey = "unlock_time";
constexpr const char* kXpBlastEndKey = "endTime";
constexpr const char* kRecordXpBlastKey = "bonusXPData";

std::int64_t ServerTime() { return tarnwick::TWUserDataManager::GetInstance()->GetCurrentServerTime(); }

/// Whether anything was removed.
bool RemoveExpired(EngineDictionary& gifts, const char* endKey) {
    const int countBefore = gifts.Count();
    for (const std::string& key : gifts.Keys()) {
        const EngineDictionary* gift = tree::Dictionary(&gifts, key);
        // A gift ends at its end time, not after it: one ending at 1000 is removed when the server
        // time is 1000. Entries that are not dictionaries stay.
        if (gift && tree::Int64(gift, endKey) <= ServerTime()) gifts.Remove(key);
    }
    return gifts.Count() != countBefore;
}

EngineDictionary* StrongestXpBlast(const EngineDictionary* blasts) {
    EngineDictionary* strongest = nullptr;
    for (EngineDictionary* blast : tree::Each<EngineDictionary>(blasts)) {
        // The comparison is strict, so among equals the first one met stays: of the multipliers 2,
        // 3 and 3 the middle blast is returned. An empty dictionary gives null.
        if (tree::Int(blast, "multiplier") > tree::Int(strongest, "multiplier")) strongest = blast;
    }
    return strongest;
}

void StoreGifts(const std::string& key, EngineDictionary* gifts) {
    EngineDictionary* stored = tree::Dictionary(UserDefaults().getEngineObject(key));
    if (tree::Count(stored) == 0) {
        UserDefaults().setEngineObject(gifts, key);
    } else if (gifts && gifts != stored) {
        // Merging changes the stored dictionary directly, with no setEngineObject after it, so
        // this counts on getEngineObject handing out the stored object itself. The copy keeps
        // later changes to the caller's gifts out of the store.
        stored->Merge(gifts->DeepCopy());
    }
}

std::string StoredText(const std::string& key, UDDataType type) {
    switch (type) {
    case UDDataType::Int: return std::to_string(UserDefaults().getInt(key));
    // std::to_string writes six decimals, so a stored 1.5 comes back as "1.500000".
    case UDDataType::Float: return std::to_string(UserDefaults().getFloat(key));
    case UDDataType::Double: return std::to_string(UserDefaults().getDouble(key));
    case UDDataType::Bool: return UserDefaults().getBool(key) ? "1" : "0";
    case UDDataType::Long:
    case UDDataType::LongLong: return std::to_string(UserDefaults().getLongLong(key));
    case UDDataType::Unsigned: return std::to_string(UserDefaults().getUInt(key));
    default: return UserDefaults().getString(key);
    }
}

} // namespace

UDUnlockedGiftsManager* UDUnlockedGiftsManager::GetInstance() {
    static UDUnlockedGiftsManager instance;
    return &instance;
}

void UDUnlockedGiftsManager::SaveToLocalUnlockedGift(const std::string& key, EngineDictionary* gift, UDDataType type) {
    const EngineString value(tree::Text(gift, kValueKey));
    switch (type) {
    case UDDataType::Int: UserDefaults().setInt(value.ToInt(), key); break;
    case UDDataType::Float: UserDefaults().setFloat(value.ToFloat(), key); break;
    case UDDataType::Double: UserDefaults().setDouble(value.ToDouble(), key); break;
    // Only the exact text "1" is true, matching what StoredText writes; "true" would be stored as
    // false.
    case UDDataType::Bool: UserDefaults().setBool(value.GetText() == "1", key); break;
    case UDDataType::Long: UserDefaults().setLong(value.ToInt64(), key); break;
    case UDDataType::LongLong: UserDefaults().setLongLong(value.ToInt64(), key); break;
    case UDDataType::Unsigned: UserDefaults().setUInt(value.ToUnsigned(), key); break;
    case UDDataType::Text: UserDefaults().setString(value.GetText(), key); break;
    case UDDataType::Dictionary: StoreGifts(key, gift); break;
    }
    UserDefaults().synchronize();
}

EngineDictionary* UDUnlockedGiftsManager::GetFromLocalUnlockedGift(const std::string& key, UDDataType type) const {
    if (type == UDDataType::Dictionary) return tree::Dictionary(UserDefaults().getEngineObject(key));
    // This range relies on the order of UDDataType: a new scalar type must stand between Int and
    // Unsigned to be read back. The haveKey test tells a stored 0 from a missing value.
    const bool isNumber = type >= UDDataType::Int && type <= UDDataType::Unsigned;
    if (type != UDDataType::Text && !(isNumber && UserDefaults().haveKey(key))) return nullptr;
    return tree::MakeDictionary({{kValueKey, StoredText(key, type)}});
}

void UDUnlockedGiftsManager::LoadAllUnlockedMachines(tarnwick::TWMachineCategory) {
    const Ref<EngineDictionary> machines = GetFromLocalUnlockedGift(kGiftedMachinesKey, UDDataType::Dictionary);
    // The source is chosen before expired machines are dropped. If all the stored ones have
    // expired, the manager gets an empty dictionary now, and the record is asked at the next load.
    if (tree::Count(machines) == 0) {
        LoadMachinesFromRecord();
        return;
    }
    if (RemoveExpired(*machines, kMachineEndKey)) UserDefaults().synchronize();
    tarnwick::TWMachineManager::GetInstance()->setGiftedMachines(machines);
}

void UDUnlockedGiftsManager::LoadMachinesFromRecord() {
    SunnyUserData* record = SunnyUserData::GetInstance();
    if (!record || tree::Count(record->unlockedGifts) == 0) return;
    if (RemoveExpired(*record->unlockedGifts, kMachineEndKey)) record->SaveUserDataToServer();
    // Removing expired gifts may have emptied the record, so it is tested a second time before
    // anything is stored or handed on.
    if (record->unlockedGifts->IsEmpty()) return;
    SaveToLocalUnlockedGift(kGiftedMachinesKey, record->unlockedGifts, UDDataType::Dictionary);
    tarnwick::TWMachineManager::GetInstance()->setGiftedMachines(record->unlockedGifts);
}

void UDUnlockedGiftsManager::LoadXpBlastEvent() {
    const Ref<EngineDictionary> blasts = GetFromLocalUnlockedGift(kXpBlastsKey, UDDataType::Dictionary);
    if (tree::Count(blasts) == 0) {
        LoadXpBlastFromRecord();
        return;
    }
    if (RemoveExpired(*blasts, kXpBlastEndKey)) UserDefaults().synchronize();
    // Null here means that every stored blast has just expired; nothing is activated then.
    if (EngineDictionary* strongest = StrongestXpBlast(blasts))
        SunnyCoveUtils::GetInstance()->ActivateXpBlast(strongest);
}

void UDUnlockedGiftsManager::LoadXpBlastFromRecord() {
    SunnyUserData* record = SunnyUserData::GetInstance();
    const Ref<EngineDictionary> blast = record ? tree::Dictionary(record->giftData, kRecordXpBlastKey) : nullptr;
    if (tree::Count(blast) == 0) return;
    // The record holds a single blast, so an expired one is removed whole and the record saved,
    // which spares later loads from meeting it again.
    if (tree::Int64(blast, kXpBlastEndKey) <= ServerTime()) {
        record->giftData->Remove(kRecordXpBlastKey);
        record->SaveUserDataToServer();
        return;
    }
    SunnyCoveUtils::GetInstance()->ActivateXpBlast(blast);
    const std::string eventKey = "xp_blast_" + std::to_string(ServerTime());
    // The defaults hold a dictionary of blasts, as RemoveExpired and StrongestXpBlast expect, so
    // the single blast is wrapped under a key of its own. At server time 5000 that key is
    // "xp_blast_5000".
    SaveToLocalUnlockedGift(kXpBlastsKey, tree::MakeDictionary({{eventKey, blast}}), UDDataType::Dictionary);
}

} // namespace sunnyCove
