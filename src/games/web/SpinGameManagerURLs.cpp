#include "foundation/NotBuiltYet.h"
#include "games/web/SpinGameManager.h"

namespace dorodavir {

std::string SpinGameManager::GenerateBaseTWHTMLURL(const LaunchBase&) {
    NOT_BUILT_YET("SpinGameManager::GenerateBaseTWHTMLURL");
    return {};
}

std::string SpinGameManager::GenerateTWSlotsHTMLURL(const std::string&, std::int64_t, const std::string&, int,
                                                    const std::string&, bool, bool, const std::string&,
                                                    const std::string&, const std::string&, const std::string&,
                                                    EngineArray*, std::int64_t, std::int64_t, bool, const std::string&,
                                                    bool, const std::string&, bool, int, bool, const std::string&,
                                                    std::int64_t) {
    NOT_BUILT_YET("SpinGameManager::GenerateTWSlotsHTMLURL");
    return {};
}

std::string SpinGameManager::GenerateTWAristocratHTMLURL(const std::string&, std::int64_t, const std::string&, int,
                                                         const std::string&, bool, bool, const std::string&,
                                                         const std::string&, const std::string&, EngineArray*,
                                                         std::int64_t, std::int64_t, bool, const std::string&,
                                                         const std::string&, const std::string&, const std::string&,
                                                         bool, const std::string&, bool, bool) {
    NOT_BUILT_YET("SpinGameManager::GenerateTWAristocratHTMLURL");
    return {};
}

std::string SpinGameManager::GenerateTWKenoHTMLURL(const std::string&, std::int64_t, const std::string&, int,
                                                   const std::string&, bool, bool, const std::string&,
                                                   const std::string&, const std::string&, EngineArray*, std::int64_t,
                                                   std::int64_t, bool, const std::string&, bool, const std::string&,
                                                   bool, bool) {
    NOT_BUILT_YET("SpinGameManager::GenerateTWKenoHTMLURL");
    return {};
}

std::string SpinGameManager::GenerateTWScratcherHTMLURL(const std::string&, std::int64_t, const std::string&, int,
                                                        const std::string&, bool, bool, const std::string&,
                                                        std::int64_t, bool, const std::string&, bool,
                                                        const std::string&, bool, bool) {
    NOT_BUILT_YET("SpinGameManager::GenerateTWScratcherHTMLURL");
    return {};
}

std::string SpinGameManager::GenerateTWScoreboxHTMLURL(const std::string&, std::int64_t, const std::string&, int,
                                                       const std::string&, bool, bool, const std::string&,
                                                       const std::string&, EngineDictionary*, bool, const std::string&,
                                                       const std::string&) {
    NOT_BUILT_YET("SpinGameManager::GenerateTWScoreboxHTMLURL");
    return {};
}

} // namespace dorodavir
