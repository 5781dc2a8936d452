#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <string_view>

namespace velisto {

/// Converts between JSON text and trees of `EngineDictionary`, `EngineArray` and `VLSString`. Safe on any thread.
///
/// Parsing sorts keys, drops nulls, and gives reals and integers beyond 32 bits six decimals.
class VLSJSONParser {
public:
    /// Autoreleased. Null when the text does not parse or is the value null.
    static EngineObject* ParseData(std::string_view text);
    static Ref<EngineObject> ParseDataWithoutAutorelease(std::string_view text);
    static bool ValidateJSON(std::string_view text);

    /// Compact, in insertion order, and with nothing escaped: peers hash this exact text, so the caller escapes outside
    /// texts first (`tree::Escaped`). Empty for null.
    static std::string GetJsonString(const EngineObject* root);
    /// The same with keys and texts escaped, for a tree that holds them raw.
    static std::string GetEscapedJsonString(const EngineObject* root);
};

} // namespace velisto
