#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <string_view>

namespace Json {
class Value;
}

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

    /// The parse alone, for a caller that reads a few members of a large value and converts only those. False when the
    /// text does not parse.
    static bool ReadValue(std::string_view text, Json::Value& value);
    /// A parsed value as `ParseData` would give it; `value` may be left emptied. Null for the value null.
    static Ref<EngineObject> ConvertValue(Json::Value& value);

    /// Compact, in insertion order, and with nothing escaped: peers hash this exact text, so the caller escapes outside
    /// texts first (`tree::Escaped`). Empty for null.
    static std::string GetJsonString(const EngineObject* root);
    /// The same with keys and texts escaped, for a tree that holds them raw.
    static std::string GetEscapedJsonString(const EngineObject* root);
};

} // namespace velisto
