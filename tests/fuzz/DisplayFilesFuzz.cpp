// Layouts, sprite sheets and motions may be downloaded. Each input is tried as all three, and the result is drawn.

#include "display/sprites/VLSBasicObject.h"
#include "display/sprites/VLSSpriteFrameCache.h"
#include "display/tween/VLSMotionTweenCache.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "tests/support/Stage.h"

#include <fstream>
#include <iostream>

namespace {

using namespace velisto;

// Provides a valid sheet with a still image and a two-frame animation, so that an input has real
// names to refer to.
test::Stage::Files SoundSheet() {
    return {{"Fuzz_00-hd.png", test::QuartersPng()},
            {"Fuzz_00-hd.json", test::SheetJson("Fuzz_00", {{"Fuzz_00/Sign", 0, 0, 8, 8},
                                                            {"Fuzz_00/Coin/1", 0, 0, 8, 8},
                                                            {"Fuzz_00/Coin/2", 8, 0, 8, 8}})}};
}

test::Stage& QuietStage() {
    engine::SetLogSink({});
    // With failbit set, everything written to cerr is discarded, which keeps the run's output
    // quiet.
    std::cerr.setstate(std::ios::failbit);
    // Never destroyed: GL may be gone by the time that static objects are.
    static auto* stage = new test::Stage(SoundSheet(), 114, 64);
    return *stage;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::Stage& stage = QuietStage();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string name = engine::files::GetWritableFolder() + "Input";
    // The suffixes are those of the layout and motion files; the sheet is passed as text below.
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // they are read.
    for (const char* suffix : {"_layout_iPhone5.json", ".xml"}) std::ofstream(name + suffix) << input;

    VLSGameScreen* screen = stage.Show();
    screen->LayoutScreen(name, 1);

    VLSSpriteFrameCache& frames = *VLSSpriteFrameCache::GetInstance();
    // A refused sheet gives no list of names, and the loop then creates nothing.
    for (const std::string& animation : frames.AddFramesFromDict(input, false).value_or(VLSSpriteFrameCache::Names{})) {
        screen->CreateBasicObject(animation, 10, 10, true);
    }

    VLSMotionTweenCache::GetInstance()->LoadMotionTween(name);
    // Looping keeps the motion active through all the frames drawn below.
    screen->AddChild<VLSBasicObject>()->PlayMotionTweenWithName(name, VLSBasicObject::kLoopForever, true);

    stage.Frames(5);
    // The stage outlives the input, so screens, cached frames and reports are cleared to keep them
    // from reaching the next one.
    stage.Screens().RemoveAllScreens(true);
    frames.PurgeCachedData();
    stage.reports.clear();
    return 0;
}
