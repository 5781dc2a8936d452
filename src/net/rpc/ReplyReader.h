#pragma once

#include "engine/base/Ref.h"

#include <optional>
#include <string>
#include <string_view>

class EngineDictionary;

namespace velisto {

/// What the client reads of a player-service reply object.
struct ReplyMembers {
    ReplyMembers();

    std::optional<std::string> result;
    std::optional<std::string> hashKey;
    /// The member is there and not null.
    bool hasError = false;
    /// The members that give the client orders, as a tree for the shared readers.
    Ref<EngineDictionary> orders;
};

/// Reads the members of a reply: first the fast way, which the usual replies take, then, where that gives none, the
/// way of the JSON reader's tree, whose reading is the one that counts.
class ReplyReader {
public:
    enum class Shape { Members, Unreadable, NotAnObject };

    /// The members without a tree of the reply, read by a streaming JSON reader. None where the reading could differ
    /// from the tree's: a value nested deeply, a number that is not a plain whole one of up to 18 digits, an order that
    /// is an object or an array, a form that the streaming reader refuses though the tree's reader may take it (a
    /// comment, a leading zero). Wherever it gives members, they are the tree's.
    static std::optional<ReplyMembers> ReadFast(std::string_view text);
    /// The tree's reading, which the client falls back on.
    static Shape ReadAsTree(std::string_view text, ReplyMembers& members);
};

} // namespace velisto
