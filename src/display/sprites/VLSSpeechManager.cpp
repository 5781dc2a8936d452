/*
 * Reads a speech file from the bundle as JSON and keeps its tree in one shared object.
 */
#include "display/sprites/VLSSpeechManager.h"

#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"

namespace velisto {

VLSSpeechManager* VLSSpeechManager::GetInstance() {
    // Created on the first call and never deleted.
    static auto* instance = new VLSSpeechManager;
    return instance;
}

bool VLSSpeechManager::LoadSpeechDataFromJSON(const std::string& name) {
    const std::string path = VLSFileSaverAdapter::GetFilePathInBundle(name, "json");
    EngineDictionary* data = tree::Dictionary(VLSJSONParser::ParseData(VLSFileSaverAdapter::GetFileFileContent(path)));
    // Replaced only on success, so a failed load leaves the earlier tree in use.
    if (data) speechData = data;
    return data != nullptr;
}

} // namespace velisto
