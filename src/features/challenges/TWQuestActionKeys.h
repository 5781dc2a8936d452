#pragma once

#include "features/challenges/TWQuestAction.h"
#include "foundation/VLSString.h"

#include <cstdint>
#include <string>

namespace tarnwick::quest_keys {

enum class Relation { Equal, Less, Greater };

/// A key whose value is a coded number compared with one field of the action.
template <class Action>
struct NumericKey {
    const char* key;
    /// The lower-case key with its underscore, removed before the number is read.
    const char* code;
    /// Read as a 64-bit number; otherwise as an int, so that a value beyond its range reads as 0.
    bool wide;
    /// Whether less and greater are answered; otherwise only equality is.
    bool ordered;
    std::int64_t (*field)(const Action&);
};

inline std::int64_t ReadNumber(const std::string& value, const char* code, bool wide) {
    return wide ? TWQuestAction::ConvetValue<std::int64_t>(value, code) : TWQuestAction::ConvetValue<int>(value, code);
}

inline bool Holds(std::int64_t quantity, std::int64_t number, Relation relation) {
    switch (relation) {
    case Relation::Equal: return quantity == number;
    case Relation::Less: return quantity < number;
    case Relation::Greater: return quantity > number;
    }
    return false;
}

/// The answer for a numeric key of the table; false when the key is not in it.
template <class Action, std::size_t N>
bool Compare(const NumericKey<Action> (&keys)[N], const Action& action, const std::string& type,
             const std::string& value, Relation relation) {
    for (const NumericKey<Action>& row : keys) {
        if (type != row.key) continue;
        if (relation != Relation::Equal && !row.ordered) return false;
        return Holds(row.field(action), ReadNumber(value, row.code, row.wide), relation);
    }
    return false;
}

using velisto::Contains;

} // namespace tarnwick::quest_keys
