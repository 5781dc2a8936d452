#include "foundation/VLSUserDefaults.h"

#include "foundation/ErrorReport.h"
#include "foundation/SavedDocuments.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"

namespace velisto {
namespace {

constexpr char kStandardFile[] = "standardUserDefaults.json";
constexpr char kSandboxFile[] = "sandboxUserDefaults.json";
constexpr char kSynchronizeNotification[] = "SYNCHRONIZE_LOCAL_SAVE_DATA";

bool sandboxModeEnabled = false;

Ref<VLSUserDefaults>& UserDefaultsInstance() {
    static auto* instance = new Ref<VLSUserDefaults>;
    return *instance;
}

const char* FileName() { return sandboxModeEnabled ? kSandboxFile : kStandardFile; }

bool IsInDocuments(const char* name) {
    return VLSFileSaverAdapter::FileExistAtPath(VLSFileSaverAdapter::GetFilePathInDocuments(name));
}

std::string ReadSavedText() { return saved_documents::ReadText(FileName()).value_or(""); }

/// Null when the text is no JSON object.
Ref<EngineDictionary> ParseStore(const std::string& text) {
    return tree::Dictionary(VLSJSONParser::ParseDataWithoutAutorelease(text));
}

/// The store holds e-mail addresses and tokens, so a report tells only how long it is.
std::string Describe(const std::string& text) { return "length " + std::to_string(text.size()); }

} // namespace

VLSUserDefaults::VLSUserDefaults() {
    // One that cannot be read, or is past the bound of a small document, is reported as such; either way the next
    // save writes the store afresh.
    if (const std::optional<std::string> text = saved_documents::ReadText(FileName())) {
        store = ParseStore(*text);
        if (!store) ReportError("VLSUserDefaults data corrupted", Describe(*text));
    }
    if (!store) store = MakeRef<EngineDictionary>();
    Observe(kSynchronizeNotification, this, &VLSUserDefaults::safeSynchronizeLocalData);
}

VLSUserDefaults* VLSUserDefaults::standardUserDefaults() {
    if (!UserDefaultsInstance()) UserDefaultsInstance() = MakeRef<VLSUserDefaults>();
    return UserDefaultsInstance();
}

void VLSUserDefaults::resetStandardUserDefaults() { standardUserDefaults()->resetDefaults(); }

void VLSUserDefaults::Purge() {
    if (!UserDefaultsInstance()) return;
    UserDefaultsInstance()->synchronize();
    UserDefaultsInstance() = nullptr;
}

void VLSUserDefaults::EnableSandbox() {
    if (sandboxModeEnabled) return;
    Purge();
    sandboxModeEnabled = true;
    standardUserDefaults();
}

void VLSUserDefaults::DisableSandbox() {
    if (sandboxModeEnabled) {
        Purge();
        sandboxModeEnabled = false;
        standardUserDefaults();
    }
    if (IsInDocuments(kSandboxFile)) VLSFileSaverAdapter::RemoveFileInDocuments(kSandboxFile);
}

bool VLSUserDefaults::GetSandboxMode() { return sandboxModeEnabled; }

void VLSUserDefaults::setBool(bool value, const std::string& key) { Store(VLSString::createWithBool(value), key); }

void VLSUserDefaults::setInt(int value, const std::string& key) { Store(VLSString::createWithInt(value), key); }

void VLSUserDefaults::setUInt(unsigned value, const std::string& key) { Store(VLSString::createWithUInt(value), key); }

void VLSUserDefaults::setLong(long value, const std::string& key) { Store(VLSString::createWithLong(value), key); }

void VLSUserDefaults::setLongLong(long long value, const std::string& key) {
    Store(VLSString::createWithLongLong(value), key);
}

void VLSUserDefaults::setFloat(float value, const std::string& key) { Store(VLSString::createWithFloat(value), key); }

void VLSUserDefaults::setDouble(double value, const std::string& key) {
    Store(VLSString::createWithDouble(value), key);
}

void VLSUserDefaults::setString(const std::string& value, const std::string& key) {
    Store(VLSString::createWithString(value), key);
}

void VLSUserDefaults::setEngineObject(EngineObject* object, const std::string& key) {
    // Counted first: the tree that triggers a save is only written by a later one.
    const Ref<EngineObject> kept = object;
    checkAndSynchronize();
    store->Set(key, kept);
}

bool VLSUserDefaults::getBool(const std::string& key, bool fallback) const { return tree::Bool(store, key, fallback); }

int VLSUserDefaults::getInt(const std::string& key, int fallback) const { return tree::Int(store, key, fallback); }

long VLSUserDefaults::getLong(const std::string& key, long fallback) const { return tree::Int64(store, key, fallback); }

long long VLSUserDefaults::getLongLong(const std::string& key, long long fallback) const {
    return tree::Int64(store, key, fallback);
}

double VLSUserDefaults::getDouble(const std::string& key, double fallback) const {
    return tree::Real(store, key, fallback);
}

std::string VLSUserDefaults::getString(const std::string& key, const std::string& fallback) const {
    return tree::Text(store, key, fallback);
}

unsigned VLSUserDefaults::getUInt(const std::string& key) const {
    const auto* value = tree::Object<EngineString>(store, key);
    return value ? value->ToUnsigned() : 0;
}

float VLSUserDefaults::getFloat(const std::string& key) const { return tree::Float(store, key); }

EngineObject* VLSUserDefaults::getEngineObject(const std::string& key, EngineObject* fallback) const {
    EngineObject* object = store->Get(key);
    return object ? object : fallback;
}

void VLSUserDefaults::RemoveObjectForKey(const std::string& key) { store->Remove(key); }

void VLSUserDefaults::resetDefaults() {
    store->Clear();
    synchronize();
}

bool VLSUserDefaults::synchronize() {
    const std::string text = VLSJSONParser::GetEscapedJsonString(store);
    if (VLSJSONParser::ValidateJSON(text)) {
        VLSFileSaverAdapter::SaveFileContentToDocuments(FileName(), text);
        return true;
    }
    ReportError("VLSUserDefaults synchronize Failed", Describe(text));
    // A caller may still be borrowing a tree of the store that is given up.
    store.Autoreleased();
    store = ParseStore(ReadSavedText());
    if (!store) store = MakeRef<EngineDictionary>();
    return false;
}

void VLSUserDefaults::safeSynchronize() { Post(kSynchronizeNotification); }

void VLSUserDefaults::checkAndSynchronize() {
    if (--writesUntilSave > 0) return;
    writesUntilSave = kWritesPerSave;
    synchronize();
}

void VLSUserDefaults::Store(EngineObject* value, const std::string& key) {
    store->Set(key, value);
    checkAndSynchronize();
}

void VLSUserDefaults::safeSynchronizeLocalData() { standardUserDefaults()->synchronize(); }

VLSUserDefaults& UserDefaults() { return *VLSUserDefaults::standardUserDefaults(); }

} // namespace velisto
