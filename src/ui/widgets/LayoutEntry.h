#pragma once

#include "display/screens/LayoutData.h"
#include "display/sprites/VLSDrawable.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <string_view>

namespace velisto {

/// An entry's box in points.
inline EngineRect BoxOf(const layoutData& entry) {
    return {{entry.x - entry.w / 4, entry.y - entry.h / 4}, {entry.w / 2, entry.h / 2}};
}

/// A layout entry together with the picture that the layouter found for it.
struct LayoutEntry : layoutData {
    std::string frameName;
    bool isAnimation = false;

    bool Is(std::string_view wantedType, std::string_view wantedName) const {
        return type == wantedType && name == wantedName;
    }
    bool TypeContains(std::string_view text) const { return type.find(text) != std::string::npos; }
    bool NameContains(std::string_view text) const { return name.find(text) != std::string::npos; }
    EngineRect Box() const { return BoxOf(*this); }

    /// A sprite of any class, set up from this entry and in no list yet.
    template <class T, class... Arguments>
    Owned<T> Make(Arguments&&... arguments) const {
        Owned<T> object = MakeOwned<T>(std::forward<Arguments>(arguments)...);
        object->InitFromLayout(frameName, *this, isAnimation);
        return object;
    }
};

/// How to turn an entry into a `T`. The follow-up steps are skipped when no object was made.
template <class T>
class EntryMaker {
public:
    explicit EntryMaker(std::function<T*(const LayoutEntry&)> make) : make(std::move(make)) {}

    T* operator()(const LayoutEntry& entry) const { return make(entry); }

    /// Then calls `step(object)`.
    template <class Step>
    EntryMaker Then(Step step) const {
        return EntryMaker([make = make, step = std::move(step)](const LayoutEntry& entry) {
            T* object = make(entry);
            if (object) step(object);
            return object;
        });
    }

    /// Remembers the object in a member, usually a `Weak<T>`.
    template <class Member>
    EntryMaker Into(Member& member) const {
        return Then([&member](T* object) { member = object; });
    }

    EntryMaker Hidden() const {
        return Then([](T* object) { object->SetVisible(false); });
    }

private:
    std::function<T*(const LayoutEntry&)> make;
};

/// One row of a table for `LayoutBuilder::Build`. In a type or a name, "*" stands for any text, and "*Coin*" for any
/// text that contains "Coin".
struct EntryRow {
    std::string_view type;
    std::string_view name;
    std::function<VLSDrawable*(const LayoutEntry&)> make;

    bool Matches(const layoutData& entry) const;
};

} // namespace velisto
