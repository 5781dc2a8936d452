#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The factories keep what they can make in tables of rows by name, asked in order: the first row whose name fits
// makes the object. A row fits by its whole name, or by a part of the name asked for where it says so.
namespace whitelabel {

enum class NameMatch { Equal, Contains };

/// A row that makes one thing by name.
template <class Maker>
struct NamedRow {
    const char* name;
    NameMatch match;
    Maker make;
};

/// The maker of a row whose feature builds its object whole, from nothing that the asking delegate holds.
template <auto create, class Made, class Delegate>
Made MakeWhole(Delegate&, const std::string&) {
    return create();
}

inline bool NameFits(std::string_view asked, std::string_view name, NameMatch match) {
    return match == NameMatch::Equal ? asked == name : asked.find(name) != std::string_view::npos;
}

/// The first row that fits the name, or null. A row without a `match` fits by its whole name only.
template <class Row, std::size_t Count>
const Row* FindNamedRow(const Row (&rows)[Count], std::string_view asked) {
    for (const Row& row : rows) {
        if constexpr (requires { row.match; }) {
            if (NameFits(asked, row.name, row.match)) return &row;
        } else if (asked == row.name) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace whitelabel
