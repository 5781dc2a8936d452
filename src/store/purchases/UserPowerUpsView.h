#pragma once

#include "engine/base/EngineDictionary.h"
#include "engine/base/Ref.h"
#include "ui/widgets/TWWidgetView.h"

#include <string>

namespace velisto {

/// The counts that the panel of the player's power-ups shows, and how they are named.
class UserPowerUpsModel : public TWWidgetModel {
public:
    /// `counts` is read when the panel opens, so later changes to it show the next time.
    UserPowerUpsModel(EngineDictionary* counts, std::string powerUpsKey, std::string idKey);

    void SetCounts(EngineDictionary* newCounts) { counts = newCounts; }
    /// The count of the power-up whose definition's `idKey` field holds the id; 0 when the counts lack it.
    int GetCount(const std::string& powerUpId) const;
    const std::string& GetIdKey() const { return idKey; }

private:
    Ref<EngineDictionary> counts;
    std::string powerUpsKey;
    std::string idKey;
};

/// The panel of the power-ups the player owns: one slot for each kind of the game data, with its name and count, and
/// a close button. Slots past the last kind are hidden.
class UserPowerUpsView : public TWWidgetView {
public:
    static constexpr const char* kWidgetId = "UserPowerUpsView";
    static constexpr const char* kPowerUpsSheet = "powerups";
    /// The stems of one slot's objects, followed by its 1-based number.
    static constexpr const char* kName = "PowerUpName_";
    static constexpr const char* kCount = "PowerUpCount_";
    static constexpr const char* kIcon = "PowerUpIcon_";
    static constexpr const char* kSlot = "PowerUpSlot_";
    static constexpr const char* kCloseButton = "ClosePanelBtn";

    UserPowerUpsView();

    void OnInitcompleted() override { Refresh(); }
    /// Reads the counts again.
    void Refresh();
    void CloseButtonPressed();

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    int slotCount = 0;
};

} // namespace velisto
