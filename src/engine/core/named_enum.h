#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration whose enumerators have their names as text (EnumName, EnumFromName, EnumValues). Values
/// may be given as decimal numbers. Inside a class use QUILLON_NESTED_ENUM.
#define QUILLON_ENUM(Name, ...) QUILLON_ENUM_IMPL(inline, Name, __VA_ARGS__)
#define QUILLON_NESTED_ENUM(Name, ...) QUILLON_ENUM_IMPL(friend, Name, __VA_ARGS__)
#define QUILLON_ENUM_IMPL(Linkage, Name, ...)                                                                          \
    enum class Name { __VA_ARGS__ };                                                                                   \
    Linkage constexpr std::string_view EnumDeclaration(Name) {                                                         \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace Quillon {

struct Enumerator {
    int value;
    std::string name;
};

std::vector<Enumerator> ParseEnumerators(std::string_view pDeclaration);

template <class E>
const std::vector<Enumerator>& Enumerators() {
    static const auto ENUMERATORS = ParseEnumerators(EnumDeclaration(E{}));
    return ENUMERATORS;
}

/// The enumerator's name, or the number for a value that has none.
template <class E>
std::string EnumName(E pValue) {
    for (const auto& [value, name] : Enumerators<E>())
        if (value == static_cast<int>(pValue))
            return name;
    return std::to_string(static_cast<int>(pValue));
}

template <class E>
std::optional<E> EnumFromName(std::string_view pName) {
    for (const auto& [value, name] : Enumerators<E>())
        if (name == pName)
            return static_cast<E>(value);
    return std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& enumerator : Enumerators<E>())
        values.push_back(static_cast<E>(enumerator.value));
    return values;
}

} // namespace Quillon
