#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/log.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Quillon {

using Action = std::function<void()>;

/// A list of listeners, called in the order they were added. A listener ends with its owner. While the event is
/// being raised, listeners may be added (they hear the next raise) or removed, and the event itself destroyed.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void Add(const Owner& pOwner, Listener pListener) { Insert(pOwner, std::move(pListener), false); }
    /// Adds a listener that is dropped just before its first call.
    void AddOnce(const Owner& pOwner, Listener pListener) { Insert(pOwner, std::move(pListener), true); }
    /// Replaces whatever listeners the owner already has here.
    void Set(const Owner& pOwner, Listener pListener) {
        Remove(pOwner);
        Add(pOwner, std::move(pListener));
    }

    void Remove(const Owner& pOwner) {
        if (_entries)
            for (const auto& entry : *_entries)
                if (entry->owner == pOwner.Life())
                    entry->owner = {};
    }
    void Clear() {
        if (_entries)
            for (const auto& entry : *_entries)
                entry->owner = {};
    }
    bool HasListeners() const { return _entries && std::ranges::any_of(*_entries, IsLive); }

    void operator()(Args... pArgs) const {
        const auto snapshot = _entries;
        if (!snapshot)
            return;
        for (const auto& entry : *snapshot) {
            if (!IsLive(entry))
                continue;
            if (entry->once)
                entry->owner = {};
            Log::Guarded([&] { entry->listener(pArgs...); });
        }
    }

private:
    struct Entry {
        Lifetime owner;
        Listener listener;
        bool once;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    static bool IsLive(const std::shared_ptr<Entry>& pEntry) { return pEntry->owner.IsAlive(); }

    // The list is copied on change, so that raising allocates nothing.
    void Insert(const Owner& pOwner, Listener pListener, bool pOnce) {
        auto entries = std::make_shared<Entries>();
        if (_entries)
            std::copy_if(_entries->begin(), _entries->end(), std::back_inserter(*entries), IsLive);
        entries->push_back(std::make_shared<Entry>(Entry{pOwner.Life(), std::move(pListener), pOnce}));
        _entries = std::move(entries);
    }

    std::shared_ptr<const Entries> _entries;
};

} // namespace Quillon
