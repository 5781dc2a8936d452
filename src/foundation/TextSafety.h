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

/// At most the first `maxBytes` bytes of UTF-8 text, cut back to the start of a letter so that no character is split,
/// and no letter loses its accents (or a joined emoji its parts).
std::string_view CutAtCharacterBoundary(std::string_view text, std::size_t maxBytes);
/// The characters of UTF-8 text: every byte but the continuation bytes starts one.
std::size_t CountCharacters(std::string_view text);
/// At most the first `count` characters of UTF-8 text, whole, and cut between letters as `CutAtCharacterBoundary`.
std::string_view FirstCharacters(std::string_view text, std::size_t count);
/// The first letter of UTF-8 text with the marks and joined parts that belong to it ("e" and a combining accent);
/// empty for an empty text.
std::string_view FirstLetter(std::string_view text);
/// The text with ASCII letters made upper or lower case; other bytes, those of UTF-8 letters among them, pass
/// unchanged.
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);
/// The text with every letter made upper or lower case, those of UTF-8 among them ("ДМИТРИЙ" and "дмитрий" turn into
/// each other), by the C library's Unicode case mapping; bytes that start no whole character pass unchanged. Where the
/// system has no UTF-8 locale only ASCII letters change.
std::string ToUpperLetters(std::string_view text);
std::string ToLowerLetters(std::string_view text);
/// A name to be put into a sentence, kept apart from it for its direction: a name written from the right (Arabic,
/// Hebrew) goes between a first-strong isolate and its closing mark, so that the sentence's figures stay where they
/// are; any other text is unchanged.
std::string IsolatedText(std::string_view text);

/// Whether an outside name can stand as one file or folder name: not empty, "." or "..", and no separator or NUL.
bool IsSafePathComponent(std::string_view name);
/// Whether an outside path stays below the folder that it is appended to.
bool IsSafeRelativePath(std::string_view path);

} // namespace velisto
