/*
 * Keeps an ordered vector of counted references and refuses null on the way in, so walks over it
 * need no check. Removal by object finds an index and ends in RemoveAt. Deep copies recurse into
 * nested containers through CopyOrShare.
 */
#include "engine/base/EngineArray.h"

#include "engine/base/EngineObjectVisitor.h"

#include <algorithm>

EngineArray* EngineArray::Create(std::initializer_list<EngineObject*> objects) {
    auto* array = MakeAutoreleased<EngineArray>();
    for (EngineObject* object : objects) array->Add(object);
    return array;
}

EngineArray* EngineArray::CreateFrom(const EngineArray* other) {
    EngineArray* array = Create();
    array->Append(other);
    return array;
}

EngineObject* EngineArray::At(int index) const {
    return index >= 0 && index < Count() ? elements[index].Get() : nullptr;
}

int EngineArray::IndexOf(const EngineObject* object) const {
    const auto found = std::find(elements.begin(), elements.end(), object);
    return found == elements.end() ? -1 : static_cast<int>(found - elements.begin());
}

void EngineArray::Add(EngineObject* object) {
    if (object) elements.emplace_back(object);
}

// The count is read before anything is added, so an array appended to itself doubles once instead
// of growing forever.
void EngineArray::Append(const EngineArray* other) {
    const int count = other ? other->Count() : 0;
    for (int index = 0; index < count; ++index) Add(other->At(index));
}

// With three elements, index 9 appends and -2 inserts in front.
void EngineArray::Insert(int index, EngineObject* object) {
    if (object) elements.emplace(elements.begin() + std::clamp(index, 0, Count()), object);
}

void EngineArray::Assign(const EngineArray* other) {
    if (other) elements = Elements(other->elements);
}

// Elements are released only once the array is whole again, since a destructor may look at it.
void EngineArray::RemoveAt(int index) {
    const Ref<EngineObject> removed = At(index);
    if (removed) elements.erase(elements.begin() + index);
}

// An absent object has index -1, for which RemoveAt does nothing.
void EngineArray::Remove(const EngineObject* object) { RemoveAt(IndexOf(object)); }

// Walks a copy, so that `other` may be this array. Each entry removes one occurrence: [a, a, b]
// less [a] leaves [a, b].
void EngineArray::RemoveEach(const EngineArray* other) {
    if (!other) return;
    for (const EngineObject* object : Elements(other->elements)) Remove(object);
}

void EngineArray::Clear() { Elements().swap(elements); }

// The temporary `Ref` drops the copy's first reference at the end, which leaves the pool holding
// the one that Autoreleased added.
EngineArray* EngineArray::DeepCopy() const { return Ref<EngineArray>::Adopt(copyWithZone(nullptr)).Autoreleased(); }

EngineArray* EngineArray::copyWithZone(void*) const {
    auto* copy = new EngineArray;
    copy->elements.reserve(elements.size());
    for (EngineObject* element : elements) copy->elements.push_back(CopyOrShare(element));
    return copy;
}

void EngineArray::AcceptVisitor(EngineObjectVisitor& visitor) const { visitor.Visit(*this); }
