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
std::string Fault(const std::string& path, std::string& text) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return "cannot be read: " + error.message();
    if (size > kLargestSmallDocument) return "holds " + std::to_string(size) + " bytes, past the bound";
    std::optional<std::string> bytes = engine::files::Read(path);
    if (!bytes) return "cannot be read";
    text = std::move(*bytes);
    return {};
}

} // namespace

std::optional<std::string> ReadText(const std::string& name) {
    const std::string path = VLSFileSaverAdapter::GetFilePathInDocuments(name);
    if (!VLSFileSaverAdapter::FileExistAtPath(path)) return std::nullopt;
    std::string text;
    const std::string fault = Fault(path, text);
    if (fault.empty()) return text;
    ReportDamaged(name, fault);
    return std::nullopt;
}

Ref<EngineObject> Read(const std::string& name, Shape shape) {
    const std::string path = VLSFileSaverAdapter::GetFilePathInDocuments(name);
    if (!VLSFileSaverAdapter::FileExistAtPath(path)) return nullptr;
    const std::optional<std::string> text = ReadText(name);
    Ref<EngineObject> tree = text ? VLSJSONParser::ParseDataWithoutAutorelease(*text) : nullptr;
    const bool dictionary = shape == Shape::kDictionary;
    const bool fits = dictionary ? tree::Dictionary(tree.Get()) != nullptr : tree::Array(tree.Get()) != nullptr;
    if (fits) return tree;
    if (text) ReportDamaged(name, dictionary ? "holds no JSON object" : "holds no JSON array");
    VLSFileSaverAdapter::SaveFileContentToDocuments(name, dictionary ? "{}" : "[]");
    return nullptr;
}

void ReportDamaged(const std::string& name, const std::string& why) {
    static std::mutex mutex;
    static auto* const reported = new std::set<std::string>;
    {
        const std::scoped_lock lock(mutex);
        if (!reported->insert(name).second) return;
    }
    ReportError("Damaged document", name + " " + why + ", and is written afresh");
}

} // namespace velisto::saved_documents
