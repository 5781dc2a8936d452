/*
 * Holds one navigation rule read from a configuration sheet. MapFields fills the fields from a
 * row, and ScreenToReturnTo then chooses between the screen the player came from and the row's
 * fixed one.
 */
#pragma once

#include "data/config/TWBasicVO.h"

#include <algorithm>
#include <string>
#include <vector>

namespace whitelabel {

/// Where the back button leads from one place: a row of the sheet "screenNavigation".
class NavigationNode : public tarnwick::TWReadOnlyVO {
public:
    static constexpr const char* kSheet = "screenNavigation";
    static constexpr const char* kKeyField = "currentScreen";

    const std::string& ScreenToReturnTo(const std::string& previousScreen) const {
        const auto& candidates = previousScreenCandidates;
        const bool isCandidate = std::find(candidates.begin(), candidates.end(), previousScreen) != candidates.end();
        // With the flag set and candidates A and B, coming from B gives B, while coming from C
        // gives returnScreen. The result may refer to the argument itself, so that string has to
        // outlive it.
        return returnToScreenIfMatch && isCandidate ? previousScreen : returnScreen;
    }

    std::string currentScreen;
    std::string returnScreen;
    std::vector<std::string> previousScreenCandidates;
    bool returnToScreenIfMatch = false;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Read(kKeyField, currentScreen);
        fields.Read("returnScreen", returnScreen);
        fields.Read("previousScreenCandidates", previousScreenCandidates);
        fields.Read("returnToScreenIfMatch", returnToScreenIfMatch);
    }
};

} // namespace whitelabel
