#pragma once

#include <any>
#include <memory>
#include <string>
#include <type_traits>

namespace Quillon {

/// Base of records that travel as shared_ptr and may be read as a base or a derived type, such as tokens.
class Payload {
public:
    virtual ~Payload() = default;
};

/// Any one value, read back with a checked conversion: a value of another type reads as none.
class Body {
public:
    Body() = default;
    Body(const char* pText) : _value(std::string(pText)) {}
    Body(std::string_view pText) : _value(std::string(pText)) {}
    template <class T>
    requires(!std::is_same_v<T, Body>) Body(T pValue) {
        if constexpr (std::is_convertible_v<T, std::shared_ptr<Payload>>)
            _value = std::shared_ptr<Payload>(std::move(pValue));
        else
            _value = std::move(pValue);
    }

    bool HasValue() const { return _value.has_value(); }

    /// The value if it is a T; texts are std::string.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&_value);
    }
    template <class T>
    T ValueOr(T pFallback) const {
        const T* value = As<T>();
        return value ? *value : pFallback;
    }
    /// The value if it was given as a shared_ptr to a T or, for a Payload, to a type derived from T.
    template <class T>
    std::shared_ptr<T> AsShared() const {
        if constexpr (std::is_base_of_v<Payload, T>)
            return std::dynamic_pointer_cast<T>(ValueOr<std::shared_ptr<Payload>>(nullptr));
        else
            return ValueOr<std::shared_ptr<T>>(nullptr);
    }

private:
    std::any _value;
};

} // namespace Quillon
