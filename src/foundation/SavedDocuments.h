#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

class EngineObject;

namespace velisto {

/// The state that the app keeps in small documents of its documents folder, each a JSON tree read whole at start.
namespace saved_documents {

/// Past this size a small document counts as damaged and is not read.
inline constexpr std::size_t kLargestSmallDocument = std::size_t{8} << 20;

/// For a queue that must keep every entry however long it grows, as an offline spell makes it: read whatever its size.
inline constexpr std::size_t kNoBound = std::numeric_limits<std::size_t>::max();

/// The title under which damage is reported.
inline constexpr char kDamagedTitle[] = "Damaged document";

enum class Shape { kDictionary, kArray };

/// The tree that the named document holds, or null when there is none. A document that cannot be read, is larger than
/// `kLargestSmallDocument` or holds no tree of the shape is damaged: it is reported once a run, written afresh as an
/// empty tree of the shape, and reads as null.
Ref<EngineObject> Read(const std::string& name, Shape shape);
/// The same, telling the damage, if any, to the caller instead of the error tracker, and read up to `largest` bytes.
Ref<EngineObject> Read(const std::string& name, Shape shape, std::string& damage,
                       std::size_t largest = kLargestSmallDocument);

/// The text of the named document; nothing when there is none, or when it cannot be read or is larger than
/// `kLargestSmallDocument`, which is reported as damage.
std::optional<std::string> ReadText(const std::string& name);
std::optional<std::string> ReadText(const std::string& name, std::string& damage,
                                    std::size_t largest = kLargestSmallDocument);

/// Tells the error tracker of a damaged document, once a run for each name; the report holds no byte of it.
void ReportDamaged(const std::string& name, const std::string& damage);
/// What the report of the damage says.
std::string DamageMessage(const std::string& name, const std::string& damage);

} // namespace saved_documents
} // namespace velisto
