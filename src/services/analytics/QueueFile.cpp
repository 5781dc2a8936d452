#include "services/analytics/QueueFile.h"

#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"

namespace tarnwick {

using velisto::VLSFileSaverAdapter;
using velisto::VLSJSONParser;

EngineArray* ReadQueueFile(const std::string& name) {
    const std::string path = VLSFileSaverAdapter::GetFilePathInDocuments(name);
    if (!VLSFileSaverAdapter::FileExistAtPath(path)) return nullptr;
    return tree::Array(VLSJSONParser::ParseData(VLSFileSaverAdapter::GetFileFileContent(path)));
}

void WriteQueueFile(const std::string& name, const EngineArray& entries) {
    VLSFileSaverAdapter::SaveFileContentToDocuments(name, VLSJSONParser::GetEscapedJsonString(&entries));
}

} // namespace tarnwick
