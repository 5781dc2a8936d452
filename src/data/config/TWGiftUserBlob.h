#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace tarnwick {

/// What the player sent, asked for or claimed of one kind of gift in the current window, kept in the player record's
/// gift lists: when the window began, how many so far, and when each friend was last sent to or asked.
class TWGiftUserBlob : public TWBasicVO {
public:
    /// A new window starts now.
    TWGiftUserBlob();

    /// Counts one more; `restart` begins a new window now.
    void UpdateData(bool restart);
    /// Counts one more for that friend.
    void UpdateData(const std::string& user, bool restart);

    /// Server seconds.
    std::int64_t time = 0;
    std::int64_t count = 0;
    /// Friend id to server seconds. Absent until the first friend.
    Ref<EngineDictionary> users;

protected:
    void MapFields(VOFields& fields) override;
};

} // namespace tarnwick
