#pragma once

#include "data/config/TWBasicVO.h"

namespace sunnyCove {

/// The texts of the account-restore popup of one type.
class RestoreBackupVO : public tarnwick::TWReadOnlyVO {
public:
    static constexpr const char* kSheet = "restoreBackup";

    int id = 0;
    std::string title;
    std::string message;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("title", title);
        fields.Bind("message", message);
    }
};

} // namespace sunnyCove
