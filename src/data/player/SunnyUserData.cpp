/*
 * Keeps the balances, XP and machine unlocks of this app's player and passes saves on to
 * TWUserDataManager, which also holds the installed record. Changing coins or XP here only alters
 * memory until a save is asked for, whereas SetMachineUnlock asks for one itself.
 */
#include "data/player/SunnyUserData.h"

#include "data/player/PlayerRequests.h"
#include "data/player/Saturating.h"
#include "data/player/TWUserDataManager.h"

#include <algorithm>

namespace sunnyCove {
namespace {

using tarnwick::TWUserDataManager;

constexpr int kPowerUpKinds = 8;
constexpr int kMachinesPerWord = 32;

// Uses a 64-bit one, so bit 31 stays a positive value. A negative index gives an empty mask, which
// makes tests false and sets nothing.
std::int64_t MachineBit(int index) { return index < 0 ? 0 : std::int64_t{1} << (index % kMachinesPerWord); }

} // namespace

SunnyUserData* SunnyUserData::GetInstance() {
    const TWUserDataManager* manager = TWUserDataManager::GetInstance();
    // The cast also gives null when the installed record is of another type.
    return manager ? dynamic_cast<SunnyUserData*>(manager->getTWUserObject()) : nullptr;
}

SunnyUserData::SunnyUserData() { level = 1; }

void SunnyUserData::SaveUserDataToServer() { TWUserDataManager::GetInstance()->SaveModifiedUserData(); }

void SunnyUserData::SaveOffsetDataToServer() { TWUserDataManager::GetInstance()->SaveOffsetUserData(); }

void SunnyUserData::AddCoinAfterPurchase(std::int64_t amount) {
    AddCoins(amount);
    AddPaidCoins(amount);
    // Reports the same amounts as confirmed; otherwise the next delta save would send them as a
    // difference and the server would add them twice.
    UpdateOffsetUserDataDictionary(tree::MakeDictionary({{"coins", amount}, {"paidCoins", amount}}));
}

std::pair<std::int64_t, std::int64_t> SunnyUserData::GetFreeAndPaidCoins() const {
    // The coins include the paid ones: 1000 with 300 paid gives {700, 300}. With 200 and 300 the
    // free part stops at 0.
    return {std::max<std::int64_t>(tarnwick::SaturatingSubtract(coins, paidCoins), 0), paidCoins};
}

// An overflowing sum stays at the 64-bit limit instead of wrapping round.
void SunnyUserData::UpdateCumulativeXp(std::int64_t gain) { xp = tarnwick::SaturatingAdd(xp, gain); }

int SunnyUserData::GetUserPowerUpCount() const { return SumPowerUps(kPowerUpKinds); }

int SunnyUserData::GetPowerUPCountForItem(const std::string& item) const {
    const int count = tree::Int(powerUps, item);
    engine::Log("SunnyUserData::GetPowerUPCountForItem %s count %d", item.c_str(), count);
    return count;
}

std::int64_t SunnyUserData::GetMachineUnlockValueFor(int index) const {
    // Machine 37 is in word 1 at bit 5. Division rounds towards zero, so -5 lands in word 0, where
    // its empty mask still reads as locked.
    const int word = index / kMachinesPerWord;
    return machineUnlocks[word >= 0 && word < std::ssize(machineUnlocks) ? word : 0];
}

bool SunnyUserData::IsMachineUnlocked(int index) const {
    return (GetMachineUnlockValueFor(index) & MachineBit(index)) != 0;
}

void SunnyUserData::SetMachineUnlock(int index) {
    const int word = index / kMachinesPerWord;
    if (word >= 0 && word < std::ssize(machineUnlocks)) machineUnlocks[word] |= MachineBit(index);
    // The save is requested even when the index was out of range and no bit changed.
    SaveUserDataToServer();
}

void SunnyUserData::CollectWelcomeBonus(double amount) {
    tarnwick::requests::Call("User.collectWelcomeBonus",
                             {TWUserDataManager::GetInstance()->GetUserIdWithPrefix(), engine::Format("%.15g", amount)},
                             Callback(this, &SunnyUserData::OnCollectWelcomeBonusSuccess),
                             Callback(this, &SunnyUserData::OnCollectWelcomeBonusFail));
}

void SunnyUserData::OnCollectWelcomeBonusSuccess(EngineDictionary* reply) {
    velisto::Post("COLLECT_WELCOME_BONUS_SUCCESS", reply);
}

void SunnyUserData::OnCollectWelcomeBonusFail(EngineDictionary* reply) {
    tarnwick::requests::LogReply("data: ", reply);
}

// Overwrites the first name even if SetFirstName stored one before.
void SunnyUserData::UpdateFacebookDetails(const EngineDictionary* profile) {
    firstName = tree::Text(profile, "firstName");
    lastName = tree::Text(profile, "lastName");
    email = tree::Text(profile, "email");
}

} // namespace sunnyCove
