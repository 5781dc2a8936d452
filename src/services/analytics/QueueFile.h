#pragma once

#include <string>

class EngineArray;

namespace tarnwick {

/// The JSON array in a file of the documents folder, autoreleased. Null when the file is missing or holds no array.
EngineArray* ReadQueueFile(const std::string& name);
/// Replaces the file. Texts are escaped here, so the entries hold them raw.
void WriteQueueFile(const std::string& name, const EngineArray& entries);

} // namespace tarnwick
