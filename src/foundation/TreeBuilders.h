#pragma once

#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Short ways to build trees of typed strings:
///
///     EngineDictionary* event = tree::MakeDictionary({{"coins", 500}, {"won", true}, {"name", tree::Escaped(name)}});
///     tree::Set(event, "bets", tree::MakeArray({10, 20}));
namespace tree {

/// A node on its way into a tree: an existing object, or a `VLSString` typed after the C++ value. Null is left out.
class Value {
public:
    Value(std::nullptr_t) {}
    Value(bool value);
    Value(int value);
    Value(unsigned value);
    Value(long value);
    Value(unsigned long value);
    Value(long long value);
    Value(double value);
    Value(std::string text);
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text ? text : "")) {}
    Value(EngineObject* object) : node(object) {}
    template <class T>
    Value(const Ref<T>& object) : node(object.Get()) {}
    /// Any other pointer would silently become a bool.
    Value(const void*) = delete;

    EngineObject* Get() const { return node; }

private:
    Ref<EngineObject> node;
};

/// A text that is safe to pass through `VLSJSONParser::GetJsonString`, which does not escape.
Value Escaped(std::string_view text);
/// An untyped string, which is written without quotes.
Value Bare(std::string text);

// The containers are autoreleased.
EngineDictionary* MakeDictionary(std::initializer_list<std::pair<std::string_view, Value>> entries = {});
EngineArray* MakeArray(std::initializer_list<Value> elements = {});

// Both do nothing for a null container.
void Set(EngineDictionary* dictionary, std::string_view key, const Value& value);
void Add(EngineArray* array, const Value& value);

template <class T>
EngineArray* MakeArray(const std::vector<T>& elements) {
    EngineArray* array = MakeArray();
    for (const T& element : elements) Add(array, element);
    return array;
}

} // namespace tree
