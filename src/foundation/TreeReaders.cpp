#include "foundation/TreeReaders.h"

namespace tree {
namespace {

template <class Result, class Reader>
Result Read(const EngineObject* node, Reader reader, Result fallback = {}) {
    const auto* string = dynamic_cast<const EngineString*>(node);
    return string ? (string->*reader)() : fallback;
}

} // namespace

EngineObject* Child(const EngineObject* node, std::string_view key) { return Entries(node).Get(key); }

EngineObject* At(const EngineObject* node, int index) {
    const auto* array = dynamic_cast<const EngineArray*>(node);
    return array ? array->At(index) : nullptr;
}

bool Has(const EngineObject* node, std::string_view key) { return Child(node, key) != nullptr; }

int Count(const EngineObject* node) {
    const auto* array = dynamic_cast<const EngineArray*>(node);
    return array ? array->Count() : Entries(node).Count();
}

std::string Text(const EngineObject* node) { return Read<std::string>(node, &EngineString::GetText); }

int Int(const EngineObject* node) { return Read<int>(node, &EngineString::ToInt); }

std::int64_t Int64(const EngineObject* node) { return Read<std::int64_t>(node, &EngineString::ToInt64); }

double Real(const EngineObject* node) { return Read<double>(node, &EngineString::ToDouble); }

float Float(const EngineObject* node) { return Read<float>(node, &EngineString::ToFloat); }

bool Bool(const EngineObject* node) { return Read<bool>(node, &EngineString::ToBool); }

EngineDictionary* Dictionary(EngineObject* node) { return dynamic_cast<EngineDictionary*>(node); }

EngineArray* Array(EngineObject* node) { return dynamic_cast<EngineArray*>(node); }

std::vector<std::string> Texts(const EngineObject* node) {
    std::vector<std::string> texts;
    for (const EngineString* string : Each<EngineString>(dynamic_cast<const EngineArray*>(node)))
        texts.push_back(string->GetText());
    return texts;
}

std::string Text(const EngineObject* node, std::string_view key, std::string_view fallback) {
    return Read(Child(node, key), &EngineString::GetText, std::string(fallback));
}

int Int(const EngineObject* node, std::string_view key, int fallback) {
    return Read(Child(node, key), &EngineString::ToInt, fallback);
}

std::int64_t Int64(const EngineObject* node, std::string_view key, std::int64_t fallback) {
    return Read(Child(node, key), &EngineString::ToInt64, fallback);
}

double Real(const EngineObject* node, std::string_view key, double fallback) {
    return Read(Child(node, key), &EngineString::ToDouble, fallback);
}

float Float(const EngineObject* node, std::string_view key, float fallback) {
    return Read(Child(node, key), &EngineString::ToFloat, fallback);
}

bool Bool(const EngineObject* node, std::string_view key, bool fallback) {
    return Read(Child(node, key), &EngineString::ToBool, fallback);
}

EngineDictionary* Dictionary(const EngineObject* node, std::string_view key) { return Dictionary(Child(node, key)); }

EngineArray* Array(const EngineObject* node, std::string_view key) { return Array(Child(node, key)); }

std::vector<std::string> Texts(const EngineObject* node, std::string_view key) { return Texts(Child(node, key)); }

std::vector<Ref<EngineObject>> Children(const EngineObject* node) {
    if (const auto* array = dynamic_cast<const EngineArray*>(node)) return {array->begin(), array->end()};
    std::vector<Ref<EngineObject>> values;
    for (const auto& entry : Entries(node)) values.push_back(entry.value);
    return values;
}

const EngineDictionary& Entries(const EngineObject* node) {
    static const auto* const empty = new EngineDictionary;
    const auto* dictionary = dynamic_cast<const EngineDictionary*>(node);
    return dictionary ? *dictionary : *empty;
}

} // namespace tree
