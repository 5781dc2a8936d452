/*
 * Maps a row of popup texts from sheet columns to a title and a body for five outcomes.
 */
#pragma once

#include "data/config/TWBasicVO.h"

namespace sunnyCove {

/// A row of the sheet "popupMessages": what the promotion popup says about each outcome of one kind of link.
class InGameTextMessageVO : public tarnwick::TWReadOnlyVO {
public:
    static constexpr const char* kSheet = "popupMessages";

    // Title and body travel together, so code that shows an outcome can take one `Message`.
    struct Message {
        std::string title;
        std::string body;
    };

    std::string messageKey;
    Message claimed;
    Message expired;
    Message available;
    Message unavailable;
    Message error;

protected:
    // The column names must match the sheet's letter for letter. A further outcome needs a
    // `Message` member and two bindings here, one for its title and one for its body.
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("messageKey", messageKey);
        fields.Bind("messageTitleClaimed", claimed.title);
        fields.Bind("messageBodyClaimed", claimed.body);
        fields.Bind("messageTitleExpired", expired.title);
        fields.Bind("messageBodyExpired", expired.body);
        fields.Bind("messageTitleAvailable", available.title);
        fields.Bind("messageBodyAvailable", available.body);
        fields.Bind("messageTitleUnavailable", unavailable.title);
        fields.Bind("messageBodyUnavailable", unavailable.body);
        fields.Bind("messageTitleError", error.title);
        fields.Bind("messageBodyError", error.body);
    }
};

} // namespace sunnyCove
