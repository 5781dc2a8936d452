#pragma once

#include "display/sprites/VLSBasicObject.h"

#include <string>

namespace tarnwick {

inline constexpr const char* kProfileMask = "ProfileMask";

/// One use of the texture of a picture file, given back when it is replaced or destroyed.
class DownloadedPicture {
public:
    DownloadedPicture() = default;
    DownloadedPicture(const DownloadedPicture&) = delete;
    DownloadedPicture& operator=(const DownloadedPicture&) = delete;
    ~DownloadedPicture() { Unload(); }

    /// A sprite of the whole picture, or null when the file is not one. `mask` is a texture's name, or empty for none.
    /// `offset`, in pixels, is added to the part of the texture that is shown.
    velisto::Owned<velisto::VLSBasicObject> Load(const std::string& name, const std::string& extension,
                                                 bool isCompleteFileName, const std::string& mask,
                                                 const EngineRect& offset = {});
    void Unload();

    /// Of the texture, in points.
    float GetWidth() const { return width; }

private:
    std::string textureName;
    float width = 0;
};

} // namespace tarnwick
