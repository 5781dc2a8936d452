#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

/// Retained objects by text key, in insertion order; a replaced key moves to the end. Signed JSON and the order of
/// lobby icons depend on that. Walk it with `for (const auto& [key, value] : *dictionary)`, or over `Keys()` when the
/// walk changes it.
class EngineDictionary : public EngineObject {
public:
    struct Entry {
        const std::string key;
        Ref<EngineObject> value;
    };
    using Entries = std::list<Entry>;

    EngineDictionary();
    ~EngineDictionary() override;

    /// Autoreleased.
    static EngineDictionary* Create();
    /// An autoreleased dictionary of the same objects as `other`, which may be null.
    static EngineDictionary* CreateFrom(const EngineDictionary* other);

    int Count() const { return static_cast<int>(entries.size()); }
    bool IsEmpty() const { return entries.empty(); }
    bool Contains(std::string_view key) const { return Get(key) != nullptr; }
    std::vector<std::string> Keys() const;

    /// Null when absent.
    EngineObject* Get(std::string_view key) const;
    /// Empty when absent or not a string.
    const std::string& GetText(std::string_view key) const;
    /// A null object is ignored.
    void Set(std::string_view key, EngineObject* object);
    /// Sets every entry of `other`, which may be null.
    void Merge(const EngineDictionary* other);

    /// An integer key is its decimal text.
    EngineObject* Get(int key) const { return Get(std::to_string(key)); }
    void Set(int key, EngineObject* object) { Set(std::to_string(key), object); }

    /// Makes room for `count` entries in all, so that adding that many looks up no entry twice.
    void Reserve(std::size_t count);
    /// Starts bringing the slot where `key` belongs into the cache, so that a `Set` or `Get` of it a little later
    /// does not wait for the memory. Changes nothing.
    void Prefetch(std::string_view key) const;

    void Remove(std::string_view key);
    void RemoveEach(const std::vector<std::string>& keys);
    void Clear();

    /// Autoreleased. Strings, arrays and dictionaries are copied; other objects are shared.
    EngineDictionary* DeepCopy() const;
    EngineDictionary* copyWithZone(void* zone) const override;
    void AcceptVisitor(EngineObjectVisitor& visitor) const override;

    Entries::const_iterator begin() const { return entries.begin(); }
    Entries::const_iterator end() const { return entries.end(); }

private:
    struct Slot {
        /// 0 while the slot is free.
        std::uint32_t hash = 0;
        Entries::iterator entry;
    };

    /// The slot that holds the key, or the free one where it belongs.
    std::size_t FindSlot(std::string_view key, std::uint32_t hash) const;
    void FreeSlot(std::size_t position);
    void GrowIndex(std::size_t size);

    Entries entries;
    /// A table probed linearly: a power of two long, at most half full, and empty until the first entry.
    std::vector<Slot> index;
};
