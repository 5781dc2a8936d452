/*
 * Binds the columns of a configuration row to members of the same names, which keep their empty or
 * zero defaults until something is read into them.
 */
#pragma once

#include "data/config/TWBasicVO.h"

namespace whitelabel {

/// A custom bingo dauber.
class CustomDaubItemVO : public tarnwick::TWReadOnlyVO {
public:
    std::string id;
    std::string name;
    std::string linkage;
    std::string type;
    std::string analyticsName;
    int FrameNo = 0;
    int value = 0;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("name", name);
        fields.Bind("linkage", linkage);
        fields.Bind("type", type);
        fields.Bind("analyticsName", analyticsName);
        // This key starts with a capital letter, unlike the others here.
        fields.Bind("FrameNo", FrameNo);
        fields.Bind("value", value);
    }
};

} // namespace whitelabel
