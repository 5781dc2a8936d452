/*
 * Checks two ways of moving an object: motions loaded from XML keyframes and played frame by
 * frame, and glides that close in on a goal. The fixture serves the XML to the cache as a file and
 * puts one object on a screen; tests start a movement, run frames and read the object's centre
 * after each. The glide tests also cover pausing, callbacks, dragging and the death of the object
 * on its way.
 */
#include "display/sprites/VLSBasicObject.h"
#include "display/tween/VLSMotionTween.h"
#include "display/tween/VLSMotionTweenCache.h"
#include "display/tween/VLSTweener.h"
#include "tests/display/Probes.h"

namespace {

using namespace velisto;
using testing::ElementsAre;
using testing::FieldsAre;

// Keyframe values are offsets from the source, except the scales, which multiply it. Index 2 is
// left out, and an empty scaleY or an absent attribute or colour leaves that value as it was.
const char* const kHop = R"(<Motion duration="4">
    <source><Source x="100" y="200" rotation="90" scaleX="1" scaleY="2"/></source>
    <Keyframe index="0"><Color/></Keyframe>
    <Keyframe index="1" x="10"><color><Color alphaMultiplier="0.5"/></color></Keyframe>
    <Keyframe index="3" x="30" y="-20" rotation="5" scaleX="3" scaleY=""/>
    <Keyframe index="1000" x="1"><Color alphaMultiplier="0"/></Keyframe>
    <Keyframe index="-1" x="1"/></Motion>)";

class Motion : public testing::Test {
protected:
    std::vector<float> CentersOver(int frames) {
        std::vector<float> centers;
        while (frames-- > 0) {
            stage.Frames(1);
            centers.push_back(object->GetCenterX());
        }
        return centers;
    }

    test::Stage stage{{{"Hop.xml", kHop}}, 1136, 640};
    VLSMotionTweenCache& cache = *VLSMotionTweenCache::GetInstance();
    VLSGameScreen* screen = stage.Show();
    VLSBasicObject* object = screen->AddChild<VLSBasicObject>();
};

TEST_F(Motion, KeyframesAreMeasuredFromTheSourceAndGapsRepeatTheFrameBefore) {
    cache.LoadMotionTween("Hop");
    const VLSMotionTween& hop = *cache.GetMotionTweenByName("Hop");
    EXPECT_THAT(hop.GetPose(0), FieldsAre(50, 220, 1, 2, -90, 1));
    EXPECT_THAT(hop.GetPose(2), FieldsAre(55, 220, 1, 2, -90, 0.5));
    // Across, (100 + 30) / 2 = 65; upwards, 320 - (200 - 20) / 2 = 230. The turn is -(90 + 5), the
    // empty scaleY leaves 2, and the alpha of 0.5 carries over from index 1.
    EXPECT_THAT(hop.GetPose(3), FieldsAre(65, 230, 3, 2, -95, 0.5));
    EXPECT_THAT(hop.GetPose(999), FieldsAre(65, 230, 3, 2, -95, 0.5));
}

TEST_F(Motion, PlaysItsLoopsFromTheGivenCentreEvenAcrossAReload) {
    cache.LoadMotionTween("Hop");
    object->PlayMotionTweenWithName("Hop", 2, 100, 0);
    // An unknown name must leave the motion already playing untouched.
    object->PlayMotionTweenWithName("Unknown", 9, 0, 0);
    cache.LoadMotionTween("Hop");
    // Measured from the centre 100, the four poses are offset by 0, 5, 5 and 15. The first counted
    // frame shows index 1, the second loop begins with the 100, and after its end the object rests
    // on the last pose.
    EXPECT_THAT(CentersOver(9), ElementsAre(105, 105, 115, 100, 105, 105, 115, 115, 115));
    EXPECT_FALSE(object->IsMotionTweening());
}

TEST_F(Motion, AGlideSnapsOntoItsGoalAndRefusesASecondOne) {
    int updates = 0;
    VLSBasicObject* arrived = nullptr;
    VLSTweener::AddTween(object, 100, 0, 10, Callback(screen, [&](VLSBasicObject* moved) { arrived = moved; }),
                         Callback(screen, [&] { ++updates; }));
    // Refused because the object is already gliding: the centres below still head for 100 and not
    // for -100.
    VLSTweener::AddTween(object, -100, 0, 1);
    // Each frame covers a tenth of the distance left: 0 + 100 / 10 = 10, then 10 + 90 / 10 = 19.
    EXPECT_THAT(CentersOver(2), ElementsAre(10, 19));
    VLSTweener::PauseTweensInAScreen(screen);
    EXPECT_THAT(CentersOver(1), ElementsAre(19));
    VLSTweener::UnpauseTweensInAScreen(screen);
    EXPECT_EQ(CentersOver(64).back(), 100);
    // The glide runs for 2 + 64 frames and reports 65 updates; the paused frame adds none.
    EXPECT_EQ(updates, 65);
    EXPECT_EQ(arrived, object);
    EXPECT_FALSE(VLSTweener::IsTweenerActive());
}

TEST_F(Motion, ADraggedObjectGlidesHomeWhenAnotherDragStartsAndMayDieOnTheWay) {
    object->StartDrag();
    object->MoveX(50);
    screen->AddChild<VLSBasicObject>()->StartDrag();
    // The second drag sends the first object back towards 0, and a tenth of 50 is gone after one
    // frame.
    EXPECT_THAT(CentersOver(1), ElementsAre(45));
    // Destroyed in mid-glide: the next frame must drop the tween without touching the object.
    screen->removeAndDestroyDisplayChild(object);
    stage.Frames(1);
    EXPECT_FALSE(VLSTweener::IsTweenerActive());
}

} // namespace
