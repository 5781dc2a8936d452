#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class EngineDictionary;
class EngineObject;

namespace tarnwick {

/// What the advanced analytics manager keeps between runs: its event lines, and the currency flows that it has not
/// summarised yet.
struct LocalStorage {
    enum Flow { kCoinSource, kCoinSink, kSecondarySource, kSecondarySink, kFlowCount };

    struct Tally {
        int count = 0;
        std::int64_t amount = 0;
    };
    using Tallies = std::array<Tally, kFlowCount>;

    /// Autoreleased.
    EngineDictionary* getAsDictionary() const;
    void initFromEngineDictionary(const EngineObject* stored);

    std::vector<std::string> eventLines;
    Tallies tallies;
};

} // namespace tarnwick
