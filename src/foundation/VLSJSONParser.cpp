#include "foundation/VLSJSONParser.h"

#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"
#include "engine/base/Log.h"
#include "foundation/TextSafety.h"
#include "foundation/VLSString.h"

#include <json/reader.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <typeinfo>
#include <utility>

namespace velisto {
namespace {

// Integers outside these bounds take the form of reals. Stored files and hashed texts depend on the exact values.
constexpr Json::Int64 kSmallestInt = -2'147'483'639;
constexpr Json::Int64 kLargestInt = std::numeric_limits<int>::max();
constexpr Json::Int64 kLargestUnsigned = 4'294'967'289;

// Set once the thread's kept reader is gone. A thread's objects go before the statics' destructors and the exit
// handlers run, which may still read a text (a late reply as a test's fixture ends): those take a reader of their own.
thread_local bool threadReaderGone = false;

struct ThreadReader {
    Json::Reader reader;
    ~ThreadReader() { threadReaderGone = true; }
};

bool ReadWith(Json::Reader& reader, std::string_view text, Json::Value& root) {
    try {
        return !text.empty() && reader.parse(text.data(), text.data() + text.size(), root, false);
    } catch (const Json::Exception&) {
        return false; // Nested too deeply.
    }
}

// One reader a thread: making one costs more than reading a short text with it, and each parse starts afresh.
bool Read(std::string_view text, Json::Value& root) {
    if (threadReaderGone) {
        Json::Reader own;
        return ReadWith(own, text, root);
    }
    thread_local ThreadReader kept;
    return ReadWith(kept.reader, text, root);
}

Ref<EngineObject> MakeScalar(std::string text, VLSString* (VLSString::*mark)()) {
    auto* scalar = new VLSString(std::move(text));
    (scalar->*mark)();
    return Ref<EngineObject>::Adopt(scalar);
}

template <class Integer>
std::string Digits(Integer value) {
    char text[std::numeric_limits<Integer>::digits10 + 2];
    return std::string(text, std::to_chars(std::begin(text), std::end(text), value).ptr);
}

Ref<EngineObject> CreateInteger(const Json::Value& value) {
    if (!value.isInt64()) return MakeScalar(Digits(value.asUInt64()) + ".000000", &VLSString::setAsDouble);
    const Json::Int64 number = value.asInt64();
    if (number < kSmallestInt || number > kLargestUnsigned) {
        return MakeScalar(Digits(number) + ".000000", &VLSString::setAsDouble);
    }
    if (number > kLargestInt) return MakeRef<VLSString>(Digits(number));
    return MakeScalar(Digits(number), &VLSString::setAsInt);
}

/// As "%f" would write it.
std::string SixDecimals(double value) {
    char text[std::numeric_limits<double>::max_exponent10 + 32];
    const auto [end, error] = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, 6);
    return error == std::errc() ? std::string(text, end) : engine::Format("%f", value);
}

Ref<EngineObject> CheckAndCreateJSON(Json::Value& value);

// Each element of an array (a row of a sheet) is freed once it is converted, so that the new tree reuses its memory
// while that is still warm, instead of both trees being whole at once. Freeing each member of an object as well cost
// more than it saved.

Ref<EngineObject> CreateDictionary(Json::Value& object) {
    const auto dictionary = MakeRef<EngineDictionary>();
    dictionary->Reserve(object.size());
    for (auto member = object.begin(); member != object.end(); ++member) {
        const char* keyEnd = nullptr;
        const char* key = member.memberName(&keyEnd);
        dictionary->Set(std::string_view(key, keyEnd), CheckAndCreateJSON(*member));
    }
    return dictionary;
}

Ref<EngineObject> CreateArray(Json::Value& elements) {
    const auto array = MakeRef<EngineArray>();
    array->Reserve(elements.size());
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

// A container with at least this many members reserves room for all of them once its first is written.
constexpr int kManyMembers = 16;
// The most that such a guess may reserve ahead of the text written so far, so that a large first member followed by
// small ones cannot ask for an absurd amount of memory.
constexpr std::size_t kMostReservedAhead = std::size_t{64} << 20;

constexpr std::size_t kCacheLine = 64;

class TreeWriter {
public:
    static std::string Write(const EngineObject* root, bool escape) {
        TreeWriter writer(escape);
        if (root) writer.WriteNode(root);
        return std::move(writer.output);
    }

private:
    explicit TreeWriter(bool escape) : escape(escape) {}

    // Nearly every node is exactly one of the four tree types, made in this library, and comparing type identities
    // costs far less than a cast that searches the hierarchy: on large trees the casts took half of the writing time.
    void WriteNode(const EngineObject* node) {
        if (!node) return WriteNull();
        const std::type_info* type = &typeid(*node);
        if (type == &typeid(VLSString)) return WriteScalar(static_cast<const VLSString&>(*node));
        if (type == &typeid(EngineDictionary)) return WriteDictionary(static_cast<const EngineDictionary&>(*node));
        if (type == &typeid(EngineArray)) return WriteArray(static_cast<const EngineArray&>(*node));
        if (type == &typeid(EngineString)) return WriteBare(static_cast<const EngineString&>(*node));
        WriteOtherNode(*node);
    }

    /// Derived types, and types whose identity another library holds a copy of.
    void WriteOtherNode(const EngineObject& node) {
        if (const auto* typed = dynamic_cast<const VLSString*>(&node)) {
            WriteScalar(*typed);
        } else if (const auto* dictionary = dynamic_cast<const EngineDictionary*>(&node)) {
            WriteDictionary(*dictionary);
        } else if (const auto* array = dynamic_cast<const EngineArray*>(&node)) {
            WriteArray(*array);
        } else if (const auto* plain = dynamic_cast<const EngineString*>(&node)) {
            WriteBare(*plain);
        } else {
            WriteNull();
        }
    }

    void WriteDictionary(const EngineDictionary& dictionary) {
        output += '{';
        const std::size_t start = output.size();
        bool first = true;
        for (auto entry = dictionary.begin(); entry != dictionary.end(); ++entry) {
            const auto& [key, value] = *entry;
            PrefetchAfter(entry, dictionary.end());
            WriteQuoted(key);
            output += ':';
            WriteNode(value);
            output += ',';
            if (std::exchange(first, false)) ReserveLikeFirst(start, dictionary.Count());
        }
        if (!dictionary.IsEmpty()) output.pop_back();
        output += '}';
    }

    void WriteArray(const EngineArray& array) {
        output += '[';
        const std::size_t start = output.size();
        bool first = true;
        for (auto element = array.begin(); element != array.end(); ++element) {
            if (element + 1 != array.end()) PrefetchNode(element[1].Get());
            WriteNode(*element);
            output += ',';
            if (std::exchange(first, false)) ReserveLikeFirst(start, array.Count());
        }
        if (!array.IsEmpty()) output.pop_back();
        output += ']';
    }

    /// Rows of a sheet are mostly alike, so the first member's size tells roughly how long the whole container will
    /// be. Reserving that once saves growing the text many times over, which on large trees cost a fifth of the time.
    void ReserveLikeFirst(std::size_t start, int count) {
        if (count < kManyMembers) return;
        const std::size_t firstSize = output.size() - start;
        const std::size_t ahead = std::min(firstSize * static_cast<std::size_t>(count) / 8 * 9, kMostReservedAhead);
        // At least doubled, as the text itself would grow: many containers each asking for a little more than there
        // is would otherwise copy the whole text each time.
        if (output.size() + ahead > output.capacity())
            output.reserve(std::max(output.size() + ahead, 2 * output.capacity()));
    }

    // A large tree does not fit the cache and its nodes lie scattered, so that most of the time of writing one went
    // in waiting for memory. Ask for the next node while writing this one.

    static void PrefetchNode(const EngineObject* node) {
        __builtin_prefetch(node);
        __builtin_prefetch(reinterpret_cast<const char*>(node) + kCacheLine);
    }

    /// The entry after the next one, whose place the next one holds, and the next one's value.
    static void PrefetchAfter(EngineDictionary::Entries::const_iterator entry,
                              EngineDictionary::Entries::const_iterator end) {
        if (++entry == end) return;
        PrefetchNode(entry->value);
        if (++entry != end) __builtin_prefetch(&*entry);
    }

    void WriteScalar(const VLSString& scalar) {
        if (scalar.isBool()) {
            if (scalar.ToBool()) {
                output.append("true", 4);
            } else {
                output.append("false", 5);
            }
        } else if (scalar.isString()) {
            WriteQuoted(scalar.GetText());
        } else {
            output += scalar.GetText();
        }
    }

    void WriteBare(const EngineString& text) { output += text.GetText(); }

    void WriteNull() { output.append("null", 4); }

    void WriteQuoted(const std::string& text) {
        output += '"';
        if (escape) {
            AppendEscapedJsonText(output, text);
        } else {
            output += text;
        }
        output += '"';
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

bool VLSJSONParser::ReadValue(std::string_view text, Json::Value& value) { return Read(text, value); }

Ref<EngineObject> VLSJSONParser::ConvertValue(Json::Value& value) { return CheckAndCreateJSON(value); }

std::string VLSJSONParser::GetJsonString(const EngineObject* root) { return TreeWriter::Write(root, false); }

std::string VLSJSONParser::GetEscapedJsonString(const EngineObject* root) { return TreeWriter::Write(root, true); }

} // namespace velisto
