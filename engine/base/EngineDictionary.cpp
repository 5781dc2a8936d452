#include "engine/base/EngineDictionary.h"

#include "engine/base/EngineObjectVisitor.h"
#include "engine/base/EngineString.h"

EngineDictionary::EngineDictionary() = default;

EngineDictionary::~EngineDictionary() = default;

EngineDictionary* EngineDictionary::Create() { return MakeAutoreleased<EngineDictionary>(); }

EngineDictionary* EngineDictionary::CreateFrom(const EngineDictionary* other) {
    EngineDictionary* dictionary = Create();
    dictionary->Merge(other);
    return dictionary;
}

std::vector<std::string> EngineDictionary::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const Entry& entry : entries) keys.push_back(entry.key);
    return keys;
}

EngineObject* EngineDictionary::Get(std::string_view key) const {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second->value.Get();
}

const std::string& EngineDictionary::GetText(std::string_view key) const {
    static const std::string empty;
    const auto* string = dynamic_cast<const EngineString*>(Get(key));
    return string ? string->GetText() : empty;
}

void EngineDictionary::Set(std::string_view key, EngineObject* object) {
    if (!object) return;
    if (const auto found = index.find(key); found != index.end()) {
        const Entries::iterator entry = found->second;
        entries.splice(entries.end(), entries, entry);
        if (entry->value != object) entry->value = object;
        return;
    }
    entries.push_back({std::string(key), object});
    index.emplace(entries.back().key, std::prev(entries.end()));
}

void EngineDictionary::Merge(const EngineDictionary* other) {
    if (!other || other == this) return;
    for (const auto& [key, value] : *other) Set(key, value);
}

// Values are released only once the dictionary is whole again, since a destructor may look at it.
void EngineDictionary::Remove(std::string_view key) {
    const auto found = index.find(key);
    if (found == index.end()) return;
    Entries removed;
    removed.splice(removed.end(), entries, found->second);
    index.erase(found);
}

void EngineDictionary::RemoveEach(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) Remove(key);
}

void EngineDictionary::Clear() {
    index.clear();
    Entries().swap(entries);
}

EngineDictionary* EngineDictionary::DeepCopy() const {
    return Ref<EngineDictionary>::Adopt(copyWithZone(nullptr)).Autoreleased();
}

EngineDictionary* EngineDictionary::copyWithZone(void*) const {
    auto* copy = new EngineDictionary;
    for (const auto& [key, value] : entries) copy->Set(key, CopyOrShare(value));
    return copy;
}

void EngineDictionary::AcceptVisitor(EngineObjectVisitor& visitor) const { visitor.Visit(*this); }
