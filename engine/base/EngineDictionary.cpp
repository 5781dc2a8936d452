#include "engine/base/EngineDictionary.h"

#include "engine/base/EngineObjectVisitor.h"
#include "engine/base/EngineString.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kSmallestIndex = 8;

/// Never 0. Keys are short, so the standard hash would take longer than all the rest of a lookup.
inline std::uint32_t HashOf(std::string_view key) {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    std::uint64_t hash = key.size();
    std::uint64_t word = 0;
    const auto mix = [&] {
        hash = (hash ^ word) * kGoldenRatio;
        hash ^= hash >> 32;
    };
    if (key.size() < sizeof word) {
        for (const unsigned char byte : key) word = word << 8 | byte;
    } else {
        const char* const last = key.data() + key.size() - sizeof word;
        for (const char* next = key.data(); next < last; next += sizeof word) {
            std::memcpy(&word, next, sizeof word);
            mix();
        }
        std::memcpy(&word, last, sizeof word);
    }
    mix();
    return static_cast<std::uint32_t>(hash * kGoldenRatio >> 32) | 1U << 31;
}

} // namespace

inline std::size_t EngineDictionary::FindSlot(std::string_view key, std::uint32_t hash) const {
    const std::size_t mask = index.size() - 1;
    for (std::size_t position = hash & mask;; position = (position + 1) & mask) {
        const Slot& slot = index[position];
        if (slot.hash == 0 || (slot.hash == hash && slot.entry->key == key)) return position;
    }
}

// A search stops at the first free slot, so the slots that had to pass this one move up into the gap.
void EngineDictionary::FreeSlot(std::size_t position) {
    const std::size_t mask = index.size() - 1;
    for (std::size_t next = (position + 1) & mask; index[next].hash != 0; next = (next + 1) & mask) {
        const std::size_t stepsFromHome = (next - index[next].hash) & mask;
        if (stepsFromHome < ((next - position) & mask)) continue;
        index[position] = index[next];
        position = next;
    }
    index[position] = {};
}

void EngineDictionary::GrowIndex(std::size_t size) {
    const auto old = std::exchange(index, std::vector<Slot>(size));
    for (const Slot& slot : old) {
        if (slot.hash != 0) index[FindSlot(slot.entry->key, slot.hash)] = slot;
    }
}

EngineDictionary::EngineDictionary() = default;

// Values go in insertion order; each is told a few entries ahead to fetch what its release will touch, which for a
// large sheet's records would otherwise be a wait for the memory at every one.
EngineDictionary::~EngineDictionary() {
    // A value's destructor that looks a key up here finds nothing, rather than an entry already freed.
    index = {};
    constexpr int kEntriesAhead = 8;
    auto ahead = entries.begin();
    const auto prefetchNext = [&] {
        if (ahead == entries.end()) return;
        if (ahead->value) ahead->value->PrefetchForRelease();
        ++ahead;
    };
    for (int count = 0; count < kEntriesAhead; ++count) prefetchNext();
    while (!entries.empty()) {
        prefetchNext();
        entries.pop_front();
    }
}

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
    if (index.empty()) return nullptr;
    const Slot& slot = index[FindSlot(key, HashOf(key))];
    return slot.hash == 0 ? nullptr : slot.entry->value.Get();
}

const std::string& EngineDictionary::GetText(std::string_view key) const {
    static const std::string empty;
    const auto* string = dynamic_cast<const EngineString*>(Get(key));
    return string ? string->GetText() : empty;
}

void EngineDictionary::Set(std::string_view key, EngineObject* object) {
    if (!object) return;
    if (entries.size() * 2 >= index.size()) GrowIndex(std::max(kSmallestIndex, index.size() * 2));
    const std::uint32_t hash = HashOf(key);
    Slot& slot = index[FindSlot(key, hash)];
    if (slot.hash == 0) {
        entries.push_back({std::string(key), object});
        slot = {hash, std::prev(entries.end())};
        return;
    }
    entries.splice(entries.end(), entries, slot.entry);
    if (slot.entry->value != object) slot.entry->value = object;
}

void EngineDictionary::Merge(const EngineDictionary* other) {
    if (!other || other == this) return;
    for (const auto& [key, value] : *other) Set(key, value);
}

void EngineDictionary::Reserve(std::size_t count) {
    std::size_t size = std::max(kSmallestIndex, index.size());
    while (count * 2 >= size) size *= 2;
    if (size > index.size()) GrowIndex(size);
}

void EngineDictionary::Prefetch(std::string_view key) const {
    if (!index.empty()) __builtin_prefetch(&index[HashOf(key) & (index.size() - 1)], 1);
}

// Values are released only once the dictionary is whole again, since a destructor may look at it.
void EngineDictionary::Remove(std::string_view key) {
    if (index.empty()) return;
    const std::size_t position = FindSlot(key, HashOf(key));
    if (index[position].hash == 0) return;
    Entries removed;
    removed.splice(removed.end(), entries, index[position].entry);
    FreeSlot(position);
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
