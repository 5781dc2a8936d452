#pragma once

#include "engine/base/Ref.h"

#include <initializer_list>
#include <vector>

/// An ordered list that retains its elements and holds no nulls: `for (EngineObject* element : *array)`.
class EngineArray : public EngineObject {
public:
    using Elements = std::vector<Ref<EngineObject>>;

    /// Autoreleased.
    static EngineArray* Create(std::initializer_list<EngineObject*> objects = {});
    /// An autoreleased array of the same objects as `other`, which may be null.
    static EngineArray* CreateFrom(const EngineArray* other);

    int Count() const { return static_cast<int>(elements.size()); }
    bool IsEmpty() const { return elements.empty(); }
    /// Null when the index is out of range.
    EngineObject* At(int index) const;
    EngineObject* Last() const { return At(Count() - 1); }
    /// By identity; -1 when absent.
    int IndexOf(const EngineObject* object) const;
    bool Contains(const EngineObject* object) const { return IndexOf(object) >= 0; }

    /// Null objects and arrays are ignored by all of these.
    void Add(EngineObject* object);
    void Append(const EngineArray* other);
    /// The index is clamped to the ends.
    void Insert(int index, EngineObject* object);
    /// Replaces the contents with the same objects as `other`.
    void Assign(const EngineArray* other);

    void RemoveAt(int index);
    /// Removes the first occurrence.
    void Remove(const EngineObject* object);
    void RemoveEach(const EngineArray* other);
    void Clear();
    /// Makes room for `count` elements in all.
    void Reserve(std::size_t count) { elements.reserve(count); }

    /// Autoreleased. Strings, arrays and dictionaries are copied; other objects are shared.
    EngineArray* DeepCopy() const;
    EngineArray* copyWithZone(void* zone) const override;
    void AcceptVisitor(EngineObjectVisitor& visitor) const override;

    Elements::iterator begin() { return elements.begin(); }
    Elements::iterator end() { return elements.end(); }
    Elements::const_iterator begin() const { return elements.begin(); }
    Elements::const_iterator end() const { return elements.end(); }

private:
    Elements elements;
};
