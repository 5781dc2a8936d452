/*
 * Writes a particle emitter as an XML property list, by laying the caller's values over a built-in
 * burst.
 */
#include "tools/pack/Particles.h"

namespace pack {
namespace {

// The angle of 90 with a variance of 180 spans -90 to 270, a full circle, and the alpha falls from
// 1 to 0 over a particle's life.
constexpr const char* kBurst = R"({
    "emitterType": 0, "maxParticles": 40, "duration": 0.5, "particleLifespan": 0.9, "particleLifespanVariance": 0.3,
    "angle": 90, "angleVariance": 180, "speed": 220, "speedVariance": 90, "gravityx": 0, "gravityy": -160,
    "sourcePositionx": 0, "sourcePositiony": 0, "sourcePositionVariancex": 10, "sourcePositionVariancey": 10,
    "startParticleSize": 36, "startParticleSizeVariance": 12, "finishParticleSize": 12,
    "rotationStart": 0, "rotationStartVariance": 90, "rotationEnd": 0, "rotationEndVariance": 180,
    "startColorRed": 1, "startColorGreen": 1, "startColorBlue": 1, "startColorAlpha": 1,
    "finishColorRed": 1, "finishColorGreen": 1, "finishColorBlue": 1, "finishColorAlpha": 0,
    "blendFuncSource": 1, "blendFuncDestination": 771
})";

} // namespace

std::string MakeEmitter(const Json::Value& changes, const std::string& textureFile) {
    Json::Value values = ParseJson(kBurst);
    values["textureFileName"] = textureFile;
    // Comes after the defaults and the texture name, so a change can replace either: a "speed" of
    // 300 takes the place of 220 and the other values stay.
    for (const std::string& key : changes.getMemberNames()) values[key] = changes[key];

    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const std::string& key : values.getMemberNames()) {
        // Strings and numbers need different element names in the list.
        const std::string tag = values[key].isString() ? "string" : "real";
        text += "<key>" + key + "</key><" + tag + ">" + values[key].asString() + "</" + tag + ">\n";
    }
    return text + "</dict>\n</plist>\n";
}

} // namespace pack
