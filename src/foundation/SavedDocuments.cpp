/*
 * Reads the app's saved documents as text or as JSON trees and turns whatever goes wrong into a
 * short damage text. The overloads with a damage parameter do the work and hand that text back;
 * those without it call them and pass any damage to `ReportDamaged`. A tree read goes through the
 * text read, then parses and checks the shape, and replaces a damaged document with an empty tree.
 */
#include "foundation/SavedDocuments.h"

#include "engine/files/Files.h"
#include "foundation/ErrorReport.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"

#include <filesystem>
#include <mutex>
#include <set>

namespace velisto::saved_documents {
namespace {

/// Why the document at the path cannot be read, or empty when it was.
std::string Fault(const std::string& path, std::string& text, std::size_t largest) {
    // With an error code, a failed size query comes back as a result here instead of throwing.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return "cannot be read: " + error.message();
    // Checked before the read, so that an oversized file is never loaded; a size equal to the
    // bound still passes.
    if (size > largest) return "holds " + std::to_string(size) + " bytes, past the bound";
    std::optional<std::string> bytes = engine::files::Read(path);
    if (!bytes) return "cannot be read";
    text = std::move(*bytes);
    return {};
}

} // namespace

std::optional<std::string> ReadText(const std::string& name) {
    std::string damage;
    std::optional<std::string> text = ReadText(name, damage);
    if (!damage.empty()) ReportDamaged(name, damage);
    return text;
}

std::optional<std::string> ReadText(const std::string& name, std::string& damage, std::size_t largest) {
    const std::string path = VLSFileSaverAdapter::GetFilePathInDocuments(name);
    if (!VLSFileSaverAdapter::FileExistAtPath(path)) return std::nullopt;
    std::string text;
    damage = Fault(path, text, largest);
    if (!damage.empty()) return std::nullopt;
    return text;
}

Ref<EngineObject> Read(const std::string& name, Shape shape) {
    std::string damage;
    Ref<EngineObject> tree = Read(name, shape, damage);
    if (!damage.empty()) ReportDamaged(name, damage);
    return tree;
}

Ref<EngineObject> Read(const std::string& name, Shape shape, std::string& damage, std::size_t largest) {
    const std::string path = VLSFileSaverAdapter::GetFilePathInDocuments(name);
    if (!VLSFileSaverAdapter::FileExistAtPath(path)) return nullptr;
    const std::optional<std::string> text = ReadText(name, damage, largest);
    Ref<EngineObject> tree = text ? VLSJSONParser::ParseDataWithoutAutorelease(*text) : nullptr;
    const bool dictionary = shape == Shape::kDictionary;
    const bool fits = dictionary ? tree::Dictionary(tree.Get()) != nullptr : tree::Array(tree.Get()) != nullptr;
    if (fits) return tree;
    // Without a text, `damage` already holds the reason that the text read gave, so it is not
    // overwritten.
    if (text) damage = dictionary ? "holds no JSON object" : "holds no JSON array";
    VLSFileSaverAdapter::SaveFileContentToDocuments(name, dictionary ? "{}" : "[]");
    return nullptr;
}

std::string DamageMessage(const std::string& name, const std::string& damage) {
    return name + " " + damage + ", and is written afresh";
}

void ReportDamaged(const std::string& name, const std::string& damage) {
    static std::mutex mutex;
    static auto* const reported = new std::set<std::string>;
    {
        const std::scoped_lock lock(mutex);
        // A name already in the set ends the call, even if its damage differs this time. The lock
        // covers only the set and is let go before the report is filed.
        if (!reported->insert(name).second) return;
    }
    ReportError(kDamagedTitle, DamageMessage(name, damage));
}

} // namespace velisto::saved_documents
