/*
 * Follows pictures from the server to the screen through the download queue, the remote image
 * widget and the profile picture loader. The queue is a singleton that writes files under the
 * documents folder and reports by notification, which the tests count. The widget and the loader
 * show a picture once its file is there, and give up its texture when they are destroyed or reset.
 * The tests also cover lost replies, refused paths and files that are not pictures.
 */
#include "display/sprites/VLSTextureCache.h"
#include "net/assets/RemoteImageWidget.h"
#include "net/assets/TWDownloadManager.h"
#include "net/assets/TWProfilePicLoader.h"
#include "tests/net/assets/DownloadTest.h"
#include "tests/support/ScratchPackage.h"

using namespace tarnwick;
using namespace velisto;

namespace {

class RemotePicturesTest : public test::DownloadTest {
protected:
    // Each test starts with a picture of 200 by 200 pixels on the server.
    RemotePicturesTest() { Serve("/face", test::SolidPng(200, 200)); }

    const std::string url = kHost + "/face";
};

TEST_F(RemotePicturesTest, TheQueueCountsFailuresAcrossFiles) {
    Serve("/second", "2");
    // The first file fails twice and then arrives, and the second fails once. That makes three
    // failures in all, so the second is dropped after a single try: a success does not set the
    // count back.
    Server().AddFault(server::Fault::Lose, "/face", 2);
    Server().AddFault(server::Fault::Lose, "/second", 1);
    test::WriteFile(Documents() / "Assets/present", "old");
    const int& failures = Count(TWDownloadManagerEvent::TWDownloadFailed());
    const int& ends = Count(TWDownloadManagerEvent::TWNoMoreFilesToDownload());

    TWDownloadManager* queue = TWDownloadManager::GetInstance();
    queue->AddFilesToDownload(url, Documents() / "Assets/Assets/first", false);
    queue->AddFilesToDownload(kHost + "/second", Documents() / "Assets/second", false);
    // A file that is already there and a path that climbs out of Assets are both left out of the
    // queue, so the count below is 2, not 4.
    for (const char* skipped : {"Assets/present", "Assets/../escape"})
        queue->AddFilesToDownload(url, Documents() / skipped, false);
    EXPECT_EQ(queue->getFilesToDownload()->Count(), 2);
    queue->InitDownLoad();
    ASSERT_TRUE(RunUntil([&] { return ends == 1; }));

    EXPECT_EQ(failures, 3);
    EXPECT_TRUE(Exists("Assets/Assets/first"));
    EXPECT_FALSE(Exists("Assets/second"));
}

// A file that arrives but cannot be moved into its place (a folder stands there) is no delivery: each try counts as
// a failed attempt, and the third drops it.
TEST_F(RemotePicturesTest, AFileThatCannotBeMovedIntoPlaceIsAFailedAttempt) {
    test::WriteFile(Documents() / "Assets/blocked/inside", "kept");
    const int& failures = Count(TWDownloadManagerEvent::TWDownloadFailed());
    const int& completions = Count(TWDownloadManagerEvent::TWDownloadCompleted());
    const int& ends = Count(TWDownloadManagerEvent::TWNoMoreFilesToDownload());

    TWDownloadManager* queue = TWDownloadManager::GetInstance();
    queue->AddFilesToDownload(url, Documents() / "Assets/blocked", true);
    queue->InitDownLoad();
    ASSERT_TRUE(RunUntil([&] { return ends == 1; }));

    EXPECT_EQ(failures, 3);
    EXPECT_EQ(completions, 0);
    // The failed moves must leave the folder in the way, and what it holds, untouched.
    EXPECT_TRUE(Exists("Assets/blocked/inside"));
}

TEST_F(RemotePicturesTest, TheWidgetDownloadsOnceAndFitsThePicture) {
    struct Delegate : RemoteImageWidgetDelegate {
        void OnImageTapped(const std::string& name) override { tapped = name; }
        std::string tapped;
    } delegate;
    auto widget = MakeOwned<RemoteImageWidget>("Face", true);
    widget->SetWidgetDelegate(&delegate);
    // Setting a null delegate does not remove the first one: the tap below still reaches it.
    widget->SetWidgetDelegate(nullptr);
    widget->Initialize("TWGifting/42", url, 50, 60);
    EXPECT_EQ(widget->GetImageStatus(), RemoteImageWidget::kDownloading);
    ASSERT_TRUE(RunUntil([&] {
        // The widget is on no screen here, so the test has to update it for the finished download
        // to be noticed.
        widget->UpdateWidgets();
        return widget->GetImageStatus() == RemoteImageWidget::kShown;
    }));
    const VLSDrawable* picture = widget->getChildren().at(0);
    // The picture of 200 pixels counts as 100 units, so the box of 50 by 60 allows 0.5 across and
    // 0.6 down. The smaller is used, which keeps the whole picture inside, centred at 25, 30.
    EXPECT_FLOAT_EQ(picture->GetScale(), 0.5F);
    EXPECT_FLOAT_EQ(picture->GetCenterX(), 25);
    EXPECT_FLOAT_EQ(picture->GetCenterY(), 30);
    widget->HandleTouchAtX(10, 10);
    widget->HandleTouchEndAtX(10, 10);
    EXPECT_EQ(delegate.tapped, "TWGifting/42");

    widget = MakeOwned<RemoteImageWidget>("Face", false);
    // The assignment has destroyed the first widget, and with it the last use of the texture. The
    // file remains, so the new widget shows its picture straight from Initialize.
    EXPECT_EQ(VLSTextureCache::GetUseCount("42"), 0);
    widget->Initialize("TWGifting/42", url, 50, 60);
    EXPECT_EQ(widget->GetImageStatus(), RemoteImageWidget::kShown);

    widget = MakeOwned<RemoteImageWidget>("Face", false);
    // A name that climbs out of the folder is refused and leaves the widget empty, with no request
    // sent.
    widget->Initialize("../42", url, 50, 60);
    EXPECT_EQ(widget->GetImageStatus(), RemoteImageWidget::kEmpty);
    EXPECT_EQ(Server().CountRequests("/face"), 1);
}

TEST_F(RemotePicturesTest, TheAvatarGivesWayToThePlayersPicture) {
    const auto avatar = MakeOwned<TWProfilePicLoader>();
    avatar->InitializeSimple(0, 0, 25, 25, VLSTextureCache::LoadTexture(kProfileMask));
    // Asking twice for the same file puts it in the queue once.
    for (int repeat = 0; repeat < 2; ++repeat) avatar->Init(url, Documents() / "Assets/7-hd.png", true);
    EXPECT_EQ(TWDownloadManager::GetInstance()->getFilesToDownload()->Count(), 1);
    ASSERT_TRUE(RunUntil([&] { return avatar->IsShowingPicture(); }));
    // The 100 units of the picture are fitted to an avatar of 25, which gives 0.25.
    EXPECT_FLOAT_EQ(avatar->GetPictureScale(), 0.25F);
    // A pop of the avatar from nothing to its full size, as the winners' podium plays it, keeps the picture fitted.
    avatar->SetScaleFromCenter(0.0F);
    // The fit cannot be worked out again from a scale of 0, so it has to be kept apart from the
    // avatar's own scale.
    avatar->SetScaleFromCenter(1.0F);
    EXPECT_FLOAT_EQ(avatar->GetScaleFromCenter(), 1.0F);
    EXPECT_FLOAT_EQ(avatar->GetPictureScale(), 0.25F);
    avatar->SetScaleFromCenter(0.5F);
    // The avatar's scale multiplies the fit: 0.5 times 0.25 is 0.125.
    EXPECT_FLOAT_EQ(avatar->GetPictureScale(), 0.125F);

    avatar->HideProfilePic();
    EXPECT_FALSE(avatar->IsShowingPicture());
    // Hiding keeps the picture at hand, so it shows again at once, without another download.
    avatar->SetImage();
    EXPECT_TRUE(avatar->IsShowingPicture());

    avatar->ResetProfilePic();
    // The texture of 7-hd.png is counted under the name 7, and a reset must give up its use.
    EXPECT_EQ(VLSTextureCache::GetUseCount("7"), 0);
    // The file exists but cannot be read as a picture, so the loader must not claim to show one.
    test::WriteFile(Documents() / "Assets/8-hd.png", "not a picture");
    avatar->Init(url, Documents() / "Assets/8-hd.png", false);
    EXPECT_FALSE(avatar->IsShowingPicture());
}

} // namespace
