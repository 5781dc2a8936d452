#pragma once

#include <string>

class EngineDictionary;

namespace tarnwick {
enum class TWMachineCategory;
}

namespace sunnyCove {

enum class UDDataType { Int, Float, Double, Bool, Long, LongLong, Unsigned, Text, Dictionary };

/// Keeps the gifts that the player has unlocked, machines for a limited time and XP blasts, in the user defaults.
/// A scalar goes in and out as the text under "value" of a dictionary.
class UDUnlockedGiftsManager {
public:
    static constexpr const char* kGiftedMachinesKey = "unlocked_gift_machine_slot";
    static constexpr const char* kXpBlastsKey = "unlocked_gift_xp_blast";

    static UDUnlockedGiftsManager* GetInstance();

    /// A dictionary is added to the one that is already stored.
    void SaveToLocalUnlockedGift(const std::string& key, EngineDictionary* gift, UDDataType type);
    /// Null when nothing is stored, except that a text then reads as empty.
    EngineDictionary* GetFromLocalUnlockedGift(const std::string& key, UDDataType type) const;

    // Both drop what has expired, and fall back on the player record when the device has no copy.
    /// Hands the gifted machines, of every category, to the catalogue.
    void LoadAllUnlockedMachines(tarnwick::TWMachineCategory category);
    /// Activates the strongest live XP blast.
    void LoadXpBlastEvent();

private:
    void LoadMachinesFromRecord();
    void LoadXpBlastFromRecord();
};

} // namespace sunnyCove
