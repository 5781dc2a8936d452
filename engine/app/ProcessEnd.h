#pragma once

#include <functional>

namespace engine {

/// Ends the process with the status, as the app does when the player leaves it for good. A host that cannot let its
/// process end (a desktop that starts the game afresh, a test) takes the end over with a handler, which may return.
void EndProcess(int status);

/// Null puts back the plain end of the process.
void SetProcessEndHandler(std::function<void(int)> handler);

} // namespace engine
