#pragma once

#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"
#include "engine/base/EngineString.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Null-safe, type-checked readers for trees of unknown shape (replies, sheets, files, page messages). Any node may be
/// null or of the wrong kind, and then reads as empty, zero, false or null, so calls nest freely:
///
///     const std::int64_t coins = tree::Int64(tree::Dictionary(reply, "data"), "coins");
///
/// Without a key, a reader reads the node itself. A fallback stands in for a value that is absent or not a string.
namespace tree {

/// The member of a dictionary.
EngineObject* Child(const EngineObject* node, std::string_view key);
/// The element of an array.
EngineObject* At(const EngineObject* node, int index);
bool Has(const EngineObject* node, std::string_view key);
/// The size of an array or dictionary.
int Count(const EngineObject* node);

std::string Text(const EngineObject* node);
int Int(const EngineObject* node);
std::int64_t Int64(const EngineObject* node);
double Real(const EngineObject* node);
float Float(const EngineObject* node);
bool Bool(const EngineObject* node);
EngineDictionary* Dictionary(EngineObject* node);
EngineArray* Array(EngineObject* node);
/// The strings of an array; other elements are skipped.
std::vector<std::string> Texts(const EngineObject* node);

std::string Text(const EngineObject* node, std::string_view key, std::string_view fallback = {});
int Int(const EngineObject* node, std::string_view key, int fallback = 0);
std::int64_t Int64(const EngineObject* node, std::string_view key, std::int64_t fallback = 0);
double Real(const EngineObject* node, std::string_view key, double fallback = 0);
float Float(const EngineObject* node, std::string_view key, float fallback = 0);
bool Bool(const EngineObject* node, std::string_view key, bool fallback = false);
EngineDictionary* Dictionary(const EngineObject* node, std::string_view key);
EngineArray* Array(const EngineObject* node, std::string_view key);
std::vector<std::string> Texts(const EngineObject* node, std::string_view key);

/// The member of a dictionary, if it is a `T`.
template <class T>
T* Object(const EngineObject* node, std::string_view key) {
    return dynamic_cast<T*>(Child(node, key));
}

/// The elements of an array, or the values of a dictionary, as a snapshot that is safe to walk while the node changes.
std::vector<Ref<EngineObject>> Children(const EngineObject* node);

/// Those children that are a `T`: `for (EngineDictionary* row : tree::Each<EngineDictionary>(rows))`.
template <class T>
std::vector<Ref<T>> Each(const EngineObject* node) {
    std::vector<Ref<T>> matches;
    for (EngineObject* child : Children(node)) {
        if (auto* match = dynamic_cast<T*>(child)) matches.emplace_back(match);
    }
    return matches;
}

/// A dictionary to walk: the node, or an empty one. `for (const auto& [key, value] : tree::Entries(node))`.
const EngineDictionary& Entries(const EngineObject* node);

} // namespace tree
