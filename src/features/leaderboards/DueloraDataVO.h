#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// The tuning of the tournaments.
class DueloraDataVO : public TWReadOnlyVO {
public:
    bool enableAnnouncementPopup = false;

protected:
    void MapFields(VOFields& fields) override { fields.Bind("EnableAnnouncementPopup", enableAnnouncementPopup); }
};

} // namespace tarnwick
