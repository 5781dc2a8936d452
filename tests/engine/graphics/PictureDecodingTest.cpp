#include "engine/graphics/PictureDecoding.h"

#include "tests/support/ScratchPackage.h"

#include <gtest/gtest.h>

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
    for (int index = 0; index < 8; ++index) queued.push_back(PictureDecoding::Start(index % 2 ? png : "damaged"));
    for (int index = 7; index >= 0; --index) EXPECT_EQ(queued[index]->Take().has_value(), index % 2 == 1) << index;
}

} // namespace
