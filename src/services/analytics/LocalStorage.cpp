/*
 * Converts the stored event lines and currency tallies to and from one engine dictionary. Saving
 * and loading share the key table below, so that what one run writes the next can read.
 */
#include "services/analytics/LocalStorage.h"

#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"

namespace tarnwick {
namespace {

constexpr const char* kEventsKey = "_eventArray";

// Rows are picked by `Flow` value, so their order must follow that enum. A row moved on its own
// would hand totals saved earlier to another flow.
constexpr struct {
    const char* count;
    const char* amount;
} kTallyKeys[LocalStorage::kFlowCount] = {
    {"_coinSourceCount", "_coinSourceAmount"},
    {"_coinSinkCount", "_coinSinkAmount"},
    {"_secondarySourceCount", "_secondarySourceAmount"},
    {"_secondarySinkCount", "_secondarySinkAmount"},
};

} // namespace

EngineDictionary* LocalStorage::getAsDictionary() const {
    EngineDictionary* stored = tree::MakeDictionary({{kEventsKey, tree::MakeArray(eventLines)}});
    for (std::size_t flow = 0; flow < tallies.size(); ++flow) {
        tree::Set(stored, kTallyKeys[flow].count, tallies[flow].count);
        tree::Set(stored, kTallyKeys[flow].amount, tallies[flow].amount);
    }
    return stored;
}

void LocalStorage::initFromEngineDictionary(const EngineObject* stored) {
    eventLines = tree::Texts(stored, kEventsKey);
    for (std::size_t flow = 0; flow < tallies.size(); ++flow) {
        tallies[flow] = {tree::Int(stored, kTallyKeys[flow].count), tree::Int64(stored, kTallyKeys[flow].amount)};
    }
}

} // namespace tarnwick
