/*
 * Keeps an analytics queue as a JSON array in the documents folder. The one-argument read wraps
 * the other and passes any damage on to the error tracker.
 */
#include "services/analytics/QueueFile.h"

#include "foundation/SavedDocuments.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"

namespace tarnwick {

using velisto::VLSFileSaverAdapter;
using velisto::VLSJSONParser;

EngineArray* ReadQueueFile(const std::string& name) {
    std::string damage;
    EngineArray* queue = ReadQueueFile(name, damage);
    if (!damage.empty()) velisto::saved_documents::ReportDamaged(name, damage);
    return queue;
}

// A queue keeps every entry: however long an offline spell made it grow, it is read whole.
EngineArray* ReadQueueFile(const std::string& name, std::string& damage) {
    using velisto::saved_documents::Shape;
    const Ref<EngineObject> queue =
        velisto::saved_documents::Read(name, Shape::kArray, damage, velisto::saved_documents::kNoBound);
    // The `Ref` gives up its hold when this returns, so the array goes to the autorelease pool; a
    // caller that needs it for longer must retain it.
    return tree::Array(queue.Autoreleased());
}

void WriteQueueFile(const std::string& name, const EngineArray& entries) {
    VLSFileSaverAdapter::SaveFileContentToDocuments(name, VLSJSONParser::GetEscapedJsonString(&entries));
}

} // namespace tarnwick
