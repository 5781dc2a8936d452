#pragma once

#include "core/TWMachineCategory.h"
#include "lobby/catalogue/TWMachineVO.h"

namespace tarnwick {

/// Where the machine configuration keeps one category, and the class of its records.
struct MachineSheet {
    TWMachineCategory category;
    const char* name;
    /// The member that holds the rows; null when the sheet is the list itself.
    const char* rowsKey;
    Ref<TWMachineVO> (*build)(EngineDictionary* row);

    /// Null for a category without machines.
    static const MachineSheet* Of(TWMachineCategory category);

    /// Null when the configuration lacks the sheet.
    EngineObject* Find() const;
    std::vector<EngineDictionary*> Rows() const;
};

} // namespace tarnwick
