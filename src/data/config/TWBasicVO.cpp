/*
 * Moves data between a record's dictionary and its typed fields. Reading and writing both run the
 * subclass's MapFields, and the direction given to VOFields decides which way each Bind copies.
 * The lookups in the header get their rows from the two filters here.
 */
#include "data/config/TWBasicVO.h"

#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"

namespace tarnwick {

void TWBasicVO::SetVOVariables() {
    VOFields fields = Fields(VOFields::Direction::Read);
    MapFields(fields);
}

void TWBasicVO::SetVODictionary() {
    VOFields fields = Fields(VOFields::Direction::Write);
    MapFields(fields);
}

void TWBasicVO::InitWithDictionary(EngineDictionary* dictionary) {
    // The dictionary must be in place first, because SetVOVariables reads the fields out of it.
    setParameters(dictionary);
    SetVOVariables();
}

bool TWBasicVO::InitWithDictionaryString(const std::string& json) {
    // Parsed and checked before the record is touched, so a text that is refused leaves the old
    // parameters and fields standing.
    EngineDictionary* dictionary = tree::Dictionary(velisto::VLSJSONParser::ParseData(json));
    if (dictionary) InitWithDictionary(dictionary);
    return dictionary != nullptr;
}

EngineDictionary* TWBasicVO::GetAsDictionary() {
    SetVODictionary();
    return parameters;
}

std::string TWBasicVO::GetAsString() { return velisto::VLSJSONParser::GetJsonString(GetAsDictionary()); }

void TWBasicVO::UpdateParameters(const EngineDictionary* changes) {
    if (!changes) return;
    if (!parameters) parameters = MakeRef<EngineDictionary>();
    // The deep copy keeps the record from sharing nested arrays and dictionaries with the caller's
    // changes.
    parameters->Merge(changes->DeepCopy());
}

std::vector<EngineDictionary*> TWBasicVO::RowsOf(const EngineObject* rows) {
    std::vector<EngineDictionary*> dictionaries;
    if (const auto* array = dynamic_cast<const EngineArray*>(rows)) {
        for (EngineObject* row : *array) {
            if (EngineDictionary* dictionary = tree::Dictionary(row)) dictionaries.push_back(dictionary);
        }
    }
    return dictionaries;
}

std::vector<std::pair<std::string, EngineDictionary*>> TWBasicVO::KeyedRowsOf(const EngineObject* rowsByKey) {
    std::vector<std::pair<std::string, EngineDictionary*>> rows;
    // The key travels with its row because GetVOMapWithOutKey and GetVOMapVector need it.
    for (const auto& [key, row] : tree::Entries(rowsByKey)) {
        if (EngineDictionary* dictionary = tree::Dictionary(row)) rows.emplace_back(key, dictionary);
    }
    return rows;
}

VOFields TWBasicVO::Fields(VOFields::Direction direction) {
    // VOFields takes the dictionary by dereference, so there has to be one even for a record built
    // by hand.
    if (!parameters) parameters = MakeRef<EngineDictionary>();
    return VOFields(*parameters, direction);
}

} // namespace tarnwick
