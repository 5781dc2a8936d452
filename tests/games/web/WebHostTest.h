#pragma once

#include "tests/support/UtilityTest.h"

#include <string>
#include <vector>

namespace test {

/// A loaded game whose web-game messages are read back from the Java layer and checked with an MD5 of their own.
class WebHostTest : public UtilityTest {
protected:
    static constexpr const char* kUser = "scc_7";
    static constexpr const char* kMachine = "Reef";

    static std::string Salt();
    /// The page's view of a signed text: the text without its last member, and that member's hash.
    static std::string Unsigned(const std::string& signedText);
    static std::string HashOf(const std::string& signedText);
    /// What `SendSignedMessage` must write for this JSON.
    static std::string Signed(const std::string& json, const std::string& machine = kMachine,
                              const std::string& user = kUser);

    std::vector<std::string> PostedToPage();
    std::string LastPostedToPage();
};

} // namespace test
