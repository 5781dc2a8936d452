/*
 * Chooses the design size whose device class has the aspect ratio nearest to the frame's, then
 * stores in `EngineUtils` the scale and offsets that centre that design in the frame.
 * `ResizeEngine` measures the window and sets the device flags; it has to run first, because
 * `ResizeEngineToLandscape` and the landscape case of `ResizeEngineForPortrait` reuse the size it
 * keeps in `frameSize`. Turning the device changes scale and offsets but leaves the device flags
 * alone.
 */
#include "display/EngineUtils.h"
#include "display/screens/VLSGameLayer.h"
#include "engine/app/EngineDirector.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace velisto {
namespace {

constexpr int kTablet = 1001;
constexpr int kWidePhone = 1002;
constexpr int kExtraWidePhone = 1003;
/// In portrait the frame's width shows this many design units, whatever the device class.
constexpr float kPortraitDesignWidth = 1024;

// `aspectRatio` is what a frame is matched against, and may differ from the ratio of
// `resourceSize`: a 1.5 frame gets the 1136 x 640 design, whose own ratio is 1.775.
struct DeviceClass {
    float aspectRatio;
    int code;
    EngineSize resourceSize;
};

// On a tie the later row wins.
constexpr DeviceClass kDeviceClasses[] = {
    {1.5f, kWidePhone, {1136, 640}},
    {1.3333334f, kTablet, {1024, 768}},
    {1.775f, kWidePhone, {1136, 640}},
    {2.1653333f, kExtraWidePhone, {1412, 652}},
};

// Expects a landscape frame, since each row is wider than it is high. A frame of 1920 x 1080 has
// the ratio 1.778, nearest to 1.775, and so gets 1136 x 640.
const DeviceClass& Identify(EngineSize frame) {
    engine::Log("[VLSGameLayer] : Actual FrameSize : (%f X %f)", frame.width, frame.height);
    const float ratio = frame.width / frame.height;
    const DeviceClass* best = &kDeviceClasses[0];
    for (const DeviceClass& candidate : kDeviceClasses) {
        if (abs_float(ratio - candidate.aspectRatio) <= abs_float(ratio - best->aspectRatio)) best = &candidate;
    }
    engine::Log("[VLSGameLayer] : Resouce Size FrameSize : (%f X %f)", best->resourceSize.width,
                best->resourceSize.height);
    return *best;
}

/// The native views' scale is the one at which the design screen, as it lies across the frame, fits the frame whole:
/// scaled by the frame's width alone, a frame wider than its device class would carry them past its ends.
void StoreNativeResolution(EngineSize frame, EngineSize design) {
    EngineUtils::GetInstance()->setNativeResolutionFactor(
        std::min(frame.width / design.width, frame.height / design.height));
    EngineUtils::GetInstance()->setNativeResolutionWidth(frame.width);
}

/// Centres the design screen in the frame, as large as lets `fittedWidth` design units and its full height show.
void FitInFrame(EngineSize frame, EngineSize resource, float fittedWidth) {
    EngineUtils& settings = *EngineUtils::GetInstance();
    settings.frameWidth = static_cast<int>(frame.width);
    settings.frameHeight = static_cast<int>(frame.height);
    settings.screenWidth = static_cast<int>(resource.width / settings.GetDisplayFactor());
    settings.screenHeight = static_cast<int>(resource.height / settings.GetDisplayFactor());

    // The smaller ratio wins. For 1920 x 1080 and the 1136 x 640 design these are 1.690 and
    // 1.6875, so the scale is 1.6875, the scaled design 1917 x 1080, and the offsets (1920 - 1917)
    // / 2 = 1.5, cut to 1, and 0.
    const float scale = std::min(frame.width / fittedWidth, frame.height / resource.height);
    const int scaledWidth = static_cast<int>(scale * resource.width);
    const int scaledHeight = static_cast<int>(scale * resource.height);
    settings.setResolutionHandler(scale);
    settings.setscreenWidthOffset(static_cast<int>((frame.width - scaledWidth) / 2.0));
    settings.setscreenHeightOffset(static_cast<int>((frame.height - scaledHeight) / 2.0));

    engine::Log("[VLSGameLayer] : Scaled UP FrameSize : (%d X %d)", scaledWidth, scaledHeight);
    engine::Log("[VLSGameLayer] : Screen Offset : (%d, %d)", settings.getscreenWidthOffset(),
                settings.getscreenHeightOffset());
    engine::Log("[VLSGameLayer] : Screen Resolution : %f", scale);
}

} // namespace

EngineSize VLSGameLayer::IdentifyDeviceWithFrame(EngineSize frame) {
    // The qualified call stays with this class's version even if a subclass overrides it. It also
    // sets `deviceCode`, from which the flags below are derived, so it must come first.
    const EngineSize resource = VLSGameLayer::IdentifyDeviceForResize(frame);
    EngineUtils& settings = *EngineUtils::GetInstance();
    settings.setIsHDDisplay(true);
    settings.setIsIPad(deviceCode == kTablet);
    settings.setIsIPhoneX(deviceCode == kExtraWidePhone);
    // Both phone classes set this one, so an extra wide phone has it together with `setIsIPhoneX`.
    settings.setIsIPhone5(deviceCode != kTablet);
    return resource;
}

EngineSize VLSGameLayer::IdentifyDeviceForResize(EngineSize frame) {
    const DeviceClass& device = Identify(frame);
    deviceCode = device.code;
    return device.resourceSize;
}

void VLSGameLayer::ResizeEngine() {
    frameSize = EngineDirector::Shared().GetWindowSize();
    const EngineSize resource = IdentifyDeviceWithFrame(frameSize);
    engine::Log("Frame Size : %f, %f", frameSize.width, frameSize.height);
    engine::Log("Resource Size : %f, %f", resource.width, resource.height);
    StoreNativeResolution(frameSize, resource);
    FitInFrame(frameSize, resource, resource.width);
}

void VLSGameLayer::ResizeEngineToLandscape() {
    // Returns to the size that `ResizeEngine` measured, without asking the window again.
    EngineDirector::Shared().ReshapeProjection(frameSize);
    ResizeEngineForPortrait(false);
}

void VLSGameLayer::ResizeEngineForPortrait(bool portrait) {
    EngineUtils& settings = *EngineUtils::GetInstance();
    // The window is measured on the first turn to portrait only; later turns reuse that size.
    if (portrait && !settings.getIsPortraitSizeCalculated()) {
        settings.setIsPortraitSizeCalculated(true);
        portraitFrameSize = EngineDirector::Shared().GetWindowSize();
    }
    const EngineSize frame = portrait ? portraitFrameSize : frameSize;
    // The sides are swapped to give `Identify` a landscape ratio. Unswapped, 1080 x 1920 would
    // have the ratio 0.56 and always match the tablet row.
    const EngineSize resource = IdentifyDeviceForResize(portrait ? EngineSize{frame.height, frame.width} : frame);
    engine::Log("[VLSGameLayer] Frame Size : %f, %f, res : %f", frame.width, frame.height,
                std::max(1.0f, std::floor(frame.width / resource.height)));
    engine::Log("[VLSGameLayer] Resource Size : %f, %f", resource.width, resource.height);
    StoreNativeResolution(frame, portrait ? EngineSize{resource.height, resource.width} : resource);
    // In portrait the sides of the design may be cut off. A 1080 x 1920 frame with the 1136 x 640
    // design has the scale 1080 / 1024 = 1.055 and a scaled width of 1198, so the width offset is
    // (1080 - 1198) / 2 = -59.
    FitInFrame(frame, resource, portrait ? kPortraitDesignWidth : resource.width);
}

} // namespace velisto
