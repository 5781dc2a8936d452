#include "casino/app/SCCGameDelegate.h"
#include "data/player/SunnyUserData.h"

using tarnwick::TWMachineCategory;

namespace sunnyCove {

std::int64_t SCCGameDelegate::GetMachineUnlockValueFor(int unlockIndex) {
    return SunnyUserData::GetInstance()->GetMachineUnlockValueFor(unlockIndex);
}

bool SCCGameDelegate::GetMachineUnlockForMachine(int unlockIndex) {
    return SunnyUserData::GetInstance()->IsMachineUnlocked(unlockIndex);
}

void SCCGameDelegate::SetMachineUnlockForMachine(int unlockIndex, TWMachineCategory category) {
    if (category == TWMachineCategory::Slots) SunnyUserData::GetInstance()->SetMachineUnlock(unlockIndex);
}

// The whole word is tested on purpose: only slots set bits, so a test of the room's own bit would lock every room.
bool SCCGameDelegate::IsPurchasedRoomAvailable(int unlockIndex, TWMachineCategory) {
    return GetMachineUnlockValueFor(unlockIndex) != 0;
}

} // namespace sunnyCove
