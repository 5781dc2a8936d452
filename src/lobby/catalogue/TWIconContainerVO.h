#pragma once

#include "core/TWMachineCategory.h"
#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// The size of a machine's icon. The numbers are the sheets'.
enum class TWIconType { Big = 0, Small = 1 };

/// One entry of a machine list: which machine, in which icon size. A machine list is a dictionary of these, in the
/// order of the icons on screen.
class TWIconContainerVO : public TWReadOnlyVO {
public:
    TWIconContainerVO() = default;
    TWIconContainerVO(int index, std::string id, TWMachineCategory category, TWIconType type)
        : index(index), id(std::move(id)), category(category), type(type) {}

    void Initialise(int newIndex, std::string newId, TWMachineCategory newCategory, TWIconType newType) {
        index = newIndex;
        id = std::move(newId);
        category = newCategory;
        type = newType;
    }

    /// Does not order anything.
    int index = 0;
    std::string id;
    TWMachineCategory category = TWMachineCategory::Slots;
    TWIconType type = TWIconType::Big;

protected:
    void MapFields(VOFields& fields) override {
        int categoryNumber = 0;
        int typeNumber = 0;
        fields.Read("index", index);
        fields.Read("id", id);
        fields.Read("category", categoryNumber);
        fields.Read("type", typeNumber);
        category = static_cast<TWMachineCategory>(categoryNumber);
        type = static_cast<TWIconType>(typeNumber);
    }
};

} // namespace tarnwick
