#pragma once

#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

/// One pass over a record's table of keys and fields, which either fills the fields from a dictionary or writes them
/// back to it. A field is a bool, an int, a 64-bit integer, a float, a double, a text, a `Ref` to a dictionary or an
/// array, or (read only) a list of texts.
class VOFields {
public:
    enum class Direction { Read, Write };

    VOFields(EngineDictionary& parameters, Direction direction) : parameters(parameters), direction(direction) {}

    /// Read and written back. A missing or wrongly typed value reads as empty.
    template <class Field>
    void Bind(std::string_view key, Field& field) {
        direction == Direction::Read ? Load(key, field, false) : Store(key, field);
    }

    /// As `Bind`, but a missing or wrongly typed value leaves the field as it is.
    template <class Field>
    void BindOrKeep(std::string_view key, Field& field) {
        direction == Direction::Read ? Load(key, field, true) : Store(key, field);
    }

    /// Never written back.
    template <class Field>
    void Read(std::string_view key, Field& field, bool keepIfAbsent = false) {
        if (direction == Direction::Read) Load(key, field, keepIfAbsent);
    }

    void Load(std::string_view key, bool& field, bool keepIfAbsent);
    void Load(std::string_view key, int& field, bool keepIfAbsent);
    void Load(std::string_view key, long& field, bool keepIfAbsent);
    void Load(std::string_view key, long long& field, bool keepIfAbsent);
    void Load(std::string_view key, float& field, bool keepIfAbsent);
    void Load(std::string_view key, double& field, bool keepIfAbsent);
    void Load(std::string_view key, std::string& field, bool keepIfAbsent);
    /// A container field shares the parameters' own container; a missing one is made and stored in them.
    void Load(std::string_view key, Ref<EngineDictionary>& field, bool keepIfAbsent);
    void Load(std::string_view key, Ref<EngineArray>& field, bool keepIfAbsent);
    /// Appends to the list.
    void Load(std::string_view key, std::vector<std::string>& field, bool keepIfAbsent);

    void Store(std::string_view key, bool field);
    void Store(std::string_view key, int field);
    void Store(std::string_view key, long field);
    void Store(std::string_view key, long long field);
    void Store(std::string_view key, float field);
    void Store(std::string_view key, double field);
    void Store(std::string_view key, const std::string& field);
    void Store(std::string_view key, const char* field) { Store(key, std::string(field)); }
    /// A container is stored only when the key is absent.
    void Store(std::string_view key, EngineDictionary* field);
    void Store(std::string_view key, EngineArray* field);

private:
    EngineDictionary& parameters;
    Direction direction;
};

} // namespace tarnwick
