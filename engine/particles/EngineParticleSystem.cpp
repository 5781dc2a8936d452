/*
 * Simulates a particle effect on the CPU and draws it as one batch of quads. Create turns a
 * settings file into an emitter; update then lets Emit add particles, moves them and removes the
 * dead, and Draw shows those that remain. A quad number ties these steps together: between updates
 * each number below maxParticles is either in freeQuads or held by one living particle, and it
 * also picks the particle's entry in quadRects. Start and end values are drawn at birth, so
 * changing them in the settings reaches new particles only.
 */
#include "engine/particles/EngineParticleSystem.h"

#include "engine/graphics/EngineTextureCache.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/QuadBatch.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <numeric>
#include <random>

namespace {

/// A value on its way from birth to death.
template <typename T>
struct Span {
    T start{};
    T end{};
};

struct Particle {
    /// Which quad it is drawn with; it keeps it for life, so that it keeps its picture.
    unsigned quad = 0;
    float age = 0;
    float life = 0;
    EnginePoint position;
    EnginePoint velocity;
    Span<float> size;
    Span<float> rotation;
    Span<EngineColor4F> color;
};

// Degrees run counter-clockwise from the x axis with y pointing up: 0 gives (1, 0) and 90 gives
// (0, 1), save for rounding.
EnginePoint Direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

/// Draws each particle's values. It has a generator of its own, so that effects never disturb the game's dice.
class Dice {
public:
    float Roll(float mean, float variance) { return mean + variance * spread(generator); }
    float Roll(engine::Varied<float> value) { return Roll(value.mean, value.variance); }

    // Each axis has its own draw, so the points fill a rectangle around the mean, not an ellipse.
    EnginePoint Roll(const engine::Varied<EnginePoint>& point) {
        return {Roll(point.mean.x, point.variance.x), Roll(point.mean.y, point.variance.y)};
    }

    // Clamping follows the draw: a mean of 0.9 with a variance of 0.3 draws 0.6 to 1.2, and
    // whatever exceeds 1 becomes exactly 1.
    EngineColor4F Roll(const engine::Varied<EngineColor4F>& color) {
        const auto channel = [&](float EngineColor4F::*part) {
            return std::clamp(Roll(color.mean.*part, color.variance.*part), 0.0F, 1.0F);
        };
        return {channel(&EngineColor4F::r), channel(&EngineColor4F::g), channel(&EngineColor4F::b),
                channel(&EngineColor4F::a)};
    }

private:
    // Default seeding gives the same sequence of numbers in each run of the program.
    std::mt19937 generator;
    std::uniform_real_distribution<float> spread{-1, 1};
};

// Shared, so that two emitters of one file do not move in step.
Dice& SharedDice() {
    static Dice dice;
    return dice;
}

Particle MakeParticle(const engine::ParticleSettings& settings, unsigned quad) {
    Dice& dice = SharedDice();
    const float startSize = std::max(0.0F, dice.Roll(settings.startSize));
    // A negative mean is the mark for keeping the start size, so the mean is tested and not the
    // drawn value. A draw that falls below 0 for any other reason becomes 0.
    const float endSize = settings.endSize.mean < 0 ? startSize : std::max(0.0F, dice.Roll(settings.endSize));
    return {.quad = quad,
            .life = dice.Roll(settings.life),
            .position = dice.Roll(settings.source),
            .velocity = Direction(dice.Roll(settings.angle)) * dice.Roll(settings.speed),
            .size = {startSize, endSize},
            .rotation = {dice.Roll(settings.startRotation), dice.Roll(settings.endRotation)},
            .color = {dice.Roll(settings.startColor), dice.Roll(settings.endColor)}};
}

// Linear in age: from 20 to 10, at age 1 of a life of 4, gives 17.5. A drawn life of zero or less
// is harmless here, as update erases such a particle in the step that made it, before Draw can
// divide by it.
float Blend(const Particle& particle, float start, float end) {
    return start + (end - start) * particle.age / particle.life;
}

// Turns the half-width vector by a quarter for the half-height. Size 10 without rotation at (100,
// 50) gives (95, 45), (105, 45), (95, 55), (105, 55): the lower pair, then the upper, each from
// left to right.
engine::QuadBatch::Corners CornersOf(const Particle& particle) {
    const float halfSize = Blend(particle, particle.size.start, particle.size.end) / 2;
    const EnginePoint right = Direction(Blend(particle, particle.rotation.start, particle.rotation.end)) * halfSize;
    const EnginePoint up{-right.y, right.x};
    const EnginePoint centre = particle.position;
    return {centre - right - up, centre + right - up, centre - right + up, centre + right + up};
}

// Multiplies by alpha after blending. Additive drawing takes the source with the factor GL_ONE, so
// only this product lets a particle fade with its alpha.
EngineColor4F PremultipliedColorOf(const Particle& particle) {
    const auto& [start, end] = particle.color;
    const float alpha = Blend(particle, start.a, end.a);
    return {Blend(particle, start.r, end.r) * alpha, Blend(particle, start.g, end.g) * alpha,
            Blend(particle, start.b, end.b) * alpha, alpha};
}

// Ink is full up to half the radius of 15.5 and falls evenly to 0 at the rim; at a distance of
// 11.625 it is 0.5, stored as 127. All bytes of a pixel are equal, which makes it white
// premultiplied by its alpha.
Ref<EngineTexture> MakeSoftDot() {
    constexpr int kSide = 32;
    constexpr float kRadius = (kSide - 1) / 2.0F;
    EngineImage image = EngineImage::Transparent(kSide, kSide);
    auto pixel = image.pixels.begin();
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float distance = std::hypot(static_cast<float>(x) - kRadius, static_cast<float>(y) - kRadius);
            const float ink = std::clamp(2 * (1 - distance / kRadius), 0.0F, 1.0F);
            pixel = std::fill_n(pixel, EngineImage::kBytesPerPixel, static_cast<std::uint8_t>(ink * 255));
        }
    }
    return MakeRef<EngineTexture>(std::move(image));
}

} // namespace

struct EngineParticleSystem::Swarm {
    std::vector<Particle> particles;
    std::deque<unsigned> freeQuads;
    std::vector<EngineRect> quadRects;
    engine::QuadBatch batch;
};

Ref<EngineParticleSystem> EngineParticleSystem::Create(const std::string& path) {
    auto settings = engine::ParticleSettings::Load(path);
    if (!settings) return nullptr;
    // Stays null when the settings name no picture, and the constructor then uses the soft dot. A
    // named picture that fails to load ends the creation instead.
    Ref<EngineTexture> picture;
    if (!settings->textureFile.empty()) {
        picture = EngineTextureCache::Shared().Load(settings->textureFile);
        if (!picture) return nullptr;
    }
    return MakeRef<EngineParticleSystem>(std::move(*settings), picture);
}

EngineParticleSystem::EngineParticleSystem(engine::ParticleSettings description, Ref<EngineTexture> picture)
    : settings(std::move(description)), swarm(std::make_unique<Swarm>()) {
    // Needs settings and swarm to be in place, because it sizes quadRects by maxParticles.
    SetTexture(picture ? picture : MakeSoftDot());
    Reset();
}

// Defined here and not in the header because unique_ptr can delete Swarm only where the type is
// complete.
EngineParticleSystem::~EngineParticleSystem() { EngineTextureCache::Shared().LetGo(texture); }

void EngineParticleSystem::SetTexture(Ref<EngineTexture> picture) {
    if (!picture) return;
    EngineTextureCache::Shared().LetGo(texture);
    texture = std::move(picture);
    // This overwrites the parts chosen for the earlier picture, so SetTextureRectOfEveryNthQuad
    // has to be called after a change of texture.
    swarm->quadRects.assign(settings.maxParticles, {{}, texture->GetContentSize()});
}

void EngineParticleSystem::SetTextureRectOfEveryNthQuad(EngineRect rect, unsigned first, unsigned stride) {
    if (stride == 0) return;
    // With 6 quads, a first of 1 and a stride of 3 reach quads 1 and 4; a first beyond the end
    // reaches none.
    for (std::size_t quad = first; quad < swarm->quadRects.size(); quad += stride) swarm->quadRects[quad] = rect;
}

EngineRect EngineParticleSystem::GetTextureRectOfQuad(unsigned index) const {
    return index < swarm->quadRects.size() ? swarm->quadRects[index] : EngineRect{};
}

void EngineParticleSystem::Reset() {
    swarm->particles.clear();
    // With no particle left to hold one, all the numbers become free again. The texture parts in
    // quadRects stay as they were set.
    swarm->freeQuads.resize(settings.maxParticles);
    std::iota(swarm->freeQuads.begin(), swarm->freeQuads.end(), 0U);
    emitting = true;
    elapsed = 0;
    particlesOwed = 0;
}

unsigned EngineParticleSystem::GetParticleCount() const { return static_cast<unsigned>(swarm->particles.size()); }

void EngineParticleSystem::update(float seconds) {
    // The negated form turns NaN away as well as zero and negative steps.
    if (!(seconds > 0)) return;
    // Emission precedes movement, so a new particle already ages and moves by this whole step.
    if (emitting) Emit(seconds);
    for (Particle& particle : swarm->particles) {
        particle.age += seconds;
        // Velocity changes before position: from rest, a gravity of -100 over 0.1 seconds gives a
        // speed of -10 and a move of -1 in the same step.
        particle.velocity = particle.velocity + settings.gravity * seconds;
        particle.position = particle.position + particle.velocity * seconds;
        // This test has to match the one in erase_if; otherwise a number would be freed while
        // still in use, or be lost until Reset.
        if (particle.age >= particle.life) swarm->freeQuads.push_back(particle.quad);
    }
    std::erase_if(swarm->particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void EngineParticleSystem::Emit(float seconds) {
    const bool endless = settings.duration < 0;
    // Only the part of the step that lies within the duration counts. Fractions carry over: 50 a
    // second for 0.05 seconds owes 2.5, so two particles are born and 0.5 waits for the next step.
    particlesOwed += settings.emissionRate * (endless ? seconds : std::min(seconds, settings.duration - elapsed));
    for (; particlesOwed >= 1 && !swarm->freeQuads.empty(); particlesOwed -= 1) {
        swarm->particles.push_back(MakeParticle(settings, swarm->freeQuads.front()));
        swarm->freeQuads.pop_front();
    }
    // What found no free quad is not made up for later.
    particlesOwed = std::min(particlesOwed, 1.0F);

    elapsed += seconds;
    if (!endless && elapsed >= settings.duration) Stop();
}

void EngineParticleSystem::Draw() {
    swarm->batch.Clear();
    for (const Particle& particle : swarm->particles) {
        swarm->batch.Add(CornersOf(particle), swarm->quadRects[particle.quad], texture->GetContentSize(),
                         PremultipliedColorOf(particle));
    }
    if (settings.additive) engine::gl::SetBlendFunction(GL_ONE, GL_ONE);
    swarm->batch.Draw(*texture);
    // The blend function is GL state that outlasts this call, so it is set back for whatever is
    // drawn next.
    engine::gl::EnableAlphaBlending();
}
