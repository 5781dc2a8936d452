#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// One picture of the flexible widget's carousel, a row of the sheet "flexibleWidget". The two paths are on the content
/// server, without their suffix; the two images are the names under which the pictures are cached.
class FlexibleWidgetVO : public TWReadOnlyVO {
public:
    std::string tag;
    std::string smallImage;
    std::string largeImage;
    std::string name;
    std::string smallImagePath;
    std::string largeImagePath;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("tag", tag);
        fields.Bind("smallImage", smallImage);
        fields.Bind("largeImage", largeImage);
        fields.Bind("name", name);
        fields.Bind("smallImagePath", smallImagePath);
        fields.Bind("largeImagePath", largeImagePath);
    }
};

} // namespace tarnwick
