#pragma once

#include <string>

namespace host {

/// The rest of a script line, read from the left. A read that finds nothing suitable throws `ScriptError`.
class Words {
public:
    explicit Words(const std::string& line);

    bool IsEmpty() const { return rest.empty(); }
    bool IsComment() const { return rest.starts_with('#'); }
    /// Takes these leading words when they are there.
    bool Take(const std::string& words);
    bool IsNumberNext() const;

    std::string Word();
    int Number();
    /// Everything that is left, spaces included; never nothing.
    std::string Rest();

private:
    void Drop(std::size_t count);

    std::string rest;
};

} // namespace host
