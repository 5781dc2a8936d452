#pragma once

#include "engine/base/EngineObject.h"

#include <string>

namespace tarnwick {

/// One message of the marketing SDK's app inbox.
class LPInboxMessageVO : public EngineObject {
public:
    std::string messageId;
    std::string title;
    std::string subtitle;
    std::string imageFilePath;
    bool isRead = false;
};

} // namespace tarnwick
