#pragma once

#include "engine/base/CallbackTarget.h"

#include <atomic>

class EngineObjectVisitor;

/// Reference-counted base of the engine's objects and of every notification payload. A new object has a count of 1.
/// Hold one with `Ref<T>`; make one with `MakeRef` or `MakeAutoreleased` (all in Ref.h).
class EngineObject : public virtual CallbackTarget {
public:
    EngineObject() = default;
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;
    ~EngineObject() override;

    void retain() const { referenceCount.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    /// Hands one reference to the calling thread's `AutoreleasePool`.
    void autorelease() const;
    unsigned GetReferenceCount() const { return referenceCount.load(std::memory_order_relaxed); }

    /// A copy that the caller owns, or null for a class that cannot be copied. The zone is unused.
    virtual EngineObject* copyWithZone(void* zone) const;
    virtual bool IsEqual(const EngineObject* other) const;
    virtual void AcceptVisitor(EngineObjectVisitor& visitor) const;
    virtual void update(float seconds);
    /// Starts bringing what releasing this object's last reference would touch into the cache, so that a container
    /// releasing many objects that lie outside it need not wait for the memory at each. Changes nothing.
    virtual void PrefetchForRelease() const { __builtin_prefetch(this, 1); }

private:
    mutable std::atomic<unsigned> referenceCount = 1;
};
