/*
 * Moves values between a dictionary and typed fields, one overload per field type. Scalars live in
 * the dictionary as text: Load parses them and Store writes them back as text. Containers are
 * shared rather than copied, so changes inside them need no Store to reach the dictionary.
 */
#include "data/config/VOFields.h"

#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"

#include <functional>

namespace tarnwick {

using velisto::VLSString;

namespace {

// Converts a text with the given EngineString member function, so "12" read through ToInt gives
// 12.
template <class Field, class Convert>
void LoadScalar(const EngineObject* value, Field& field, bool keepIfAbsent, Convert convert) {
    // The cast gives null both for a missing value and for one that is not a text, so the two are
    // treated alike.
    if (const auto* text = dynamic_cast<const EngineString*>(value)) {
        field = std::invoke(convert, text);
    } else if (!keepIfAbsent) {
        field = Field{};
    }
}

// Shares a container of the expected type; otherwise it makes a new one, or leaves the field alone
// if keepIfAbsent is set.
template <class Container>
void LoadContainer(EngineDictionary& parameters, std::string_view key, Ref<Container>& field, bool keepIfAbsent) {
    if (auto* container = tree::Object<Container>(&parameters, key)) {
        field = container;
    } else if (!keepIfAbsent) {
        field = MakeRef<Container>();
        // Storing the new container at once ties field and dictionary together, so entries added
        // later through the field land in the record.
        parameters.Set(key, field);
    }
}

} // namespace

void VOFields::Load(std::string_view key, bool& field, bool keepIfAbsent) {
    LoadScalar(parameters.Get(key), field, keepIfAbsent, &EngineString::ToBool);
}

void VOFields::Load(std::string_view key, int& field, bool keepIfAbsent) {
    LoadScalar(parameters.Get(key), field, keepIfAbsent, &EngineString::ToInt);
}

// The 64-bit integer type is long on some platforms and long long on others, so both overloads
// exist.
void VOFields::Load(std::string_view key, long& field, bool keepIfAbsent) {
    LoadScalar(parameters.Get(key), field, keepIfAbsent, &EngineString::ToInt64);
}

void VOFields::Load(std::string_view key, long long& field, bool keepIfAbsent) {
    LoadScalar(parameters.Get(key), field, keepIfAbsent, &EngineString::ToInt64);
}

void VOFields::Load(std::string_view key, float& field, bool keepIfAbsent) {
    LoadScalar(parameters.Get(key), field, keepIfAbsent, &EngineString::ToFloat);
}

void VOFields::Load(std::string_view key, double& field, bool keepIfAbsent) {
    LoadScalar(parameters.Get(key), field, keepIfAbsent, &EngineString::ToDouble);
}

void VOFields::Load(std::string_view key, std::string& field, bool keepIfAbsent) {
    LoadScalar(parameters.Get(key), field, keepIfAbsent, &EngineString::GetText);
}

void VOFields::Load(std::string_view key, Ref<EngineDictionary>& field, bool keepIfAbsent) {
    LoadContainer(parameters, key, field, keepIfAbsent);
}

void VOFields::Load(std::string_view key, Ref<EngineArray>& field, bool keepIfAbsent) {
    LoadContainer(parameters, key, field, keepIfAbsent);
}

// Loading twice into the same list doubles its entries, so start with an empty one. The keep flag
// has no effect, as nothing is cleared.
void VOFields::Load(std::string_view key, std::vector<std::string>& field, bool /*keepIfAbsent*/) {
    for (std::string& text : tree::Texts(&parameters, key)) field.push_back(std::move(text));
}

void VOFields::Store(std::string_view key, bool field) { parameters.Set(key, VLSString::createWithBool(field)); }

void VOFields::Store(std::string_view key, int field) { parameters.Set(key, VLSString::createWithInt(field)); }

void VOFields::Store(std::string_view key, long field) { Store(key, static_cast<long long>(field)); }

void VOFields::Store(std::string_view key, long long field) {
    parameters.Set(key, VLSString::createWithLongLong(field));
}

void VOFields::Store(std::string_view key, float field) { parameters.Set(key, VLSString::createWithFloat(field)); }

void VOFields::Store(std::string_view key, double field) { parameters.Set(key, VLSString::createWithDouble(field)); }

void VOFields::Store(std::string_view key, const std::string& field) {
    parameters.Set(key, VLSString::createWithString(field));
}

void VOFields::Store(std::string_view key, EngineDictionary* field) {
    // A loaded field already is the container under this key. Assigning another container to the
    // field does not replace the one stored here.
    if (!parameters.Contains(key)) parameters.Set(key, field);
}

void VOFields::Store(std::string_view key, EngineArray* field) {
    if (!parameters.Contains(key)) parameters.Set(key, field);
}

} // namespace tarnwick
