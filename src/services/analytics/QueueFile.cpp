#include "services/analytics/QueueFile.h"

#include "foundation/SavedDocuments.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"

namespace tarnwick {

using velisto::VLSFileSaverAdapter;
using velisto::VLSJSONParser;

EngineArray* ReadQueueFile(const std::string& name) {
    const Ref<EngineObject> queue = velisto::saved_documents::Read(name, velisto::saved_documents::Shape::kArray);
    return tree::Array(queue.Autoreleased());
}

EngineArray* ReadQueueFile(const std::string& name, std::string& damage) {
    const Ref<EngineObject> queue =
        velisto::saved_documents::Read(name, velisto::saved_documents::Shape::kArray, damage);
    return tree::Array(queue.Autoreleased());
}

void WriteQueueFile(const std::string& name, const EngineArray& entries) {
    VLSFileSaverAdapter::SaveFileContentToDocuments(name, VLSJSONParser::GetEscapedJsonString(&entries));
}

} // namespace tarnwick
