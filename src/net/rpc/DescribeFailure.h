#pragma once

#include <string>

class EngineObject;

namespace tarnwick {

/// Whatever a server call handed to its failure callback, as text for a log or a report.
std::string DescribeFailure(const EngineObject* failure);

} // namespace tarnwick
