#pragma once

#include "engine/base/EngineObject.h"

#include <array>

namespace velisto {

/// A list of at most 200 borrowed objects that never allocates.
class VLSArray : public EngineObject {
public:
    static constexpr int kCapacity = 200;

    /// Adding to a full array does nothing.
    void AddObject(EngineObject* element) { AddObject(element, count); }
    /// The index is clamped to the ends.
    void AddObject(EngineObject* element, int index);
    void RemoveObjectAtIndex(int index);
    void RemoveObject(const EngineObject* element);
    void RemoveAllObjects();

    /// By identity.
    bool ContainsObject(const EngineObject* element) const { return Find(element) < count; }
    /// By `IsEqual`; -1 when absent.
    int GetIndexOfObject(const EngineObject* object) const;
    /// Null when the index is out of range.
    EngineObject* ObjectAtIndex(int index) const;
    int Count() const { return count; }

private:
    int Find(const EngineObject* element) const;

    std::array<EngineObject*, kCapacity> objects{};
    int count = 0;
};

} // namespace velisto
