#include "foundation/VLSJSONParser.h"

#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"
#include "engine/base/Log.h"
#include "foundation/TextSafety.h"
#include "foundation/VLSString.h"

#include <json/reader.h>

#include <charconv>
#include <limits>

namespace velisto {
namespace {

// Integers outside these bounds take the form of reals. Stored files and hashed texts depend on the exact values.
constexpr Json::Int64 kSmallestInt = -2'147'483'639;
constexpr Json::Int64 kLargestInt = std::numeric_limits<int>::max();
constexpr Json::Int64 kLargestUnsigned = 4'294'967'289;

bool Read(std::string_view text, Json::Value& root) {
    try {
        return !text.empty() && Json::Reader().parse(text.data(), text.data() + text.size(), root, false);
    } catch (const Json::Exception&) {
        return false; // Nested too deeply.
    }
}

Ref<EngineObject> MakeScalar(std::string text, VLSString* (VLSString::*mark)()) {
    return (MakeRef<VLSString>(std::move(text)).Get()->*mark)();
}

Ref<EngineObject> CreateInteger(const Json::Value& value) {
    std::string digits = value.asString();
    if (!value.isInt64() || value.asInt64() < kSmallestInt || value.asInt64() > kLargestUnsigned) {
        return MakeScalar(digits + ".000000", &VLSString::setAsDouble);
    }
    if (value.asInt64() > kLargestInt) return MakeRef<VLSString>(std::move(digits));
    return MakeScalar(std::move(digits), &VLSString::setAsInt);
}

/// As "%f" would write it.
std::string SixDecimals(double value) {
    char text[std::numeric_limits<double>::max_exponent10 + 32];
    const auto [end, error] = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, 6);
    return error == std::errc() ? std::string(text, end) : engine::Format("%f", value);
}

Ref<EngineObject> CheckAndCreateJSON(Json::Value& value);

// Each part of the parsed value is freed once it is converted, so that the new tree reuses its memory while that is
// still warm, instead of both trees being whole at once.

Ref<EngineObject> CreateDictionary(Json::Value& object) {
    const auto dictionary = MakeRef<EngineDictionary>();
    dictionary->Reserve(object.size());
    for (auto member = object.begin(); member != object.end(); ++member) {
        const char* keyEnd = nullptr;
        const char* key = member.memberName(&keyEnd);
        dictionary->Set(std::string_view(key, keyEnd), CheckAndCreateJSON(*member));
        *member = Json::Value();
    }
    return dictionary;
}

Ref<EngineObject> CreateArray(Json::Value& elements) {
    const auto array = MakeRef<EngineArray>();
    for (Json::Value& element : elements) {
        array->Add(CheckAndCreateJSON(element));
        element = Json::Value();
    }
    return array;
}

Ref<EngineObject> CheckAndCreateJSON(Json::Value& value) {
    switch (value.type()) {
    case Json::objectValue: return CreateDictionary(value);
    case Json::arrayValue: return CreateArray(value);
    case Json::booleanValue: return MakeScalar(value.asBool() ? "1" : "0", &VLSString::setAsBool);
    case Json::realValue: return MakeScalar(SixDecimals(value.asDouble()), &VLSString::setAsDouble);
    case Json::intValue:
    case Json::uintValue: return CreateInteger(value);
    case Json::stringValue: return MakeScalar(value.asString(), &VLSString::setAsString);
    case Json::nullValue: break;
    }
    return nullptr;
}

class TreeWriter {
public:
    static std::string Write(const EngineObject* root, bool escape) {
        TreeWriter writer(escape);
        if (root) writer.WriteNode(root);
        return std::move(writer.output);
    }

private:
    explicit TreeWriter(bool escape) : escape(escape) {}

    void WriteNode(const EngineObject* node) {
        if (const auto* typed = dynamic_cast<const VLSString*>(node)) {
            WriteScalar(*typed);
        } else if (const auto* dictionary = dynamic_cast<const EngineDictionary*>(node)) {
            WriteDictionary(*dictionary);
        } else if (const auto* array = dynamic_cast<const EngineArray*>(node)) {
            WriteArray(*array);
        } else if (const auto* plain = dynamic_cast<const EngineString*>(node)) {
            output += plain->GetText();
        } else {
            output += "null";
        }
    }

    void WriteDictionary(const EngineDictionary& dictionary) {
        output += '{';
        for (const auto& [key, value] : dictionary) {
            WriteQuoted(key);
            output += ':';
            WriteNode(value);
            output += ',';
        }
        if (!dictionary.IsEmpty()) output.pop_back();
        output += '}';
    }

    void WriteArray(const EngineArray& array) {
        output += '[';
        for (const EngineObject* element : array) {
            WriteNode(element);
            output += ',';
        }
        if (!array.IsEmpty()) output.pop_back();
        output += ']';
    }

    void WriteScalar(const VLSString& scalar) {
        if (scalar.isBool()) {
            output += scalar.ToBool() ? "true" : "false";
        } else if (scalar.isString()) {
            WriteQuoted(scalar.GetText());
        } else {
            output += scalar.GetText();
        }
    }

    void WriteQuoted(const std::string& text) {
        if (escape) {
            output += QuoteJsonText(text);
        } else {
            output.append(1, '"').append(text).append(1, '"');
        }
    }

    bool escape;
    std::string output;
};

} // namespace

EngineObject* VLSJSONParser::ParseData(std::string_view text) {
    return ParseDataWithoutAutorelease(text).Autoreleased();
}

Ref<EngineObject> VLSJSONParser::ParseDataWithoutAutorelease(std::string_view text) {
    Json::Value root;
    return Read(text, root) ? CheckAndCreateJSON(root) : nullptr;
}

bool VLSJSONParser::ValidateJSON(std::string_view text) {
    Json::Value root;
    return Read(text, root);
}

std::string VLSJSONParser::GetJsonString(const EngineObject* root) { return TreeWriter::Write(root, false); }

std::string VLSJSONParser::GetEscapedJsonString(const EngineObject* root) { return TreeWriter::Write(root, true); }

} // namespace velisto
