#include "data/config/TWCondition.h"

#include "foundation/TreeReaders.h"

namespace tarnwick {

void TWCondition::SetVOVariables() {
    TWReadOnlyVO::SetVOVariables();
    if (condition != kCountOperator) return;
    valueTally.clear();
    for (const std::string& value : tree::Texts(getParameters(), "values")) ++valueTally[value];
}

int TWCondition::GetValueCount(const std::string& value) const {
    const auto found = valueTally.find(value);
    return found == valueTally.end() ? 0 : found->second;
}

} // namespace tarnwick
