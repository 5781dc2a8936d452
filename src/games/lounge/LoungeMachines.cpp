/*
 * Sorts lounge machines by their ids, looks up their catalogue records and puts their icons into a
 * layout. FindMachine depends on CategoryOfId to search the right category, and its result, null
 * included, can go straight into IsSpinGame, GetIconImage or AddMachineIcon.
 */
#include "games/lounge/LoungeMachines.h"

#include "display/sprites/VLSBasicObject.h"
#include "display/sprites/VLSTexture2D.h"
#include "display/sprites/VLSTextureCache.h"
#include "engine/graphics/EngineTexture.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "ui/widgets/LayoutBuilder.h"

namespace goldparlor {
tarnwick::TWMachineCategory CategoryOfId(const std::string& machineId) {
    // Tested first, so "L_K_12" is keno, "L_12" scratchers and "12" slots.
    if (machineId.find("K_") != std::string::npos) return tarnwick::TWMachineCategory::Keno;
    if (machineId.find("L_") != std::string::npos) return tarnwick::TWMachineCategory::Scratchers;
    return tarnwick::TWMachineCategory::Slots;
}

bool IsSpinGame(const tarnwick::TWMachineVO* machine) {
    if (!machine) return false;
    const int type = machine->jsGameType;
    return type == 4 || type == 5 || type == 1 || type == 9 || type == 10 || type == 11;
}

tarnwick::TWMachineVO* FindMachine(const std::string& machineId) {
    return tarnwick::TWMachineManager::GetInstance()->GetMachineData(machineId, CategoryOfId(machineId));
}

// Where the lobby's tile finds it: in the folder that the machine's icon pack was downloaded to.
std::string GetIconImage(const tarnwick::TWMachineVO* machine) {
    return machine ? machine->FindIconPicture(machine->smallIcon) : "";
}

velisto::VLSBasicObject* AddMachineIcon(velisto::LayoutBuilder& builder, const velisto::LayoutEntry& entry,
                                        const tarnwick::TWMachineVO* machine) {
    auto icon = velisto::MakeOwned<velisto::VLSBasicObject>();
    icon->setName(entry.name);
    icon->SetRotationCenter(entry.w / 4, entry.h / 4);
    const std::string path = GetIconImage(machine);
    velisto::VLSTexture2D* texture =
        path.empty() ? nullptr : velisto::VLSTextureCache::LoadTexture(path, false, "png", false);
    if (texture && texture->engineTexture) {
        const EngineSize size = texture->engineTexture->GetContentSize();
        // The quad is half the texture's size. A texture 200 wide for an entry of width 100 gives
        // a quad of 100 at scale 0.5, so 50, whose middle is the rotation centre's 25. Height
        // follows the same scale, and a zero width skips the division.
        icon->InitializeSimple(0, 0, size.width / 2, size.height / 2, texture);
        if (size.width > 0) icon->SetScaleFromCenter(entry.w / size.width);
        icon->SetCenter(entry.x, entry.y);
        icon->SetVisible(true);
    } else {
        icon->SetVisible(false);
    }
    // Ownership passes to the builder, for a hidden icon too.
    return builder.addDisplayChild(std::move(icon));
}

} // namespace goldparlor
