#pragma once

#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"

#include <initializer_list>

namespace tarnwick {

/// Shorthand for the defaults of a record, which replace whatever their keys held.
class RecordDefaults {
public:
    using Keys = std::initializer_list<const char*>;

    explicit RecordDefaults(EngineDictionary* parameters) : parameters(parameters) {}

    void Set(const char* key, const tree::Value& value) const { tree::Set(parameters, key, value); }

    template <class Scalar>
    void SetEach(Keys keys, Scalar value) const {
        for (const char* key : keys) Set(key, value);
    }

    void SetEmptyDictionaries(Keys keys) const {
        for (const char* key : keys) Set(key, tree::MakeDictionary());
    }

    void SetEmptyArrays(Keys keys) const {
        for (const char* key : keys) Set(key, tree::MakeArray());
    }

    /// A game's statistics: counters at 0, and empty tables of rounds by machine. Returns the new dictionary.
    EngineDictionary* SetStatistics(const char* key, Keys counters, Keys roundTables = {}) const {
        EngineDictionary* statistics = tree::MakeDictionary();
        RecordDefaults(statistics).SetEach(counters, 0);
        RecordDefaults(statistics).SetEmptyDictionaries(roundTables);
        Set(key, statistics);
        return statistics;
    }

    /// The stored dictionary, or a new one in its place.
    EngineDictionary* KeepDictionary(const char* key) const {
        if (!tree::Dictionary(parameters, key)) SetEmptyDictionaries({key});
        return tree::Dictionary(parameters, key);
    }

private:
    EngineDictionary* parameters;
};

} // namespace tarnwick
