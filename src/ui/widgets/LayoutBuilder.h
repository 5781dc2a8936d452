#pragma once

#include "display/screens/VLSLayouter.h"
#include "display/text/TWBMFontLabel.h"
#include "ui/widgets/LayoutEntry.h"
#include "ui/widgets/TWButton.h"

#include <initializer_list>
#include <memory>

namespace velisto {

class CustomFontVO;
class PlatformFontAssetManager;
class TWInteractiveRectangle;
class TWWidgetView;
class VLSBMFontLabel;

/// What widget views and interactive screens share: a font configuration, and one-line ways to turn layout entries
/// into sprites, buttons, labels and child widgets. See docs/screens.md.
class LayoutBuilder : public virtual VLSLayouter {
public:
    LayoutBuilder();
    ~LayoutBuilder() override;

    /// The newest touchable is offered a touch first.
    virtual void AddToInteractiveList(VLSTouchable* touchable) = 0;

    /// `customPath` is the folder of downloaded fonts.
    void LoadFontConfig(const std::string& file, const std::string& customPath = {});
    /// Uses someone else's configuration, as the tiles of one scroller do.
    void SetPlatformFontAssetManager(PlatformFontAssetManager* manager);
    PlatformFontAssetManager* GetPlatformFontAssetManager() const { return fontAssetManager; }
    std::string GetFontConfigFileName() const;
    std::string GetFontConfigFileCustomPath() const;
    CustomFontVO* GetCustomFontVOFromConfig(const std::string& labelName) const;
    /// For a font that the configuration may leave out: its absence is not reported.
    CustomFontVO* FindCustomFontVO(const std::string& labelName) const;

    /// Any kind of sprite; one that is touchable also joins the touch list.
    template <class T, class... Arguments>
    T* AddObject(const LayoutEntry& entry, Arguments&&... arguments) {
        T* object = addDisplayChild(entry.Make<T>(std::forward<Arguments>(arguments)...));
        if constexpr (std::is_base_of_v<VLSTouchable, T>) AddToInteractiveList(object);
        return object;
    }

    VLSBasicObject* AddSprite(const LayoutEntry& entry) { return AddObject<VLSBasicObject>(entry); }

    template <class T = tarnwick::TWButton>
    T* AddButton(const LayoutEntry& entry, Callback onTap) {
        return AddObject<T>(entry, std::move(onTap));
    }

    /// Null when the font configuration has no font for the entry's name.
    template <class T = TWBMFontLabel>
    T* AddLabel(const LayoutEntry& entry, const std::string& text = {}) {
        return LoadAndAddLabelFromConfig<T>(text, entry.frameName, entry);
    }

    /// Places a widget that has its model on the entry's box, and has it drawn and touched. Null is ignored.
    template <class T>
    T* AddWidgetAt(const layoutData& entry, Owned<T> widget) {
        if (widget) widget->InitWithLayoutData(entry);
        return AddTouchableWidget(std::move(widget));
    }

    /// The same for a widget that keeps its own origin.
    template <class T>
    T* AddTouchableWidget(Owned<T> widget) {
        T* added = widget.get();
        if (!added) return nullptr;
        AttachWidget(std::move(widget));
        AddToInteractiveList(added);
        return added;
    }

    /// An invisible area that calls back when a touch ends inside it or, without `onTouchUpOnly`, on every event.
    TWInteractiveRectangle* AddTapArea(const EngineRect& area, Callback onTap, bool onTouchUpOnly = true);

    /// These do nothing when the layout has no such object.
    void SetLabelText(const std::string& name, const std::string& text);
    void SetObjectVisible(const std::string& name, bool visible);
    void SetButtonEnabled(const std::string& name, bool enabled);

    template <class T = TWBMFontLabel>
    Owned<T> LoadLabelFromConfig(const std::string& text, const std::string& frameName, const layoutData& entry) {
        if (!GetCustomFontVOFromConfig(entry.name)) return nullptr;
        Owned<T> label = CreateObjectFromLayout<T>(frameName, entry, false);
        StyleLabel(label.get(), text, entry.name);
        return label;
    }

    template <class T = TWBMFontLabel>
    T* LoadAndAddLabelFromConfig(const std::string& text, const std::string& frameName, const layoutData& entry) {
        return addDisplayChild(LoadLabelFromConfig<T>(text, frameName, entry));
    }

protected:
    /// Makes, adds and returns the object of an entry that is not a plain picture. Null means no object.
    virtual VLSDrawable* CreateEntry(const LayoutEntry& /*entry*/) { return nullptr; }

    /// Runs the maker of the first row that matches.
    static VLSDrawable* Build(const LayoutEntry& entry, std::initializer_list<EntryRow> rows);

    template <class T = VLSBasicObject, class... Arguments>
    EntryMaker<T> AsSprite(Arguments... arguments) {
        return EntryMaker<T>([=, this](const LayoutEntry& entry) { return AddObject<T>(entry, arguments...); });
    }

    template <class T = tarnwick::TWButton>
    EntryMaker<T> AsButton(Callback onTap) {
        return AsSprite<T>(std::move(onTap));
    }

    template <class T = TWBMFontLabel>
    EntryMaker<T> AsLabel(std::string text = {}) {
        return EntryMaker<T>(
            [this, text = std::move(text)](const LayoutEntry& entry) { return AddLabel<T>(entry, text); });
    }

    EntryMaker<VLSDrawable> AsTapArea(Callback onTap);

    virtual void AttachWidget(Owned<TWWidgetView> widget) = 0;
    void RemoveAllTapAreas();

private:
    void StyleLabel(TWBMFontLabel* label, const std::string& text, const std::string& labelName) const;
    void StyleLabel(VLSBMFontLabel* label, const std::string& text, const std::string& labelName) const;

    std::unique_ptr<PlatformFontAssetManager> ownFontAssetManager;
    Weak<PlatformFontAssetManager> fontAssetManager;
    std::vector<Ref<TWInteractiveRectangle>> tapAreas;
};

} // namespace velisto
