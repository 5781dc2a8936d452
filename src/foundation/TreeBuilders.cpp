#include "foundation/TreeBuilders.h"

#include "foundation/TextSafety.h"
#include "foundation/VLSString.h"

using velisto::VLSString;

namespace tree {

Value::Value(bool value) : node(VLSString::createWithBool(value)) {}
Value::Value(int value) : node(VLSString::createWithInt(value)) {}
Value::Value(unsigned value) : node(VLSString::createWithUInt(value)) {}
Value::Value(long value) : node(VLSString::createWithLong(value)) {}
Value::Value(unsigned long value) : node(MakeRef<VLSString>(std::to_string(value))->setAsLong()) {}
Value::Value(long long value) : node(VLSString::createWithLongLong(value)) {}
Value::Value(double value) : node(VLSString::createWithDouble(value)) {}
Value::Value(std::string text) : node(VLSString::createWithString(std::move(text))) {}

Value Escaped(std::string_view text) { return velisto::EscapeJsonText(text); }

Value Bare(std::string text) { return MakeRef<VLSString>(std::move(text)); }

EngineDictionary* MakeDictionary(std::initializer_list<std::pair<std::string_view, Value>> entries) {
    EngineDictionary* dictionary = EngineDictionary::Create();
    for (const auto& [key, value] : entries) Set(dictionary, key, value);
    return dictionary;
}

EngineArray* MakeArray(std::initializer_list<Value> elements) {
    EngineArray* array = EngineArray::Create();
    for (const Value& element : elements) Add(array, element);
    return array;
}

void Set(EngineDictionary* dictionary, std::string_view key, const Value& value) {
    if (dictionary) dictionary->Set(key, value.Get());
}

void Add(EngineArray* array, const Value& value) {
    if (array) array->Add(value.Get());
}

} // namespace tree
