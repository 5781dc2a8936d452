/*
 * Fills a panel of numbered slots from the power-up kinds of the game data and the player's
 * counts. CreateEntry notes the highest slot number among the count labels, and Refresh walks the
 * slots up to it, so the layout must be built before Refresh runs. Slot n shows the kind at index
 * n - 1, and the model supplies its count.
 */
#include "store/purchases/UserPowerUpsView.h"

#include "data/config/TWGameDataManager.h"
#include "foundation/TreeReaders.h"
#include "store/purchases/InGameCurrencyCartView.h"
#include "store/purchases/TWPowerUpsVO.h"

#include <cstdlib>

namespace velisto {

UserPowerUpsModel::UserPowerUpsModel(EngineDictionary* counts, std::string powerUpsKey, std::string idKey)
    : counts(counts), powerUpsKey(std::move(powerUpsKey)), idKey(std::move(idKey)) {}

int UserPowerUpsModel::GetCount(const std::string& powerUpId) const {
    // A whole record may be given in place of its counts.
    const EngineDictionary* nested = tree::Dictionary(counts.Get(), powerUpsKey);
    // With powerUpsKey "owned", both {"owned": {"a": 3}} and {"a": 3} give 3 for "a".
    return tree::Int(nested ? nested : counts.Get(), powerUpId);
}

UserPowerUpsView::UserPowerUpsView() : TWWidgetView(kWidgetId) {}

VLSDrawable* UserPowerUpsView::CreateEntry(const LayoutEntry& entry) {
    if (entry.Is("Button", kCloseButton)) return AddButton(entry, {this, &UserPowerUpsView::CloseButtonPressed});
    if (entry.type == "Bg") {
        // With the screen's touches blocked, only those on the panel reach its buttons.
        SetValidTouchArea(entry.Box());
        return AddSprite(entry);
    }
    if (entry.type != "Label") return nullptr;
    // "PowerUpCount_4" raises slotCount to 4. Refresh builds names from the plain number, so a
    // layout name padded as "_04" would be counted but not found again.
    if (entry.name.starts_with(kCount))
        slotCount = std::max(slotCount, std::atoi(entry.name.c_str() + std::string_view(kCount).size()));
    return AddLabel(entry);
}

void UserPowerUpsView::Refresh() {
    const auto* model = GetModel<UserPowerUpsModel>();
    tarnwick::TWGameDataManager* gameData = tarnwick::TWGameDataManager::GetInstance();
    if (!model || !gameData) return;
    const std::vector<Ref<TWPowerUpsVO>> kinds =
        tree::Each<TWPowerUpsVO>(gameData->GetVOArray<TWPowerUpsVO>(kPowerUpsSheet));
    for (int slot = 1; slot <= slotCount; ++slot) {
        const std::string number = std::to_string(slot);
        const bool known = slot <= static_cast<int>(kinds.size());
        for (const char* stem : {kSlot, kIcon, kName, kCount}) SetObjectVisible(stem + number, known);
        // Keeps the index below within kinds when the layout has more slots than there are kinds.
        if (!known) continue;
        const TWPowerUpsVO& kind = *kinds[static_cast<std::size_t>(slot - 1)];
        // The counts may be keyed by another field of the definition than id, so the model names
        // the field.
        const std::string id = tree::Text(kind.getParameters(), model->GetIdKey(), kind.id);
        SetLabelText(kName + number, kind.name);
        SetLabelText(kCount + number, std::to_string(model->GetCount(id)));
    }
}

void UserPowerUpsView::CloseButtonPressed() {
    if (auto* controller = GetController<InGameCurrencyCartController>()) controller->CloseUserPowerUpsView();
}

} // namespace velisto
