#include "data/config/TWCondition.h"

#include "foundation/TreeReaders.h"

namespace tarnwick {

void TWCondition::SetVOVariables() {
    TWReadOnlyVO::SetVOVariables();
    const std::vector<std::string> texts = tree::Texts(values);
    if (condition == kCountOperator) {
        valueTally.clear();
        for (const std::string& value : texts) ++valueTally[value];
    } else if (condition == kEqualOperator) {
        prerequisite = type == kPrerequisiteType;
        genreCondition = type == kGenreType;
        if (genreCondition && !texts.empty()) genre = texts.back();
    }
}

int TWCondition::GetValueCount(const std::string& value) const {
    const auto found = valueTally.find(value);
    return found == valueTally.end() ? 0 : found->second;
}

} // namespace tarnwick
