#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace tarnwick {

class TWPopupScreen;

/// Announces the next or the running tournament, counting down to its start and then to its end.
class TRAnnouncementPopup {
public:
    /// `openedByTrigger` is false when the player asked for it; `source` names where from, for the reports.
    static Ref<TWPopupScreen> Create(const std::string& fontConfigFile, bool openedByTrigger,
                                     const std::string& source);
};

} // namespace tarnwick
