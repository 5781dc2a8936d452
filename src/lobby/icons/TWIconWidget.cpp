/*
 * Shows a machine tile whose picture may arrive after the tile is built. CreateEntry makes the
 * parts from the layout and shows the picture if its file is already there; otherwise Draw keeps
 * looking and swaps it in for the loading animation. Separately, each view update copies state and
 * progress from the model's delegate and sets the download indicator from them.
 * _downloadedIconPath links the steps: while it is empty, no picture file has been found.
 */
#include "lobby/icons/TWIconWidget.h"

#include "display/sprites/VLSTexture2D.h"
#include "display/sprites/VLSTextureCache.h"
#include "engine/base/Log.h"
#include "engine/graphics/EngineTexture.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "ui/widgets/TWButton.h"
#include "ui/widgets/TWMeterObject.h"

namespace velisto {
namespace {

// Paths are kept without this ending. GetDownloadedMachineIcon adds it to test for the file and
// cuts it off again, and ShowIcon loads by the shortened path.
constexpr std::string_view kHdSuffix = "-hd.png";

// The values must match what GetIconState returns. The view starts at 3, which is none of them, so
// the indicator stays hidden until a source has reported.
enum DownloadState { kNeedsDownload = 0, kDownloading = 1, kDownloaded = 2 };

} // namespace

TWIconWidgetModel::TWIconWidgetModel(const EngineDictionary* machineRow)
    : machineType(tree::Int(machineRow, "machine_type")),
      machineIdentifier(tree::Text(machineRow, "machine_identifier")),
      largeIcon(tree::Text(machineRow, "machine_largeIcon")), featured(tree::Bool(machineRow, "machine_featured")) {}

TWIconWidgetView::~TWIconWidgetView() {
    // Uses the same path that ShowIcon loads by, so the path must not change once it has been set.
    if (!_downloadedIconPath.empty()) VLSTextureCache::UnloadTexture(_downloadedIconPath);
}

VLSDrawable* TWIconWidgetView::CreateEntry(const LayoutEntry& entry) {
    if (entry.Is("Bg", "LobbyIconBase")) {
        backgroundButton = AddButton(entry, {this, &TWIconWidgetView::IconTouched});
    } else if (entry.type == "Holder" && entry.NameContains("IconHolder")) {
        _downloadedIconPath = GetDownloadedMachineIcon();
        // Made even when the file is missing, and hidden, so that Draw has an object to fill
        // later.
        iconImage = AddChild<VLSBasicObject>();
        iconImage->SetVisible(false);
        if (!_downloadedIconPath.empty()) ShowIcon(entry.x, entry.y, entry.w, entry.h);
    } else if (entry.Is("IconLoading", "LoadingAnimation")) {
        loadingAnimation = AddSprite(entry);
        loadingAnimation->SetAnimSpeed(0.4f);
        loadingAnimation->SetVisible(_downloadedIconPath.empty());
    } else if (entry.Is("Meter", "DownloadBase")) {
        downloadBase = AddSprite(entry);
        downloadBase->SetVisible(false);
    } else if (entry.Is("Meter", "DownloadingAnimationBar")) {
        downloadMeter = AddObject<tarnwick::TWMeterObject>(entry, tarnwick::TWMeterType::FromLeft);
        downloadMeter->SetMeterTo(0);
        downloadMeter->SetVisible(false);
    } else if (entry.Is("DownloadIcon", "DownloadIcon")) {
        downloadIcon = AddSprite(entry);
        downloadIcon->SetVisible(false);
    }
    return nullptr;
}

bool TWIconWidgetView::ShowIcon(float centreX, float centreY, float width, float height) {
    VLSTexture2D* texture = VLSTextureCache::LoadTexture(_downloadedIconPath, false, "png", false);
    if (!iconImage || !texture || !texture->engineTexture) return false;
    const EngineSize size = texture->engineTexture->GetContentSize();
    // The picture is drawn at half its pixel size: a 512 by 512 file covers 256 by 256.
    iconImage->InitializeSimple(0, 0, size.width / 2, size.height / 2, texture);
    iconImage->SetCenter(centreX, centreY);
    // The width and height passed in count double: Draw gives 300 for a button 150 wide, and a
    // quarter of that, 75, is the button's middle.
    iconImage->SetRotationCenter(width / 4, height / 4);
    iconImage->SetVisible(true);
    return true;
}

// For "tiger.png" this looks for "tiger-hd.png" in the icon folder and returns the folder path
// followed by "/tiger".
std::string TWIconWidgetView::GetDownloadedMachineIcon() const {
    const TWIconWidgetModel* model = GetModel();
    if (!model || !VLSFileSaverAdapter::FileExistAtPath(model->iconFolderPath)) return "";
    const std::size_t extension = model->largeIcon.find(".png");
    // A name without ".png" names no picture.
    if (extension == std::string::npos) return "";
    const std::string path =
        model->iconFolderPath + "/" + std::string(model->largeIcon).erase(extension, 4) + std::string(kHdSuffix);
    if (!VLSFileSaverAdapter::FileExistAtPath(path)) return "";
    return path.substr(0, path.size() - kHdSuffix.size());
}

// If the layout lists the loading animation before the icon holder, the path was still empty when
// the animation was made and it was left visible. This hides it once all entries exist.
void TWIconWidgetView::OnInitcompleted() {
    if (!_downloadedIconPath.empty() && loadingAnimation) loadingAnimation->SetVisible(false);
}

void TWIconWidgetView::OnViewUnload() { engine::Log("TWIconWidgetView::OnViewUnload"); }

void TWIconWidgetView::ReadState() {
    const TWIconWidgetModel* model = GetModel();
    TWIconWidgetModelDelegate* source = model ? model->GetTWIconWidgetModelDelegate() : nullptr;
    // Without a source the last known state and progress stay in force.
    if (!source) return;
    downloadState = source->GetIconState();
    downloadProgress = source->GetDownloadProgress();
}

void TWIconWidgetView::OnViewUpdate() {
    ReadState();
    ConfigForProgressLevel();
}

void TWIconWidgetView::ConfigForProgressLevel() {
    const auto show = [](VLSDrawable* object, bool shown) {
        if (object) object->SetVisible(shown);
    };
    switch (downloadState) {
    case kNeedsDownload:
        show(downloadIcon, true);
        show(downloadBase, false);
        show(downloadMeter, false);
        break;
    case kDownloading:
        show(downloadIcon, false);
        show(downloadBase, true);
        show(downloadMeter, true);
        // The source reports percent and the meter takes a fraction: 45 becomes 0.45.
        if (downloadMeter) downloadMeter->SetMeterTo(downloadProgress / 100);
        break;
    case kDownloaded:
        show(downloadIcon, false);
        show(downloadBase, false);
        show(downloadMeter, false);
        break;
    default: break;
    }
}

void TWIconWidgetView::IconTouched() {
    engine::Log("********************\nTWIconWidgetView::IconTouched\n********************");
    // The test is on progress, not on state: 45 drops the tap, while 0 and 100 let it through.
    if (downloadProgress > 0 && downloadProgress < 100) {
        engine::Log("Download not completed!! Progress : %f", static_cast<double>(downloadProgress));
        return;
    }
    if (!holderDelegate || !GetModel()) return;
    holderDelegate->OnIconTapped(GetModel()->gameWord, GetModel()->machineType);
    // Read again at once, so that a download started by this tap shows without waiting for the
    // next view update.
    ReadState();
    ConfigForProgressLevel();
}

void TWIconWidgetView::Draw() {
    // The file is looked for on each draw until it is found; after that only this test remains.
    if (_downloadedIconPath.empty()) {
        _downloadedIconPath = GetDownloadedMachineIcon();
        // The holder's layout entry is not kept, so the background button supplies the place and
        // size. The animation is hidden only if the picture could really be shown.
        if (!_downloadedIconPath.empty() && backgroundButton &&
            ShowIcon(backgroundButton->GetCenterX(), backgroundButton->GetCenterY(), backgroundButton->GetWidth() * 2,
                     backgroundButton->GetHeight() * 2) &&
            loadingAnimation) {
            loadingAnimation->SetVisible(false);
        }
    }
    TWWidgetView::Draw();
}

// The image object exists before its picture does, so its visibility has to be asked as well.
bool TWIconWidgetView::IsIconShown() const { return iconImage && iconImage->IsVisible(); }

bool TWIconWidgetView::HandleTouchAtX(int x, int y) {
    engine::Log("TWIconWidgetView::HandleTouchAtX %d, %d", x, y);
    return TWWidgetView::HandleTouchAtX(x, y);
}

bool TWIconWidgetView::HandleTouchMoveAtX(int x, int y) {
    engine::Log("TWIconWidgetView::HandleTouchMoveAtX %d, %d", x, y);
    return TWWidgetView::HandleTouchMoveAtX(x, y);
}

bool TWIconWidgetView::HandleTouchEndAtX(int x, int y) {
    engine::Log("TWIconWidgetView::HandleTouchEndAtX %d, %d", x, y);
    return TWWidgetView::HandleTouchEndAtX(x, y);
}

} // namespace velisto
