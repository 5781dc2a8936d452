#pragma once

#include "data/config/TWBasicVO.h"

namespace whitelabel {

/// One screen's asset pack, as the machine configuration lists it.
class CustomAssetsVO : public tarnwick::TWReadOnlyVO {
public:
    std::string id;
    /// Relative to the content server.
    std::string url;
    bool isEnabled = false;
    float version = 0;
    /// Empty for no check.
    std::string checksum;
    /// A fresh download is not used before the next start.
    bool skipInDownloadSession = false;

private:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Read("id", id);
        fields.Read("url", url);
        fields.Read("isEnabled", isEnabled);
        fields.Read("version", version);
        fields.Read("checksum", checksum);
        fields.Read("skipInDownloadSession", skipInDownloadSession);
    }
};

/// The game data's switch for one pack.
class EnableScreenAssetsVO : public tarnwick::TWReadOnlyVO {
public:
    std::string id;
    bool isEnabled = false;

private:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Read("id", id);
        fields.Read("isEnabled", isEnabled);
    }
};

} // namespace whitelabel
