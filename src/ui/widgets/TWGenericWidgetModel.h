#pragma once

#include "engine/base/Weak.h"
#include "ui/widgets/TWWidgetModel.h"

#include <utility>

namespace velisto {

/// The model of a widget whose only data is one value.
template <class T>
class TWGenericWidgetModel : public TWWidgetModel {
public:
    explicit TWGenericWidgetModel(T value) : value(std::move(value)) {}

    T value;
};

/// The model of a widget that shows a record which someone else owns.
template <class T>
class TWGenericWidgetReferenceModel : public TWWidgetModel {
public:
    explicit TWGenericWidgetReferenceModel(T* value) : value(value) {}

    Weak<T> value;
};

} // namespace velisto
