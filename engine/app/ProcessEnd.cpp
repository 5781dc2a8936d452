/*
 * Ends the process through the handler that was set, or with std::exit.
 */
#include "engine/app/ProcessEnd.h"

#include <cstdlib>
#include <utility>

namespace engine {
namespace {

std::function<void(int)>& Handler() {
    static std::function<void(int)> handler;
    return handler;
}

} // namespace

void EndProcess(int status) {
    // Runs a copy, so the handler may replace itself while it runs.
    if (const std::function<void(int)> handler = Handler()) return handler(status);
    std::exit(status);
}

void SetProcessEndHandler(std::function<void(int)> handler) { Handler() = std::move(handler); }

} // namespace engine
