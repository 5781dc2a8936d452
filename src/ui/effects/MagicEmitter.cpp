/*
 * Creates, moves, replaces and draws a set of sprite particles from one texture sheet.
 * `StartEmitter` fills the list through the virtual `MakeRandomElement`, `Update` ages the
 * particles and swaps expired ones for new ones, and `Draw` paints those whose start delay is
 * over. A subclass can set its own `parameters` and override `MakeRandomElement`, using the
 * helpers for picture, place and motion. New particles read the parameters and origin of that
 * moment, so later changes leave those in flight alone.
 */
#include "ui/effects/MagicEmitter.h"

#include "display/sprites/VLSSpriteFrameCache.h"
#include "display/sprites/VLSTextureCache.h"
#include "engine/graphics/MatrixStack.h"
#include "foundation/VLSString.h"
#include "ui/effects/EffectRandom.h"

#include <algorithm>

namespace QuillonCasino {

namespace {

// At most nine tenths of the variance is used: 10.5 with a variance of 0.2 gives 10.32 to 10.68.
float Vary(float value, float variance) {
    const auto sign = static_cast<float>(MagicEmitter::RandomSign());
    return value + sign * effects::RandomTenths() * variance;
}

} // namespace

void MagicEmitterElement::Update() {
    SetCenterX(GetCenterX() + velocity.x);
    SetCenterY(GetCenterY() + velocity.y);
    // Changed after the move, so the first step uses the starting velocity unaltered.
    velocity = velocity + acceleration;
    ++age;
    SetRotation(GetRotation() + rotationSpeed);
    if (scaling) SetScaleFromCenter(std::max(std::min(GetScale() + scaleSpeed, maximumScale), minimumScale));
}

MagicEmitter::MagicEmitter(std::string sheet, std::string frame, float animationSpeed, bool animated,
                           bool randomStartFrame)
    : sheetName(std::move(sheet)), frameName(std::move(frame)), elementAnimationSpeed(animationSpeed),
      elementsAnimated(animated), randomStartFrame(randomStartFrame) {
    velisto::VLSTextureCache::LoadTexture(sheetName, true, "png", false);
    velisto::VLSSpriteFrameCache::GetInstance()->LoadSpriteFramesFromFile(sheetName, true);
}

MagicEmitter::~MagicEmitter() { velisto::VLSTextureCache::UnloadTexture(sheetName); }

int MagicEmitter::RandomSign() { return effects::RandomBelow(2) == 1 ? -1 : 1; }

Ref<MagicEmitterElement> MagicEmitter::MakeRandomElement() {
    const auto element = MakeRef<MagicEmitterElement>();
    // Drops the last part of the frame's path to get the animation: "sheet/spin/frame" becomes
    // "sheet/spin".
    const std::string animationName = velisto::VLSString::getStringByRemovingLastPathComponent(frameName);
    if (!elementsAnimated) {
        element->LoadFrameWithName(frameName);
    } else if (randomStartFrame) {
        PlayFromRandomFrame(*element, animationName, elementAnimationSpeed);
    } else {
        element->PlayAnimationWithName(animationName, elementAnimationSpeed);
    }
    PlaceElement(*element);
    RandomiseMotion(*element);
    element->SetScaleFromCenter(parameters.minScale);
    return element;
}

void MagicEmitter::PlayFromRandomFrame(MagicEmitterElement& element, const std::string& animationName, float speed) {
    element.PlayAnimationWithName(animationName, speed);
    element.SetFrame(effects::RandomBelow(element.GetMaxFrames()));
}

void MagicEmitter::PlaceElement(MagicEmitterElement& element) const {
    // Looks the texture up by the name the element reports, so its picture must have been chosen
    // first.
    element.SetTexture(velisto::VLSTextureCache::GetTextureWithName(element.GetTextureName()));
    element.SetCenterX(Vary(origin.x, parameters.originXVariance));
    element.SetCenterY(Vary(origin.y, parameters.originYVariance));
}

void MagicEmitter::RandomiseMotion(MagicEmitterElement& element) const {
    element.velocity = {Vary(parameters.velocityX, parameters.velocityXVariance),
                        Vary(parameters.velocityY, parameters.velocityYVariance)};
    element.acceleration = {Vary(parameters.accelerationX, parameters.accelerationXVariance),
                            Vary(parameters.accelerationY, parameters.accelerationYVariance)};
    // Grows only: 200 with a variance of 40 gives 200 to 236.
    element.lifeTime = parameters.lifeTime +
                       static_cast<long>(effects::RandomTenths() * static_cast<float>(parameters.lifeTimeVariance));
    element.scaleSpeed = Vary(parameters.scaleSpeed, parameters.scaleSpeedVariance);
    element.startDelay = effects::RandomBelow(parameters.startVariance);
    element.rotationSpeed = Vary(parameters.rotationSpeed, parameters.rotationSpeedVariance);
    element.minimumScale = parameters.minScale;
    element.maximumScale = parameters.maxScale;
}

void MagicEmitter::StartEmitter(float x, float y) {
    running = true;
    // Set before the loop, because each new element is placed around it.
    origin = {x, y};
    for (int made = 0; made < parameters.numberOfElements; ++made) elements.push_back(MakeRandomElement());
}

void MagicEmitter::Update() {
    if (!running) return;
    // Collected first, since erasing and adding during the walk over `elements` would invalidate
    // it.
    std::vector<Ref<MagicEmitterElement>> expired;
    for (MagicEmitterElement* element : elements) {
        if (element->startDelay > 0) {
            --element->startDelay;
            continue;
        }
        element->Update();
        // Age rises by two an update, so a life time of 200 ends at the 101st.
        if (element->age++ >= element->lifeTime) expired.emplace_back(element);
    }
    for (MagicEmitterElement* element : expired) {
        std::erase(elements, element);
        // After a restart on top of a full set, the list holds more than the wanted number, so
        // expired elements are not replaced until it has shrunk below that.
        if (std::ssize(elements) < parameters.numberOfElements) elements.push_back(MakeRandomElement());
    }
}

void MagicEmitter::Draw() {
    if (!running || !shown) return;
    const engine::matrix::Scope scope;
    // Under a scale of 0.5, a particle centered at 200 is drawn at 100.
    engine::matrix::Scale(emitterScale, emitterScale, 1);
    for (MagicEmitterElement* element : elements) {
        if (element->startDelay <= 0) element->Draw();
    }
}

} // namespace QuillonCasino
