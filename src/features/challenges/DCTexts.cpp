/*
 * Prepares challenge texts and amounts for display.
 */
#include "features/challenges/DCTexts.h"

#include "foundation/VLSString.h"
#include "foundation/VLSUtils.h"

namespace tarnwick::dc {

std::string DisplayText(std::string text) {
    // Two codes are handled: the single character U+0099, and the six literal characters of an
    // escape that was never decoded.
    text = velisto::VLSString::replaceString(text, "\u0099", "\u2122");
    return velisto::VLSString::replaceString(text, "\\u2122", "\u2122");
}

std::string WithCommas(std::int64_t amount) { return velisto::VLSUtils::FormatWithCommas(std::to_string(amount)); }

} // namespace tarnwick::dc
