#include "engine/graphics/PictureDecoding.h"

#include "tests/support/ScratchPackage.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(PictureDecoding, WhoeverTakesAPictureFirstHasItWhetherOrNotTheBackgroundBegan) {
    const std::string png = test::SolidPng(3, 2, 0x0000FF);
    // Made without `Start`, the background never hears of it: taking it must decode it here rather than wait.
    PictureDecoding unqueued(png);
    const std::optional<EngineImage> taken = unqueued.Take();
    ASSERT_TRUE(taken);
    EXPECT_EQ(std::pair(taken->width, taken->height), std::pair(3, 2));
    EXPECT_EQ(taken->PixelAt(2, 1), (EngineRgba{0, 0, 255, 255}));

    std::vector<std::shared_ptr<PictureDecoding>> queued;
    for (int index = 0; index < 8; ++index) queued.push_back(PictureDecoding::Start(index % 2 ? png : "damaged", 3, 2));
    for (int index = 7; index >= 0; --index) EXPECT_EQ(queued[index]->Take().has_value(), index % 2 == 1) << index;
}

TEST(PictureDecoding, APictureTooLargeToHoldAheadIsDecodedOnlyWhenTaken) {
    const std::string png = test::SolidPng(3, 2, 0x00FF00);
    // The header's size decides, so small bytes stand in for a sheet of 2400 x 1800 (16.5 MiB of pixels).
    const auto large = PictureDecoding::Start(png, 2400, 1800);
    const auto small = PictureDecoding::Start(png, 3, 2);
    // The background takes pictures in order, so once it has done the later one it has passed the large one by.
    while (!small->IsDecoded()) std::this_thread::yield();
    EXPECT_FALSE(large->IsDecoded());
    const std::optional<EngineImage> taken = large->Take();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->PixelAt(0, 0), (EngineRgba{0, 255, 0, 255}));
    EXPECT_TRUE(small->Take());
}

} // namespace
