#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <optional>
#include <string>

class EngineObject;

namespace velisto {

/// The state that the app keeps in small documents of its documents folder, each a JSON tree read whole at start.
namespace saved_documents {

/// Past this size a small document counts as damaged and is not read.
inline constexpr std::size_t kLargestSmallDocument = std::size_t{8} << 20;

enum class Shape { kDictionary, kArray };

/// The tree that the named document holds, or null when there is none. A document that cannot be read, is larger than
/// `kLargestSmallDocument` or holds no tree of the shape is damaged: it is reported once a run, written afresh as an
/// empty tree of the shape, and reads as null.
Ref<EngineObject> Read(const std::string& name, Shape shape);

/// The text of the named document; nothing when there is none, or when it cannot be read or is larger than
/// `kLargestSmallDocument`, which is reported as damage.
std::optional<std::string> ReadText(const std::string& name);

/// Tells the error tracker of a damaged document, once a run for each name; the report holds no byte of it.
void ReportDamaged(const std::string& name, const std::string& why);

} // namespace saved_documents
} // namespace velisto
