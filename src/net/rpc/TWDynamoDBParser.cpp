/*
 * Translates records between plain dictionaries and typed attributes, one entry at a time.
 * Encoding picks a tag and, for some kinds, a name suffix from the type of the value; decoding
 * works back from the tag, the suffix and the first character of the text. Lists and maps pass
 * through `getStringOfObject` on the way out and `getObjectOfString` on the way back.
 */
#include "net/rpc/TWDynamoDBParser.h"

#include "foundation/TextSafety.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSString.h"

using velisto::EscapeJsonText;
using velisto::VLSJSONParser;
using velisto::VLSString;

namespace tarnwick {
namespace {

constexpr char kNumberTag[] = "N";
constexpr char kStringTag[] = "S";
/// Ends the name of a list, a map or a boolean.
constexpr char kKindSuffix = '_';
constexpr char kEmptyText[] = "null";

// Escapes the name itself but takes the text as already escaped, so each caller escapes what it
// passes, or passes a constant that needs none.
void SetAttribute(EngineDictionary& record, const std::string& name, const char* tag, std::string escapedText) {
    EngineDictionary* typed = tree::MakeDictionary({{tag, std::move(escapedText)}});
    record.Set(EscapeJsonText(name), tree::MakeDictionary({{"Value", typed}}));
}

// Only a `VLSString` can say that it is a boolean or a number; any other `EngineString` is stored
// as a string. A true value named "sound" becomes "sound_" with {"S":"true"}.
void EncodeScalar(EngineDictionary& record, const std::string& name, const EngineString& value) {
    const auto* typed = dynamic_cast<const VLSString*>(&value);
    if (typed && typed->isBool()) {
        SetAttribute(record, name + kKindSuffix, kStringTag, value.ToBool() ? "true" : "false");
    } else if (typed && !typed->isString()) {
        SetAttribute(record, name, kNumberTag, EscapeJsonText(value.GetText()));
    } else {
        SetAttribute(record, name, kStringTag, value.Length() == 0 ? kEmptyText : EscapeJsonText(value.GetText()));
    }
}

void DecodeString(EngineDictionary& plain, std::string name, EngineString* value) {
    const std::string& text = value->GetText();
    // The suffix alone does not tell a boolean from a list or map; the first character does.
    // "items_" with "[1,2]" becomes "items" with a parsed list, while "sound_" with "true" becomes
    // "sound" with the text.
    if (name.ends_with(kKindSuffix)) {
        name.pop_back();
        if (text.starts_with('[') || text.starts_with('{')) {
            return plain.Set(name, TWDynamoDBParser::getObjectOfString(value));
        }
    }
    plain.Set(name, text == kEmptyText ? VLSString::createWithString("") : value);
}

// Tags other than "N" and "S", and nodes that are not strings, add nothing to the result. A number
// keeps its name as it is, even one that ends in "_".
void DecodeAttribute(EngineDictionary& plain, const std::string& name, const EngineObject* typed) {
    for (const auto& [tag, node] : tree::Entries(typed)) {
        auto* value = dynamic_cast<EngineString*>(node.Get());
        if (value && tag == kNumberTag) plain.Set(name, value);
        if (value && tag == kStringTag) DecodeString(plain, name, value);
    }
}

} // namespace

EngineDictionary* TWDynamoDBParser::encode(const EngineDictionary* plain) {
    EngineDictionary* record = EngineDictionary::Create();
    for (const auto& [name, value] : tree::Entries(plain)) {
        if (tree::Array(value) || tree::Dictionary(value)) {
            SetAttribute(*record, name + kKindSuffix, kStringTag, getStringOfObject(value));
        } else if (const auto* scalar = dynamic_cast<const EngineString*>(value.Get())) {
            EncodeScalar(*record, name, *scalar);
        }
    }
    return record;
}

EngineDictionary* TWDynamoDBParser::decode(const EngineDictionary* typed) {
    EngineDictionary* plain = EngineDictionary::Create();
    for (const auto& [name, value] : tree::Entries(typed)) DecodeAttribute(*plain, name, value);
    return plain;
}

EngineDictionary* TWDynamoDBParser::decodeWithValue(const EngineDictionary* wrapped) {
    EngineDictionary* plain = EngineDictionary::Create();
    for (const auto& [name, wrapper] : tree::Entries(wrapped)) {
        // One level deeper than `decode`: whatever key the wrapper uses is passed over without
        // being compared with "Value".
        for (const auto& entry : tree::Entries(wrapper)) DecodeAttribute(*plain, name, entry.value);
    }
    return plain;
}

std::string TWDynamoDBParser::getStringOfObject(const EngineObject* listOrMap) {
    // The second escaping lets the JSON text sit inside a JSON string: the quotes of {"a":1}
    // become \" there.
    return EscapeJsonText(VLSJSONParser::GetEscapedJsonString(listOrMap));
}

EngineObject* TWDynamoDBParser::getObjectOfString(const EngineString* text) {
    std::string json = tree::Text(text);
    // The text is tried unchanged first, because well-formed JSON may need its backslashes, as for
    // a quote inside a string.
    if (EngineObject* object = VLSJSONParser::ParseData(json)) return object;
    // Some stored records hold the text still escaped.
    std::erase(json, '\\');
    // By now {\"a\":1} has become {"a":1}, which parses.
    return VLSJSONParser::ParseData(json);
}

} // namespace tarnwick
