#pragma once

#include <string>
#include <string_view>

/// Whatever is malformed becomes U+FFFD.
namespace engine::unicode {

std::u32string DecodeUtf8(std::string_view text);
/// Into `characters`, in place of what they held.
void DecodeUtf8(std::string_view text, std::u32string& characters);
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
/// A control or formatting character, which shapes the text around it but has no picture of its own: a line feed, a
/// joiner, a direction mark, a variation selector.
bool IsInvisible(char32_t character);
/// A letter of a script written from the right, as Arabic and Hebrew are.
bool IsWrittenFromTheRight(char32_t character);
/// Whether `character` belongs to the same letter as the one before it, as a mark on its letter, a joined emoji or a
/// skin tone does: a text is never cut between the two.
bool ContinuesCluster(char32_t previous, char32_t character);

} // namespace engine::unicode
