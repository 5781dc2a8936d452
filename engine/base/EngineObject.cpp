/*
 * Ends a counted object's life and supplies the defaults that subclasses override.
 */
#include "engine/base/EngineObject.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/EngineObjectVisitor.h"
#include "engine/base/Ref.h"

EngineObject::~EngineObject() = default;

void EngineObject::release() const {
    // fetch_sub returns the old count, so 1 means this was the last reference. The ordering makes
    // other threads' writes before their releases visible to the destructor.
    if (referenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void EngineObject::autorelease() const { engine::AutoreleasePool::Add(this); }

EngineObject* EngineObject::copyWithZone(void*) const { return nullptr; }

bool EngineObject::IsEqual(const EngineObject* other) const { return this == other; }

void EngineObject::AcceptVisitor(EngineObjectVisitor& visitor) const { visitor.Visit(*this); }

void EngineObject::update(float) {}

Ref<EngineObject> CopyOrShare(EngineObject* object) {
    if (!object) return nullptr;
    EngineObject* copy = object->copyWithZone(nullptr);
    // A copy already carries the caller's reference, so it is adopted; a shared object is
    // retained.
    return copy ? Ref<EngineObject>::Adopt(copy) : Ref<EngineObject>(object);
}
