/*
 * Carries values between C++ and the properties of QML objects by way of QVariant. ReadProperty
 * and WriteProperty reach a property by name and leave the conversion to FromVariant and
 * ToVariant, which pick a branch by type at compile time and call themselves for the elements of
 * lists.
 */
#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"

#include <QColor>
#include <QJSValue>
#include <QVariant>
#include <QVector3D>

#include <fmt/format.h>

namespace Quillon {

/// Our values as the properties of templates hold them.
template <class T>
QVariant ToVariant(const T& pValue) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return QString::fromUtf8(std::string_view(pValue));
    } else if constexpr (std::is_same_v<T, Color>) {
        // Channels are clamped, so a red of 1.5 arrives as 1.
        return QColor::fromRgbF(Clamp01(pValue.r), Clamp01(pValue.g), Clamp01(pValue.b), Clamp01(pValue.a));
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return QVector3D(pValue.x, pValue.y, pValue.z);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(pValue);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return pValue;
    } else {
        // Whatever matched no branch above must be iterable; a list of lists becomes nested
        // variant lists.
        QVariantList list;
        for (const auto& element : pValue)
            list.append(ToVariant(element));
        return list;
    }
}

template <class T>
T FromVariant(const QVariant& pValue) {
    if constexpr (std::is_same_v<T, std::string>) {
        return pValue.toString().toStdString();
    } else if constexpr (std::is_same_v<T, Color>) {
        const auto color = pValue.value<QColor>();
        return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
    } else if constexpr (std::is_same_v<T, Vec3>) {
        const auto vector = pValue.value<QVector3D>();
        return {vector.x(), vector.y(), vector.z()};
    } else if constexpr (std::is_arithmetic_v<T>) {
        // A variant that cannot be converted gives zero or false here, without an error.
        return pValue.value<T>();
    } else {
        T list;
        // A property set from script may hold a QJSValue around its array, which has to be
        // unwrapped before it can be read as a list. A value that is no list gives an empty
        // result.
        const bool scripted = pValue.metaType() == QMetaType::fromType<QJSValue>();
        for (const QVariant& element : (scripted ? pValue.value<QJSValue>().toVariant() : pValue).value<QVariantList>())
            list.push_back(FromVariant<typename T::value_type>(element));
        return list;
    }
}

/// These two throw if the template has no such property.
template <class T>
T ReadProperty(const QObject& pObject, const char* pName) {
    const QVariant value = pObject.property(pName);
    if (!value.isValid())
        throw std::logic_error(fmt::format("'{}' has no {}", pObject.objectName().toStdString(), pName));
    return FromVariant<T>(value);
}

template <class T>
void WriteProperty(QObject& pObject, const char* pName, const T& pValue) {
    // setProperty answers false for an undeclared name as well as for a value that the property's
    // type cannot be made from, so both end in the same exception.
    if (!pObject.setProperty(pName, ToVariant(pValue)))
        throw std::logic_error(fmt::format("'{}' does not take this {}", pObject.objectName().toStdString(), pName));
}

} // namespace Quillon
