/*
 * Runs a small fountain in quarter-second steps and checks where its squares are, their colours
 * and how many live. At four a second each step emits one, which has already moved by the end of
 * that step, so the ages run 0.25, 0.5 and so on.
 */
#include "engine/particles/EngineParticleSystem.h"

#include "tests/engine/Canvas.h"
#include "tests/support/ScratchPackage.h"

#include <gmock/gmock.h>

namespace {

// Four squares a second, flying upwards at 40 pixels a second and turning from red to blue.
constexpr const char* kFountain = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
    <key>maxParticles</key><integer>5</integer>
    <key>emissionRate</key><real>4</real>
    <key>duration</key><real>2</real>
    <key>particleLifespan</key><real>1.25</real>
    <key>angle</key><real>90</real>
    <key>speed</key><real>40</real>
    <key>startParticleSize</key><real>4</real>
    <key>startColorGreen</key><real>0</real><key>startColorBlue</key><real>0</real>
    <key>finishColorGreen</key><real>0</real><key>finishColorRed</key><real>0</real>
    <key>textureFileName</key><string>white.png</string>
</dict></plist>)";

class Particles : public testing::Test, public test::Canvas {
protected:
    void Step(int quarterSeconds) const {
        while (quarterSeconds-- > 0) fountain->update(0.25F);
    }

    // Declared before `fountain`, as members are initialised in that order and Create reads these
    // files.
    const test::ScratchPackage package{{{"fx/fountain.plist", kFountain}, {"fx/white.png", test::SolidPng(4, 4)}}};
    const Ref<EngineParticleSystem> fountain = EngineParticleSystem::Create("fx/fountain.plist");
};

TEST_F(Particles, FlyFromTheSourceAndChangeColour) {
    fountain->SetPosition({20, 10});
    fountain->SetSourcePosition({5, 0});
    fountain->SetScale(2);
    Step(3);
    Paint([&] { fountain->Visit(); });
    // Three squares are 10, 20 and 30 above the source; doubled and moved, their centres lie at x
    // 30 and y 30, 50 and 70, each 8 wide.
    EXPECT_THAT(InkBounds(), testing::ElementsAre(26, 26, 34, 74));
    // At age 0.25 of 1.25 the colour is a fifth of the way to blue: 204 (0xCC) red and 51 (0x33)
    // blue.
    EXPECT_EQ(ColorAt(30, 30), 0xCC0033U);
    EXPECT_EQ(ColorAt(30, 40), 0U);
    EXPECT_EQ(ColorAt(30, 70), 0x660099U);
}

TEST_F(Particles, EmitForTheirDurationAndThenDieOut) {
    EXPECT_EQ(fountain->getDuration(), 2);
    Step(8);
    EXPECT_FALSE(fountain->IsEmitting());
    // Eight were emitted, but each lives for 1.25 seconds, so those aged 0.25 to 1 remain. Four
    // steps later the youngest has reached 1.25 too.
    EXPECT_EQ(fountain->GetParticleCount(), 4U);
    Step(4);
    EXPECT_EQ(fountain->GetParticleCount(), 0U);

    fountain->Reset();
    Step(1);
    fountain->Stop();
    Step(1);
    EXPECT_EQ(fountain->GetParticleCount(), 1U);
}

TEST_F(Particles, TakeTurnsShowingPartsOfTheTexture) {
    fountain->SetTexture(
        MakeRef<EngineTexture>(EngineImage{4, 1, {255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0}}));
    fountain->SetTextureRectOfEveryNthQuad({{0, 0}, {1, 1}}, 0, 2);
    // Every second square takes the fourth texel, which is transparent, so the middle one of three
    // leaves no ink.
    fountain->SetTextureRectOfEveryNthQuad({{3, 0}, {1, 1}}, 1, 2);
    fountain->SetPosition({50, 0});
    Step(3);
    Paint([&] { fountain->Visit(); });
    EXPECT_NE(ColorAt(50, 30), 0U);
    EXPECT_EQ(ColorAt(50, 20), 0U);
    EXPECT_NE(ColorAt(50, 10), 0U);
}

} // namespace
