#pragma once

#include "engine/base/EngineObject.h"
#include "engine/files/EngineSaxParser.h"

#include <optional>
#include <string>
#include <vector>

namespace velisto {

class XmlAttributes;

/// A key-framed movement read from a motion XML file: one pose for each frame.
class VLSMotionTween : public EngineObject, public EngineSaxDelegate {
public:
    static constexpr int kMaxFrames = 1000;

    /// In points with y upwards, and degrees counter-clockwise.
    struct Pose {
        float x = 0;
        float y = 0;
        float scaleX = 1;
        float scaleY = 1;
        float rotation = 0;
        float alpha = 1;
    };

    /// Null for a name without ".xml". A damaged file leaves what was read before the fault.
    VLSMotionTween* LoadMotionFromFile(const std::string& path);

    /// In frames.
    int GetDuration() const { return duration; }
    /// A frame that the file does not give repeats the one before.
    const Pose& GetPose(int frame) const;
    const std::string& GetSymbolName() const { return symbolName; }
    /// Seconds per frame as authored; playback takes one frame a draw.
    float GetFrameTime() const { return frameTime; }

    void StartElement(const char* name, const char** attributes) override;
    void EndElement(const char* /*name*/) override {}

private:
    void ReadSource(const XmlAttributes& source);
    void ReadKeyframe(const XmlAttributes& keyframe);
    void ReadColor(const XmlAttributes& color);

    /// Never empty; ends with the last frame given.
    std::vector<Pose> poses{Pose{}};
    std::string symbolName;
    int duration = 0;
    float frameTime = 0;
    /// The frame that a colour element applies to; none after a keyframe that does not fit.
    std::optional<int> currentKeyframe = 0;
};

} // namespace velisto
