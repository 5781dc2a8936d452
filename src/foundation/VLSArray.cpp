#include "foundation/VLSArray.h"

#include <algorithm>

namespace velisto {

void VLSArray::AddObject(EngineObject* element, int index) {
    if (count == kCapacity) return;
    index = std::clamp(index, 0, count);
    std::copy_backward(objects.begin() + index, objects.begin() + count, objects.begin() + count + 1);
    objects[index] = element;
    ++count;
}

void VLSArray::RemoveObjectAtIndex(int index) {
    if (index < 0 || index >= count) return;
    std::copy(objects.begin() + index + 1, objects.begin() + count, objects.begin() + index);
    objects[--count] = nullptr;
}

void VLSArray::RemoveObject(const EngineObject* element) { RemoveObjectAtIndex(Find(element)); }

void VLSArray::RemoveAllObjects() {
    objects.fill(nullptr);
    count = 0;
}

int VLSArray::GetIndexOfObject(const EngineObject* object) const {
    for (int index = 0; object && index < count; ++index) {
        if (object->IsEqual(objects[index])) return index;
    }
    return -1;
}

EngineObject* VLSArray::ObjectAtIndex(int index) const {
    return index >= 0 && index < count ? objects[index] : nullptr;
}

int VLSArray::Find(const EngineObject* element) const {
    return static_cast<int>(std::find(objects.begin(), objects.begin() + count, element) - objects.begin());
}

} // namespace velisto
