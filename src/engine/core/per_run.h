#pragma once

#include <utility>

namespace Quillon {

class PerRunBase {
public:
    PerRunBase(const PerRunBase&) = delete;
    PerRunBase& operator=(const PerRunBase&) = delete;

    /// Forgets every value, the last one made first. The engine calls it when it stops.
    static void ResetAll();

protected:
    PerRunBase() = default;
    ~PerRunBase() = default;
    void Enlist();

private:
    virtual void Reset() = 0;
};

/// Static state that lasts for one run of the app. Every mutable static is one of these, so that a test can start
/// a fresh app in the same process. The value is made on first use:  static inline PerRun<bool> s_Shown;
template <class T>
class PerRun final : PerRunBase {
public:
    PerRun() = default;

    T& operator*() {
        if (!_value) {
            _value = new T();
            Enlist();
        }
        return *_value;
    }
    T* operator->() { return &**this; }
    operator T&() { return **this; }
    template <class U>
    PerRun& operator=(U&& pValue) {
        **this = std::forward<U>(pValue);
        return *this;
    }

private:
    void Reset() override { delete std::exchange(_value, nullptr); }

    T* _value = nullptr;
};

} // namespace Quillon
