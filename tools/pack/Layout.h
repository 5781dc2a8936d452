#pragma once

#include "tools/pack/Pictures.h"

namespace pack {

/// A hand-written layout, and the files of the core's format that come from it.
class Layout {
public:
    enum class Device { kPhone, kWidePhone, kTablet };

    struct Entry {
        Json::Value source;
        double x = 0, y = 0; // the centre on a phone, in points
        /// The entry's box, which the core's files give it, and its picture's size, the same unless "size" makes the
        /// picture larger (a strip that moves under the clip of its box); in pixels.
        Size box;
        Size size;
        std::vector<Frame> frames;
        /// Where the letters of the text drawn into its picture lie, and a panel's inner edge, in pixels from the
        /// picture's top left.
        theme::Marks marks;
    };

    static constexpr Size kPhoneScreen{568, 320};

    Layout(const Json::Value& source, const Files& art);

    const std::vector<Entry>& Entries() const { return entries; }
    std::string FileFor(Device device, const std::string& screenName) const;
    /// The devices whose files are made from the phone's where no hand-made one exists.
    std::vector<Device> MadeDevices() const;
    /// The word that ends the name of a device's file.
    static const char* DeviceWord(Device device);
    /// Adds a font for each label to a font configuration.
    void AddFontsTo(Json::Value& configuration) const;

    /// The label's text as the game will show it, as a picture.
    static Json::Value SamplePicture(const Entry& label);

private:
    Json::Value PlacedEntry(const Entry& entry, Device device) const;
    Json::Value PlacedUpright(const Entry& entry, Device device) const;
    /// What the core ignores but a reader of the screen wants: where a picture's text lies, the frame that the rest
    /// of a popup stands in, and the wells and ribbons inside it.
    static void AddDrawnText(const Entry& entry, Json::Value& object);

    std::vector<Entry> entries;
    bool fixed = false;
    bool squeezedOnTablet = false;
    bool portrait = false;
    bool spread = false;
};

} // namespace pack
