#pragma once

#include <string>
#include <string_view>

namespace velisto {

/// The text as the body of a JSON string: quotes, backslashes and control bytes are escaped, UTF-8 passes unchanged.
std::string EscapeJsonText(std::string_view text);
/// The same, appended to `output`.
void AppendEscapedJsonText(std::string& output, std::string_view text);
/// `EscapeJsonText` between quotation marks.
std::string QuoteJsonText(std::string_view text);

/// Whether an outside name can stand as one file or folder name: not empty, "." or "..", and no separator or NUL.
bool IsSafePathComponent(std::string_view name);
/// Whether an outside path stays below the folder that it is appended to.
bool IsSafeRelativePath(std::string_view path);

} // namespace velisto
