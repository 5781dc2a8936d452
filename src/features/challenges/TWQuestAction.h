#pragma once

#include "foundation/NumberConversion.h"
#include "foundation/VLSString.h"

#include <cstdint>
#include <string>

namespace tarnwick {

/// One game result or casino event offered to the quest engine. The conditions never read game data themselves: they
/// ask the action through these seven questions, passing their key ("SBC") and one of their values ("sbc_5000"). A key
/// that an action does not know answers false, -1 or 0.
class TWQuestAction {
public:
    virtual ~TWQuestAction() = default;

    virtual bool EqualValidation(std::string type, std::string value) = 0;
    virtual bool LessThanValidation(std::string type, std::string value) = 0;
    virtual bool GreaterThanValidation(std::string type, std::string value) = 0;
    /// The position of the first element of the named sequence that matches; -1 when none does.
    virtual int FindValueIndex(std::string type, std::string value) = 0;
    /// How many elements of the named sequence match.
    virtual int FindValueCount(std::string type, std::string value) = 0;
    /// How much an objective's count grows for this result.
    virtual std::int64_t UpdateCount(std::string updateType) = 0;
    /// Case matters: the slot action is "SLOTS".
    virtual bool CheckGenre(std::string genre) = 0;

    /// The number that a coded value carries: "ph_3" with the code "ph_" is 3. Every occurrence of the code goes, then
    /// the leading number is read; 0 (false) when there is none.
    template <class T>
    static T ConvetValue(const std::string& value, const std::string& code) {
        return velisto::StringToNumber<T>(velisto::VLSString::replaceString(value, code, ""));
    }
};

} // namespace tarnwick
