#pragma once

#include <string>

class EngineDictionary;
class EngineObject;
class EngineString;

namespace tarnwick {

/// Converts between plain dictionaries and the typed attributes in which the player service keeps a record:
/// `{"coins":{"Value":{"N":"2500"}}}`. Lists, maps and booleans travel as text under their name plus "_", and an empty
/// text as "null". Results are new and autoreleased; a null input gives an empty dictionary.
class TWDynamoDBParser {
public:
    /// Takes raw texts and escapes them, so the result is ready for `VLSJSONParser::GetJsonString`.
    static EngineDictionary* encode(const EngineDictionary* plain);
    /// For attributes without the "Value" wrapper. A boolean comes back as the text "true" or "false".
    static EngineDictionary* decode(const EngineDictionary* typed);
    static EngineDictionary* decodeWithValue(const EngineDictionary* wrapped);

    /// The JSON text of a list or map, escaped as the body of a JSON string.
    static std::string getStringOfObject(const EngineObject* listOrMap);
    /// Null when the text does not parse.
    static EngineObject* getObjectOfString(const EngineString* text);
};

} // namespace tarnwick
