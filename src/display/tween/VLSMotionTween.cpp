/*
 * Reads a motion XML file into one pose per frame, converting the file's pixels to points on the
 * way. The parser reports each element to `StartElement`, which hands it to the matching reader.
 * Order matters: the source fills frame 0, from which keyframes are measured, and a colour applies
 * to the keyframe read last.
 */
#include "display/tween/VLSMotionTween.h"

#include "display/EngineUtils.h"
#include "display/XmlAttributes.h"
#include "engine/files/Files.h"
#include "foundation/VLSString.h"

#include <iostream>

namespace velisto {

// Returns this same object, even after a parse error. The test ignores case and accepts ".xml"
// anywhere in the path.
VLSMotionTween* VLSMotionTween::LoadMotionFromFile(const std::string& path) {
    EngineSaxParser parser;
    if (!VLSString::containsString(VLSString::toLower(path), ".xml") || !parser.Init("UTF-8")) return nullptr;
    parser.SetDelegate(this);
    if (!parser.Parse(engine::files::FullPath(path))) std::cerr << "Parsing failed in VLSMotionTween\n";
    return this;
}

const VLSMotionTween::Pose& VLSMotionTween::GetPose(int frame) const {
    // `poses` starts with one entry and only grows, so the upper bound is at least 0. Frame -1
    // gives frame 0, and a frame past the end gives the last pose.
    return poses[std::clamp(frame, 0, static_cast<int>(poses.size()) - 1)];
}

void VLSMotionTween::StartElement(const char* name, const char** attributes) {
    const std::string_view element = name;
    const XmlAttributes values(attributes);
    if (element == "Motion") duration = std::clamp(values.Integer("duration"), 0, kMaxFrames);
    if (element == "Source") ReadSource(values);
    if (element == "Keyframe") ReadKeyframe(values);
    if (element == "Color") ReadColor(values);
}

// The file is in pixels, with y downwards and rotations clockwise.
void VLSMotionTween::ReadSource(const XmlAttributes& source) {
    const EngineUtils& settings = *EngineUtils::GetInstance();
    const float factor = settings.GetDisplayFactor();
    poses[0] = {.x = source.Number("x") / factor,
                .y = settings.screenHeight - source.Number("y") / factor,
                .scaleX = source.Number("scaleX"),
                .scaleY = source.Number("scaleY"),
                .rotation = -source.Number("rotation")};
    symbolName = source.Text("symbolName");
    const float frameRate = source.Number("frameRate");
    frameTime = frameRate == 0 ? 0 : 1 / frameRate;
}

// Places and rotations are measured from the source; scales are absolute; what is left out stays as it was.
void VLSMotionTween::ReadKeyframe(const XmlAttributes& keyframe) {
    const int index = keyframe.Integer("index");
    // An index out of range clears the current keyframe, so that the colour inside it is not
    // applied to an earlier one.
    currentKeyframe = index >= 0 && index < kMaxFrames ? std::optional(index) : std::nullopt;
    // Frame 0 keeps the pose of the source but stays current, so its colour is still read.
    if (!currentKeyframe || index == 0) return;

    const float factor = EngineUtils::GetInstance()->GetDisplayFactor();
    const Pose source = poses[0];
    // Copied, as the resize below may move the storage. With frames 0 to 4 known and index 8, this
    // is the pose of frame 4, which the resize also gives to frames 5 to 8.
    Pose pose = GetPose(index - 1);
    if (index >= std::ssize(poses)) poses.resize(index + 1, pose);
    // With a factor of 2, a source at x = 50 points and a keyframe x of 30 pixels give 50 + 15 =
    // 65.
    if (keyframe.Has("x")) pose.x = source.x + keyframe.Number("x") / factor;
    if (keyframe.Has("y")) pose.y = source.y - keyframe.Number("y") / factor;
    if (keyframe.Has("rotation")) pose.rotation = source.rotation - keyframe.Number("rotation");
    if (keyframe.Has("scaleX")) pose.scaleX = keyframe.Number("scaleX");
    if (keyframe.Has("scaleY")) pose.scaleY = keyframe.Number("scaleY");
    poses[index] = pose;
}

void VLSMotionTween::ReadColor(const XmlAttributes& color) {
    if (!currentKeyframe) return;
    // `ReadKeyframe` has already grown `poses` to this index. Without a multiplier the alpha of
    // the frame before is used; for frame 0 the clamp in `GetPose` makes that its own.
    poses[*currentKeyframe].alpha =
        color.Has("alphaMultiplier") ? color.Number("alphaMultiplier") : GetPose(*currentKeyframe - 1).alpha;
}

} // namespace velisto
