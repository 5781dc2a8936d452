/*
 * Judges a game action against one condition row. SetVOVariables runs when the row is read and
 * prepares what the operator needs: a tally for counting, or the prerequisite and genre marks for
 * equality. CheckAction then picks the test by operator code and puts the row's values to the
 * action, while GetActiveStatus asks the quest manager about prerequisite quests instead.
 */
#include "data/config/TWCondition.h"

#include "data/config/TWQuest.h"
#include "engine/base/Log.h"
#include "features/challenges/TWQuestAction.h"
#include "features/challenges/TWQuestManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"

#include <cstdlib>
#include <functional>

namespace tarnwick {
namespace {

using Values = std::vector<std::string>;
using Test = std::function<bool(const std::string&)>;

/// Every value passes; an empty list fails.
bool Every(const Values& values, const Test& test) {
    // Without this line an empty list would pass, even for the negative operators "NE" and "NC".
    if (values.empty()) return false;
    for (const std::string& value : values) {
        if (!test(value)) return false;
    }
    return true;
}

/// The first and the last value stand next to each other, in either order.
bool Neighbours(TWQuestAction& action, const std::string& type, const Values& values) {
    int first = -1;
    int last = -1;
    for (const std::string& value : values) {
        last = action.FindValueIndex(type, value);
        // A value that the action lacks fails the whole test, also when it stands in the middle of
        // the list.
        if (last == -1) return false;
        if (first == -1) first = last;
    }
    // Positions 2, 5, 3 give |2 - 3| = 1 and pass, as the middle one only has to exist. A single
    // value gives 0 and fails.
    return std::abs(first - last) == 1;
}

/// The values stand in order from the first position on. An empty list passes.
bool Sequence(TWQuestAction& action, const std::string& type, const Values& values) {
    // Starting at -1 makes 0 the first position accepted: 0, 1, 2 passes, while 1, 2 fails at
    // once.
    int previous = -1;
    for (const std::string& value : values) {
        const int position = action.FindValueIndex(type, value);
        if (position == -1 || position != previous + 1) return false;
        previous = position;
    }
    return true;
}

} // namespace

void TWCondition::SetVOVariables() {
    // The base call fills condition, type and values, which the rest of this method reads.
    TWReadOnlyVO::SetVOVariables();
    const std::vector<std::string> texts = tree::Texts(values);
    if (condition == kCountOperator) {
        // Reading the row a second time would otherwise add to the old counts.
        valueTally.clear();
        for (const std::string& value : texts) {
            engine::Log("val : %s", value.c_str());
            // The increment in this argument is what fills the tally, so the line is more than
            // logging. The values "7", "7", "K" leave "7" at 2 and "K" at 1.
            engine::Log("%d", ++valueTally[value]);
        }
    } else if (condition == kEqualOperator) {
        prerequisite = type == kPrerequisiteType;
        genreCondition = type == kGenreType;
        // With several genres listed the last one wins; an empty list leaves the genre unchanged.
        if (genreCondition && !texts.empty()) genre = texts.back();
    }
}

int TWCondition::GetValueCount(const std::string& value) const {
    const auto found = valueTally.find(value);
    return found == valueTally.end() ? 0 : found->second;
}

bool TWCondition::CheckAction(TWQuestAction* action) const {
    if (!action) return false;
    TWQuestAction& a = *action;
    const Values texts = tree::Texts(values);
    if (condition == "E") return Every(texts, [&](const std::string& v) { return a.EqualValidation(type, v); });
    if (condition == "NE") return Every(texts, [&](const std::string& v) { return !a.EqualValidation(type, v); });
    if (condition == "LV") return Every(texts, [&](const std::string& v) { return a.LessThanValidation(type, v); });
    if (condition == "GV") return Every(texts, [&](const std::string& v) { return a.GreaterThanValidation(type, v); });
    if (condition == "LE") {
        return Every(texts,
                     [&](const std::string& v) { return a.LessThanValidation(type, v) || a.EqualValidation(type, v); });
    }
    if (condition == "GE") {
        return Every(texts, [&](const std::string& v) {
            return a.GreaterThanValidation(type, v) || a.EqualValidation(type, v);
        });
    }
    if (condition == "N") return Neighbours(a, type, texts);
    if (condition == kCountOperator) {
        return Every(texts, [&](const std::string& v) {
            const int found = a.FindValueCount(type, v);
            // With "7" listed twice, an action that holds one "7" fails on 1 >= 2, and one that
            // holds three passes.
            return found != 0 && found >= GetValueCount(v);
        });
    }
    if (condition == "NC") return Every(texts, [&](const std::string& v) { return a.FindValueCount(type, v) == 0; });
    if (condition == "S") return Sequence(a, type, texts);
    if (condition == "CNT") return Every(texts, [&](const std::string& v) { return a.FindValueCount(type, v) != 0; });
    // An unknown operator code fails, so a mistyped row can never be met.
    return false;
}

bool TWCondition::GetActiveStatus() const {
    // Any other type is active from the start, whatever its operator.
    if (type != kPrerequisiteType) return true;
    bool active = true;
    for (const std::string& value : tree::Texts(values)) {
        // A value such as "qids12" stands for the quest "q12".
        const std::string questId = velisto::VLSString::replaceString(value, "qids", "q");
        if (const TWQuest* quest = TWQuestManager::GetInstance()->GetQuest(questId))
            active = active && quest->GetStatus();
    }
    return active;
}

} // namespace tarnwick
