#pragma once

#include "data/config/VOFields.h"

#include <map>
#include <string>
#include <vector>

namespace tarnwick {

template <class T>
using VOVector = std::vector<Ref<T>>;
template <class T>
using VOMap = std::map<std::string, Ref<T>>;

/// A record read from a sheet row, a reply or a file. It keeps the dictionary that it was made from, which stays the
/// authority, and copies chosen keys into typed fields. A class lists its keys once, for both directions:
///
///     void MapFields(VOFields& fields) override {
///         fields.Bind("id", id);
///         fields.Bind("reward", reward);
///     }
///
/// Make one with `TWBasicVO::Build<T>(row)`, a lookup below or `MakeRef`; the constructor does not autorelease.
class TWBasicVO : public EngineObject {
public:
    EngineDictionary* getParameters() const { return parameters; }

    /// The record's release releases its row, which in a large sheet lies far outside the cache.
    void PrefetchForRelease() const override { __builtin_prefetch(parameters.Get(), 1); }
    void setParameters(EngineDictionary* dictionary) { parameters = dictionary; }

    /// Fills the fields from the parameters.
    virtual void SetVOVariables();
    /// Writes the fields back into the parameters.
    virtual void SetVODictionary();

    virtual void InitWithDictionary(EngineDictionary* dictionary);
    /// False, with nothing changed, unless the text is a JSON object.
    virtual bool InitWithDictionaryString(const std::string& json);

    /// The parameters themselves, after the fields were written back.
    EngineDictionary* GetAsDictionary();
    std::string GetAsString();
    /// Copies the entries into the parameters. The fields keep their values until `SetVOVariables`.
    void UpdateParameters(const EngineDictionary* changes);

    /// One field at a time, for what a table cannot say.
    template <class Field>
    void SetVOVariable(Field& field, std::string_view key, bool keepIfAbsent = false) {
        Fields(VOFields::Direction::Read).Load(key, field, keepIfAbsent);
    }
    template <class Field>
    void SetVODict(const Field& field, std::string_view key) {
        Fields(VOFields::Direction::Write).Store(key, field);
    }

    template <class T>
    static Ref<T> Build(EngineDictionary* row) {
        Ref<T> record = MakeRef<T>();
        record->InitWithDictionary(row);
        return record;
    }

    // In the lookups, rows that are null or not an array give an empty result, and a row that is not a dictionary is
    // skipped. Of two rows with one key the later wins. Arrays and dictionaries come back autoreleased.

    template <class T>
    static VOVector<T> GetVOVector(const EngineObject* rows) {
        VOVector<T> records;
        for (EngineDictionary* row : RowsOf(rows)) records.push_back(Build<T>(row));
        return records;
    }

    /// A `Derived` from the dictionary under `field` of each row that has one.
    template <class Base, class Derived>
    static VOVector<Base> GetVOVector(const EngineObject* rows, std::string_view field) {
        VOVector<Base> records;
        for (EngineDictionary* row : RowsOf(rows)) {
            if (auto* part = dynamic_cast<EngineDictionary*>(row->Get(field))) records.push_back(Build<Derived>(part));
        }
        return records;
    }

    template <class T>
    static EngineArray* GetVOArray(const EngineObject* rows) {
        EngineArray* records = EngineArray::Create();
        for (EngineDictionary* row : RowsOf(rows)) records->Add(Build<T>(row));
        return records;
    }

    template <class T>
    static void UpdateVODictionary(EngineDictionary* target, const EngineObject* rows, std::string_view keyField) {
        const std::vector<EngineDictionary*> dictionaries = RowsOf(rows);
        // Growing step by step would rehash a large sheet a dozen times over.
        target->Reserve(target->Count() + dictionaries.size());
        for (EngineDictionary* row : dictionaries) {
            // A large sheet's index is far bigger than the cache: its slot loads while the record is built.
            const std::string& key = row->GetText(keyField);
            target->Prefetch(key);
            target->Set(key, Build<T>(row));
        }
    }

    template <class T>
    static EngineDictionary* GetVODictionary(const EngineObject* rows, std::string_view keyField) {
        EngineDictionary* records = EngineDictionary::Create();
        UpdateVODictionary<T>(records, rows, keyField);
        return records;
    }

    template <class T>
    static VOMap<T> GetVOMap(const EngineObject* rows, std::string_view keyField) {
        VOMap<T> records;
        for (EngineDictionary* row : RowsOf(rows)) {
            const std::string key = row->GetText(keyField);
            records[key] = Build<T>(row);
        }
        return records;
    }

    /// From a dictionary of rows, under that dictionary's own keys.
    template <class T>
    static VOMap<T> GetVOMapWithOutKey(const EngineObject* rowsByKey) {
        VOMap<T> records;
        for (const auto& [key, row] : KeyedRowsOf(rowsByKey)) records[key] = Build<T>(row);
        return records;
    }

    /// Appends each row of a dictionary to the group named by its `groupField`. The row gains its key as "keyId".
    template <class T>
    static void GetVOMapVector(const EngineObject* rowsByKey, std::string_view groupField,
                               std::map<std::string, VOVector<T>>& groups) {
        for (const auto& [key, row] : KeyedRowsOf(rowsByKey)) {
            VOFields(*row, VOFields::Direction::Write).Store("keyId", key);
            Ref<T> record = Build<T>(row);
            groups[row->GetText(groupField)].push_back(record);
        }
    }

    static std::vector<EngineDictionary*> RowsOf(const EngineObject* rows);

protected:
    /// The table of keys and fields.
    virtual void MapFields(VOFields&) {}

private:
    static std::vector<std::pair<std::string, EngineDictionary*>> KeyedRowsOf(const EngineObject* rowsByKey);
    /// A record without parameters gets empty ones.
    VOFields Fields(VOFields::Direction direction);

    Ref<EngineDictionary> parameters;
};

/// A record that never writes its fields back, as nearly every sheet row.
class TWReadOnlyVO : public TWBasicVO {
public:
    void SetVODictionary() override {}
};

} // namespace tarnwick
