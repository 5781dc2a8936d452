#include "games/lounge/LoungeMachines.h"

#include "display/sprites/VLSBasicObject.h"
#include "display/sprites/VLSTexture2D.h"
#include "display/sprites/VLSTextureCache.h"
#include "engine/graphics/EngineTexture.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "ui/widgets/LayoutBuilder.h"

namespace goldparlor {
namespace {

constexpr const char* kIconFolder = "Assets/Icons/";
constexpr const char* kHdEnding = "-hd.png";

std::string WithoutFirst(std::string text, const std::string& part) {
    if (const std::size_t at = text.find(part); at != std::string::npos) text.erase(at, part.size());
    return text;
}

} // namespace

tarnwick::TWMachineCategory CategoryOfId(const std::string& machineId) {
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

std::string GetIconImage(const tarnwick::TWMachineVO* machine) {
    const std::string name = WithoutFirst(machine ? machine->smallIcon : "", ".png");
    const std::string path = velisto::VLSFileSaverAdapter::GetFilePathInDocuments(kIconFolder + name + kHdEnding);
    return velisto::VLSFileSaverAdapter::FileExistAtPath(path) ? WithoutFirst(path, kHdEnding) : "";
}

velisto::VLSBasicObject* AddMachineIcon(velisto::LayoutBuilder& builder, const velisto::LayoutEntry& entry,
                                        const tarnwick::TWMachineVO* machine) {
    auto icon = velisto::MakeOwned<velisto::VLSBasicObject>();
    icon->SetRotationCenter(entry.w / 4, entry.h / 4);
    const std::string path = GetIconImage(machine);
    velisto::VLSTexture2D* texture =
        path.empty() ? nullptr : velisto::VLSTextureCache::LoadTexture(path, false, "png", false);
    if (texture && texture->engineTexture) {
        const EngineSize size = texture->engineTexture->GetContentSize();
        icon->InitializeSimple(0, 0, size.width / 2, size.height / 2, texture);
        if (size.width > 0) icon->SetScaleFromCenter(entry.w / size.width);
        icon->SetCenter(entry.x, entry.y);
        icon->SetVisible(true);
    } else {
        icon->SetVisible(false);
    }
    return builder.addDisplayChild(std::move(icon));
}

} // namespace goldparlor
