#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Quillon {

/// Watches an Owner without keeping it alive. A default one reads as ended.
class Lifetime {
public:
    Lifetime() = default;
    bool IsAlive() const { return _alive && *_alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const bool> pAlive) : _alive(std::move(pAlive)) {}

    std::shared_ptr<const bool> _alive;
};

/// Anything that tweens, routines, requests and subscriptions can belong to. They all end when it does.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { *_alive = false; }

    Lifetime Life() const { return Lifetime(_alive); }
    bool IsAlive() const { return *_alive; }

protected:
    void EndLife() { *_alive = false; }
    void RenewLife() {
        EndLife();
        _alive = std::make_shared<bool>(true);
    }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// An owner for one phase of a longer life: a round of a game, one use of a pooled screen.
class Scope final : public Owner {
public:
    /// Ends all that was started under the scope, which can then be used again.
    void Reset() { RenewLife(); }
};

/// A weak pointer to an Owner that reads as none once the object is gone. Using a dead one throws, which the
/// engine logs; it never touches freed memory.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* pObject) : _object(pObject), _life(pObject ? pObject->Life() : Lifetime()) {}
    Handle(T& pObject) : Handle(&pObject) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& pOther) : Handle(pOther.Get()) {}

    T* Get() const { return _life.IsAlive() ? _object : nullptr; }
    explicit operator bool() const { return _life.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_life.IsAlive())
            throw std::logic_error("an object was used that is missing or destroyed");
        return *_object;
    }
    friend bool operator==(const Handle& pLeft, const Handle& pRight) { return pLeft.Get() == pRight.Get(); }

private:
    T* _object = nullptr;
    Lifetime _life;
};

} // namespace Quillon
