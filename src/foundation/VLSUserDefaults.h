#pragma once

#include "engine/base/Ref.h"

#include <string>

class EngineDictionary;

namespace velisto {

/// The persistent key-value store: one JSON file in the documents folder, saved after every twentieth write and on
/// request. Setters take the value first and the key second; texts are stored raw. Main thread only.
class VLSUserDefaults : public EngineObject {
public:
    VLSUserDefaults();

    /// Do not keep the pointer: switching the sandbox replaces the object.
    static VLSUserDefaults* standardUserDefaults();
    static void resetStandardUserDefaults();
    /// Saves and drops the store; the next use loads the file again.
    static void Purge();

    /// The sandbox is a second store in a second file, which is deleted when the mode is switched off.
    static void EnableSandbox();
    static void DisableSandbox();
    static bool GetSandboxMode();

    void setBool(bool value, const std::string& key);
    void setInt(int value, const std::string& key);
    void setUInt(unsigned value, const std::string& key);
    void setLong(long value, const std::string& key);
    void setLongLong(long long value, const std::string& key);
    void setFloat(float value, const std::string& key);
    void setDouble(double value, const std::string& key);
    void setString(const std::string& value, const std::string& key);
    /// Stores the tree itself, not a copy.
    void setEngineObject(EngineObject* object, const std::string& key);

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    unsigned getUInt(const std::string& key) const;
    long getLong(const std::string& key, long fallback = 0) const;
    long long getLongLong(const std::string& key, long long fallback = 0) const;
    float getFloat(const std::string& key) const;
    double getDouble(const std::string& key, double fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    EngineObject* getEngineObject(const std::string& key, EngineObject* fallback = nullptr) const;

    // All the same test: the key is present, whatever its type.
    bool haveKey(const std::string& key) const { return getEngineObject(key) != nullptr; }
    bool haveBool(const std::string& key) const { return haveKey(key); }
    bool haveInt(const std::string& key) const { return haveKey(key); }
    bool haveUInt(const std::string& key) const { return haveKey(key); }
    bool haveLong(const std::string& key) const { return haveKey(key); }
    bool haveLongLong(const std::string& key) const { return haveKey(key); }
    bool haveFloat(const std::string& key) const { return haveKey(key); }
    bool haveDouble(const std::string& key) const { return haveKey(key); }
    bool haveString(const std::string& key) const { return haveKey(key); }

    void RemoveObjectForKey(const std::string& key);
    void resetDefaults();
    bool isSaveDataNull() const { return !store; }

    /// Saves now. A store that does not write as valid JSON is reported and goes back to the last saved one.
    bool synchronize();
    /// Any thread: saves with the next notifications.
    static void safeSynchronize();
    /// Counts one write, and saves on every twentieth.
    void checkAndSynchronize();

private:
    static constexpr int kWritesPerSave = 20;

    void Store(EngineObject* value, const std::string& key);
    void safeSynchronizeLocalData();

    int writesUntilSave = kWritesPerSave;
    Ref<EngineDictionary> store;
};

/// Short for `*VLSUserDefaults::standardUserDefaults()`.
VLSUserDefaults& UserDefaults();

} // namespace velisto
