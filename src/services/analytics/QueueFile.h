#pragma once

#include <string>

class EngineArray;

namespace tarnwick {

/// The JSON array in a file of the documents folder, autoreleased, whatever its size. Null when the file is missing or
/// holds no array, which is reported as damage and written afresh.
EngineArray* ReadQueueFile(const std::string& name);
/// The same, telling a damaged file's damage to the caller rather than to the error tracker.
EngineArray* ReadQueueFile(const std::string& name, std::string& damage);
/// Replaces the file. Texts are escaped here, so the entries hold them raw.
void WriteQueueFile(const std::string& name, const EngineArray& entries);

} // namespace tarnwick
