/*
 * Reads a script line by cutting words off the front of `rest`, which neither begins nor ends with
 * a blank between calls.
 */
#include "host/script/Words.h"

#include "host/script/Player.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace host {
namespace {
constexpr const char* kBlanks = " \t\r";
} // namespace

// For a blank line find_last_not_of gives npos, and npos + 1 is 0, so `rest` becomes empty.
Words::Words(const std::string& line) : rest(line.substr(0, line.find_last_not_of(kBlanks) + 1)) { Drop(0); }

bool Words::Take(const std::string& words) {
    // Matches whole words: "score" does not take "scoreboard".
    if (rest != words && !rest.starts_with(words + ' ')) return false;
    Drop(words.size());
    return true;
}

bool Words::IsNumberNext() const { return !rest.empty() && std::isdigit(static_cast<unsigned char>(rest[0])); }

std::string Words::Word() {
    if (rest.empty()) throw ScriptError("an argument is missing");
    std::string word = rest.substr(0, rest.find_first_of(kBlanks));
    Drop(word.size());
    return word;
}

int Words::Number() {
    const std::string word = Word();
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Refuses overflow and trailing characters, as in "12x"; `end` may point at the string's
    // terminator.
    if (error != std::errc() || *end != '\0') throw ScriptError(word + " is not a number");
    return number;
}

std::string Words::Rest() {
    if (rest.empty()) throw ScriptError("an argument is missing");
    return std::exchange(rest, {});
}

void Words::Drop(std::size_t count) { rest.erase(0, rest.find_first_not_of(kBlanks, count)); }

} // namespace host
