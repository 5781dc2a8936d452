#pragma once

#include <string>

class EngineObject;

namespace tarnwick {

/// Whatever a server call handed to its failure callback, as text for a log or a report.
std::string DescribeFailure(const EngineObject* failure);

/// Whether the server itself answered the call with an error, as it does for what it will not do: asked again, it
/// answers the same. A call that never had an answer (no network, a lost or damaged reply) is not refused.
bool IsRefusal(const EngineObject* failure);

} // namespace tarnwick
