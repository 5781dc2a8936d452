/*
 * Reads an emitter's description from an XML property list. The parser feeds PropertyList, which
 * pairs each key with the text of the element that follows it; ReadSettings then looks values up
 * by name, so their order in the file does not matter. Once the XML has parsed, only the particle
 * count and the lifespan can cause a refusal; other values are defaulted or used as they read.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/base/Log.h"
#include "engine/files/EngineSaxParser.h"
#include "engine/files/Files.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

/// The keys and values of a flat property list, all as text.
class PropertyList : public EngineSaxDelegate {
public:
    // Also drops the white space between elements, which arrives as text too.
    void StartElement(const char*, const char**) override { text.clear(); }
    // Appends, because a parser may deliver the text of one element in several runs.
    void Text(std::string_view run) override { text += run; }

    void EndElement(const char* name) override {
        if (std::string_view(name) == "key") {
            key = text;
        } else if (!key.empty()) {
            // Taking the key empties it, so the closing tags of the dict and the list around it
            // store nothing. A repeated key keeps its last value.
            values[std::exchange(key, "")] = text;
        }
    }

    std::string GetText(const std::string& name) const {
        const auto found = values.find(name);
        return found == values.end() ? "" : found->second;
    }

    float Number(const std::string& name, float fallback = 0) const {
        const std::string value = GetText(name);
        const float number = std::strtof(value.c_str(), nullptr);
        // Missing, empty, infinite and NaN values give the fallback. Text that does not begin with
        // a number reads as 0, not as the fallback, and "12px" reads as 12.
        return !value.empty() && std::isfinite(number) ? number : fallback;
    }

    Varied<float> VariedNumber(const std::string& name, float fallback = 0) const {
        // The fallback serves the mean only; without a variance key the variance is 0 and
        // particles get exactly the mean.
        return {Number(name, fallback), Number(name + "Variance")};
    }

    EnginePoint Point(const std::string& name) const { return {Number(name + "x"), Number(name + "y")}; }

    Varied<EngineColor4F> VariedColor(const std::string& name) const {
        // The twin's name puts "Variance" before the channel, so it has to be added here and not
        // in Color.
        return {Color(name, 1), Color(name + "Variance", 0)};
    }

private:
    EngineColor4F Color(const std::string& name, float fallback) const {
        return {Number(name + "Red", fallback), Number(name + "Green", fallback), Number(name + "Blue", fallback),
                Number(name + "Alpha", fallback)};
    }

    std::map<std::string, std::string> values;
    std::string key;
    std::string text;
};

std::optional<ParticleSettings> ReadSettings(const PropertyList& list, const std::string& folder) {
    const float count = list.Number("maxParticles");
    const Varied<float> life = list.VariedNumber("particleLifespan");
    // A missing count or lifespan reads as 0 and is refused here. This also keeps the division for
    // the default emissionRate below valid: 100 particles that live 2 seconds give 50 a second.
    if (count < 1 || count > ParticleSettings::kMaxParticles || life.mean <= 0) return std::nullopt;

    const std::string picture = list.GetText("textureFileName");
    // Designated initializers must follow the order in which the struct declares its fields. The
    // -1 defaults are marks: an endless duration, and an end size equal to the start size.
    return ParticleSettings{.maxParticles = static_cast<int>(count),
                            .duration = list.Number("duration", -1),
                            .emissionRate = std::max(0.0F, list.Number("emissionRate", count / life.mean)),
                            .life = life,
                            .angle = list.VariedNumber("angle"),
                            .speed = list.VariedNumber("speed"),
                            .source = {list.Point("sourcePosition"), list.Point("sourcePositionVariance")},
                            .gravity = list.Point("gravity"),
                            .startSize = list.VariedNumber("startParticleSize"),
                            .endSize = list.VariedNumber("finishParticleSize", -1),
                            .startRotation = list.VariedNumber("rotationStart"),
                            .endRotation = list.VariedNumber("rotationEnd"),
                            .startColor = list.VariedColor("startColor"),
                            .endColor = list.VariedColor("finishColor"),
                            .additive = list.Number("blendFuncDestination") == GL_ONE,
                            .textureFile = picture.empty() ? "" : folder + picture};
}

} // namespace

std::optional<ParticleSettings> ParticleSettings::Load(const std::string& path) {
    // The parser gets only a pointer to the list, so the list is declared first and outlives it.
    PropertyList list;
    EngineSaxParser parser;
    parser.SetDelegate(&list);
    if (!parser.Parse(path)) return std::nullopt;

    auto settings = ReadSettings(list, files::FolderOf(path));
    if (!settings) Log("Damaged particle file: %s", path.c_str());
    return settings;
}

} // namespace engine
