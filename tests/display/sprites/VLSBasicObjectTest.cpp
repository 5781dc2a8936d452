/*
 * Checks how a basic object is drawn, animated, clipped and hit, either by reading pixels back
 * from the stage or by asking for its geometry. The fixture's members build on one another in the
 * order of their declaration: the stage supplies the files, the screen lives on the stage and the
 * object on the screen. Sheets give sizes in pixels, while positions and draw rectangles are in
 * points, half as many.
 */
#include "display/sprites/VLSBasicObject.h"

#include "display/sprites/VLSMaskedObject.h"
#include "display/sprites/VLSSpriteFrameCache.h"
#include "display/sprites/VLSTextureCache.h"
#include "tests/display/Probes.h"

#include <GLES2/gl2.h>

namespace {

using namespace velisto;
using namespace test;
using testing::ElementsAre;

const char* const kSheet = R"({"meta": {"image": "Sheet-hd.png"}, "frames": [
    {"filename": "Sheet/Trimmed.png", "frame": {"x": 100, "y": 40, "w": 64, "h": 32}, "rotated": false,
     "sourceSize": {"w": 80, "h": 48}, "spriteSourceSize": {"x": 6, "y": 10}},
    {"filename": "Sheet/Turned.png", "frame": {"x": 0, "y": 0, "w": 64, "h": 64}, "rotated": true,
     "sourceSize": {"w": 64, "h": 64}, "spriteSourceSize": {"x": 0, "y": 0}}]})";

class BasicObject : public testing::Test {
protected:
    // The body runs after the members are initialized, so the stage already offers the sheets that
    // are loaded here.
    BasicObject() {
        VLSSpriteFrameCache::GetInstance()->LoadSpriteFramesFromFile("Sheet");
        VLSSpriteFrameCache::GetInstance()->LoadSpriteFramesFromFile("Run");
    }

    /// Top left, top right, bottom left and bottom right of the 32 points around (116, 116).
    std::vector<unsigned> Quarters() {
        stage.Shoot();
        return {stage.ColorAt(108, 124), stage.ColorAt(124, 124), stage.ColorAt(108, 108), stage.ColorAt(124, 108)};
    }

    // Notes the frame number before each step, so the first digit is the frame current at the time
    // of the call, and the object is left one step past the last digit.
    std::string FramesShown(int draws) {
        std::string frames;
        for (int draw = 0; draw < draws; ++draw) {
            frames += std::to_string(object->GetFrame());
            stage.Frames(1);
        }
        return frames;
    }

    // Shows the whole 64 pixel sheet as 32 points from (100, 100), which puts its centre at (116,
    // 116), where Quarters samples around it.
    void ShowQuarters(VLSBasicObject& target) {
        target.InitializeSimple(0, 0, 32, 32, VLSTextureCache::LoadTexture("Sheet"));
        target.SetPosition(100, 100);
    }

    Stage stage{{{"Sheet-hd.png", QuartersPng()},
                 {"Sheet-hd.json", kSheet},
                 {"Run-hd.json", SheetJson("Run", {{"Run/a"}, {"Run/b"}, {"Run/c"}, {"Run/d"}})}},
                1136,
                640};
    VLSGameScreen* screen = stage.Show();
    VLSBasicObject* object = screen->AddChild<VLSBasicObject>();
};

TEST_F(BasicObject, IsDrawnFlippedRotatedAndTinted) {
    ShowQuarters(*object);
    EXPECT_THAT(Quarters(), ElementsAre(kRed, kGreen, kBlue, kWhite));
    object->SetFlipHorizontal(true);
    EXPECT_THAT(Quarters(), ElementsAre(kGreen, kRed, kWhite, kBlue));
    object->SetFlipHorizontal(false);
    object->SetRotation(90);
    // A positive angle turns anticlockwise: the right half of the picture, green above white,
    // becomes the top row.
    EXPECT_THAT(Quarters(), ElementsAre(kGreen, kWhite, kRed, kBlue));
    object->SetRotation(0);
    object->SetColor(1, 0, 1, 1);
    object->SetAlpha(0.2f);
    // The tint removes green, and the alpha of 0.2 leaves 51 of 255, or 0x33, in the other
    // channels. The alpha is kept apart from the colour, whose own alpha still reads 1.
    EXPECT_THAT(Quarters(), ElementsAre(0x330000, kBlack, 0x000033, 0x330033));
    EXPECT_EQ(object->GetColor(), (EngineColor4F{1, 0, 1, 1}));
}

TEST_F(BasicObject, AFrameStoredTurnedIsDrawnUpright) {
    VLSTextureCache::LoadTexture("Sheet");
    screen->CreateBasicObject("Sheet/Turned", 116, 116, false);
    // The sheet marks the frame as stored turned, so drawing turns it back, with the same result
    // as a rotation by 90 on the plain picture.
    EXPECT_THAT(Quarters(), ElementsAre(kGreen, kWhite, kRed, kBlue));
}

TEST_F(BasicObject, OnlyALayeredObjectFollowsTheCamera) {
    ShowQuarters(*object);
    stage.Settings().setCameraX(32);
    EXPECT_THAT(Quarters(), ElementsAre(kRed, kGreen, kBlue, kWhite));
    object->SetObjectLayer(2);
    // With the camera at 32 the object moves 16 points left and spans x 84 to 116. The left
    // samples now meet its right half and the right samples miss it.
    EXPECT_THAT(Quarters(), ElementsAre(kGreen, kBlack, kWhite, kBlack));
    stage.Settings().ResetScreenToOriginalSize();
}

TEST_F(BasicObject, OutlivesTheCachesThatItsPictureCameFrom) {
    ShowQuarters(*object);
    object->PlayAnimationWithName("Run", 1);
    VLSTextureCache::forceRemoveAllTextures();
    VLSSpriteFrameCache::GetInstance()->PurgeCachedData();
    // The animation runs on after both caches are emptied, so the object must itself keep hold of
    // what it needs.
    EXPECT_EQ(FramesShown(3), "012");
}

TEST_F(BasicObject, AnimationsFollowSpeedDirectionRangeAndLoopCount) {
    const struct {
        float speed;
        bool reverse;
        int first, end, loops;
        // A loop count of 0 plays once and holds the last frame, 1 repeats once, and -1 goes on
        // for good. The end frame is excluded: 1 to 3 shows only 1 and 2. In reverse the first
        // frame is shown before the count wraps to the end, so a single run gives 0 and then stays
        // on 3.
        const char* frames;
    } plays[] = {
        {1, false, 0, 4, 0, "0123333333"}, {1, false, 0, 4, 1, "0123012333"}, {0.5f, false, 0, 4, -1, "0011223300"},
        {1, true, 0, 4, -1, "0321032103"}, {1, true, 0, 4, 0, "0333333333"},  {1, false, 1, 3, -1, "1212121212"},
    };
    for (const auto& play : plays) {
        object->SetAnimReverse(play.reverse);
        object->PlayAnimationWithName("Run", play.speed, play.first, play.end, play.loops);
        EXPECT_EQ(FramesShown(10), play.frames);
    }
    // An object that is not visible does not advance, so the frame reached by the last play stays.
    object->SetVisible(false);
    EXPECT_EQ(FramesShown(3), "111");
}

TEST_F(BasicObject, AMissingAnimationStopsTheOldOneOnThePictureItShows) {
    object->PlayAnimationWithName("Run", 1);
    EXPECT_EQ(FramesShown(2), "01");
    const EngineRect shown = object->GetDrawRect();
    // Asks for start frame 3 so that a jump would show. The object stays on frame 2, which it had
    // reached.
    object->PlayAnimationWithName("Nowhere", 1, 3);
    EXPECT_FALSE(object->IsAnimated());
    EXPECT_EQ(object->GetAnimationName(), "");
    EXPECT_EQ(FramesShown(3), "222");
    EXPECT_EQ(object->GetDrawRect(), shown);
}

TEST_F(BasicObject, SheetFramesWrapAndGridCellsDoNot) {
    object->InitializeAnimationWithbaseX(0, 64, 32, 32, 0, 4, 1, 4, nullptr);
    // The grid is four cells wide, so cell 5 lies in column 1 of the second row, at x 32 and y 64
    // + 32. Beyond the four frames it simply runs on, whereas the sheet animation below wraps 7 to
    // 3.
    object->SetFrame(5);
    EXPECT_EQ(object->GetDrawRect(), (EngineRect{{32, 96}, {32, 32}}));
    object->PlayAnimationWithName("Run", 1);
    object->SetFrame(7);
    EXPECT_EQ(object->GetFrame(), 3);
}

TEST_F(BasicObject, FrameZeroOfAStillPictureIsThatPicture) {
    object->LoadFrameWithName("Sheet/Turned");
    const EngineRect shown = object->GetDrawRect();
    const EnginePoint offset{object->GetOffsetX(), object->GetOffsetY()};
    // After a frame is loaded by name, 0 stands for that picture and not for the first in its
    // folder. Index 1 does go by the folder, where Turned comes second.
    object->SetFrame(0);
    EXPECT_EQ(object->GetDrawRect(), shown);
    EXPECT_EQ((EnginePoint{object->GetOffsetX(), object->GetOffsetY()}), offset);
    object->LoadFrameWithName("Sheet/Trimmed");
    object->SetFrame(1);
    EXPECT_EQ(object->GetDrawRect(), shown);
}

TEST_F(BasicObject, ATrimmedFrameKeepsItsPlaceWhenFlippedOrClipped) {
    const auto geometry = [this] {
        return std::pair(object->GetDrawRect(), EnginePoint{object->GetOffsetX(), object->GetOffsetY()});
    };
    object->SetFlipHorizontal(true);
    object->LoadFrameWithName("Sheet/Trimmed");
    object->LoadFrameWithName("Sheet/Missing");
    // The missing frame changes nothing. For the trimmed one, flipping measures the offset from
    // the other side, (80 - 6 - 64) / 2 = 5, and the vertical offset counts from the bottom, (48 -
    // 10 - 32) / 2 = 3.
    EXPECT_EQ(geometry(), std::pair(EngineRect{{50, 20}, {32, 16}}, EnginePoint{5, 3}));

    // The picture spans x 3 to 35 and y 3 to 19.
    object->SetMaskRect(10, 5, 20, 10);
    object->Clip();
    // The mask cuts 7 points at the left and 4 at the top, which moves the corner from (50, 20) to
    // (57, 24). The offset becomes the mask's own corner.
    EXPECT_EQ(geometry(), std::pair(EngineRect{{57, 24}, {20, 10}}, EnginePoint{10, 5}));
    // This mask ends at x -10, left of the picture, so no width remains.
    object->SetMaskRect(-20, 0, 10, 99);
    object->Clip();
    EXPECT_EQ(object->GetDrawRectWidth(), 0);
}

TEST_F(BasicObject, HitTestsFollowMarginsOrientationAndRotation) {
    const auto hits = [this](std::vector<std::pair<int, int>> points) {
        std::string answers;
        for (const auto& [x, y] : points) answers += object->ContainsPoint(x, y) ? 'y' : 'n';
        return answers;
    };
    object->InitializeSimple(0, 0, 30, 40, nullptr);
    object->SetPosition(10, 20);
    // Points on the border count as hits on all sides.
    EXPECT_EQ(hits({{10, 20}, {40, 60}, {41, 20}, {10, 19}}), "yynn");
    // Portrait mode widens the area by 10 points on each side, up to (50, 70).
    stage.Settings().setGameInPortraitMode(true);
    EXPECT_EQ(hits({{0, 10}, {50, 70}, {51, 70}}), "yyn");
    stage.Settings().setGameInPortraitMode(false);

    // Turned about its corner, it spans x -30 to 10 and y 20 to 50.
    object->SetRotationCenter(0, 0);
    object->SetRotation(90);
    EXPECT_EQ(hits({{-29, 49}, {9, 21}, {11, 21}, {0, 51}, {-31, 30}}), "yynnn");
}

TEST_F(BasicObject, ScalesAboutItsCentre) {
    object->InitializeSimple(0, 0, 10, 10, nullptr);
    object->SetScaleFromCenter(2);
    object->SetYScaleFromCenter(4);
    // Growth is shared by both sides: 10 points at scale 2 gain 10 and start 5 lower, at scale 4
    // they gain 30 and start 15 lower. GetScale gives the mean of 2 and 4.
    EXPECT_EQ(object->GetObjectLocation(), (EnginePoint{-5, -15}));
    EXPECT_EQ(object->GetScaleFromCenter(), 2);
    EXPECT_EQ(object->GetScale(), 3);
}

TEST_F(BasicObject, AMaskCutsItsOwnObjectAndNoOtherOnTheSameTexture) {
    EngineImage leftHalf = EngineImage::Transparent(64, 1);
    // With a single row of pixels, the first half of the bytes is the left half of the picture.
    std::fill_n(leftHalf.pixels.begin(), leftHalf.pixels.size() / 2, 255);
    const TemporaryDirectory folder;
    leftHalf.Save(folder.Path() / "Mask-hd.png");

    auto* masked = screen->AddChild<VLSMaskedObject>();
    ShowQuarters(*masked);
    // Without a mask loaded, a masked object draws nothing.
    EXPECT_THAT(Quarters(), testing::Each(kBlack));
    masked->LoadMask(folder.Path() / "Mask", nullptr);
    VLSTextureCache::ResetShader();
    EXPECT_THAT(Quarters(), ElementsAre(kRed, kBlack, kBlue, kBlack));
    GLint maskCoordinatesOn = GL_TRUE;
    glGetVertexAttribiv(3, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &maskCoordinatesOn);
    EXPECT_EQ(maskCoordinatesOn, GL_FALSE) << "left on, the mask's coordinates point into a finished call's stack";
    // The plain object covers the masked one and uses the same texture, so any mask state left
    // behind would darken its right half.
    ShowQuarters(*object);
    EXPECT_THAT(Quarters(), ElementsAre(kRed, kGreen, kBlue, kWhite));

    screen->removeAndDestroyDisplayChild(masked);
    EXPECT_EQ(VLSTextureCache::GetUseCount("Mask"), 0);
}

TEST(DamagedPicture, FoundWhenFirstDrawnIsReportedOnceAndHidesItsObjects) {
    std::string garbled = SolidPng(32, 32, kRed);
    // Skips the four letters of the chunk's tag and inverts the first bytes of its data. The
    // header stays readable, so loading succeeds and the damage shows only when the pixels are
    // decoded.
    const std::size_t pixels = garbled.find("IDAT") + 4;
    for (std::size_t at = pixels; at < pixels + 6; ++at) garbled[at] = static_cast<char>(~garbled[at]);
    Stage stage{{{"Garbled-hd.png", garbled}}, 1136, 640};
    VLSGameScreen* screen = stage.Show();
    VLSTexture2D* texture = VLSTextureCache::LoadTexture("Garbled");
    ASSERT_TRUE(texture->engineTexture) << "the pixels are decoded in the background";
    VLSBasicObject* first = screen->AddChild<VLSBasicObject>();
    VLSBasicObject* second = screen->AddChild<VLSBasicObject>();
    for (VLSBasicObject* object : {first, second}) {
        object->InitializeSimple(0, 0, 32, 32, texture);
        object->SetPosition(100, 100);
    }
    EXPECT_TRUE(stage.reports.empty());

    stage.Shoot();
    // A second shot would repeat the report if the failure were not remembered. Two objects share
    // the texture, and both must be hidden.
    stage.Shoot();
    EXPECT_EQ(stage.ColorAt(116, 116), kBlack);
    EXPECT_THAT(stage.reports, ElementsAre("Texture_Loading_Error: Garbled-hd.png is corrupted"));
    EXPECT_FALSE(first->IsVisible());
    EXPECT_FALSE(second->IsVisible());
    EXPECT_FALSE(texture->engineTexture);
}

} // namespace
