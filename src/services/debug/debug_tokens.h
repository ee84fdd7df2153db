/*
 * Holds the values that the tweak panel shows and changes. Each concrete class passes its own
 * ModType to the base, and code that has only a DebugToken chooses the widget by that type and
 * casts back to the class. Tokens are handed around as shared pointers, so a switch, its widget
 * and the callbacks all work on the same value.
 */
#pragma once

#include "engine/core/log.h"
#include "engine/core/named_enum.h"
#include "engine/core/text.h"

#include <memory>

namespace Quillon {

/// The kind of widget that changes a token. Its name is part of the widget's template path.
QUILLON_ENUM(ModType, NONE = -1, Indexer, Slider, Toggler, Trigger);

/// One tunable value of the tweak panel.
class DebugToken {
public:
    // Also makes the class polymorphic, which a dynamic_cast from DebugToken needs.
    virtual ~DebugToken() = default;

    // These are const because the panel files its switches and widgets under the ID and picks the
    // widget class by the type.
    const ModType Type;
    const std::string ID;
    const std::string Title;

protected:
    DebugToken(ModType pType, std::string pID, std::string pTitle)
        : Type(pType), ID(std::move(pID)), Title(std::move(pTitle)) {}
};
using DebugTokenPtr = std::shared_ptr<DebugToken>;

template <class T>
class DebugTokenRange : public DebugToken {
public:
    T MinValue() const { return _min; }
    T MaxValue() const { return _max; }
    /// The value is not clamped. A backward range is refused.
    void SetMinMax(T pMin, T pMax) {
        // Equal bounds are accepted and leave a single value. After a refusal the old bounds stay.
        if (pMin > pMax)
            return Log::Error(fmt::format("[DebugToken{}] SetMinMax({}, {}) - min value cannot be larger than max.",
                                          EnumName(Type), pMin, pMax));
        _min = pMin;
        _max = pMax;
    }

    // Written directly, without a check against the bounds, so the writer has to keep it in range.
    T Value = 0;

protected:
    DebugTokenRange(ModType pType, std::string pID, std::string pTitle, T pMin, T pMax)
        : DebugToken(pType, std::move(pID), std::move(pTitle)) {
        // The range 3 to 8 starts at 3. A refused range such as 5 to 2 leaves both bounds and the
        // value at 0.
        SetMinMax(pMin, pMax);
        Value = _min;
    }

private:
    T _min = 0;
    T _max = 0;
};

class DebugTokenIndexer final : public DebugTokenRange<int> {
public:
    DebugTokenIndexer(std::string pID, std::string pTitle, int pMin, int pMax, bool pWrapAround)
        : DebugTokenRange(ModType::Indexer, std::move(pID), std::move(pTitle), pMin, pMax), WrapAround(pWrapAround) {}

    bool WrapAround;
    // Entry 0 belongs to the value 0, even if the range starts elsewhere. It may stay empty.
    std::vector<std::string> labelsForValues;
};

class DebugTokenSlider final : public DebugTokenRange<float> {
public:
    DebugTokenSlider(std::string pID, std::string pTitle, float pMin, float pMax, bool pUseWholeNumbers)
        : DebugTokenRange(ModType::Slider, std::move(pID), std::move(pTitle), pMin, pMax),
          UseWholeNumbers(pUseWholeNumbers) {}

    // Makes the slider move in steps of 1. The value is still a float, so a reader that needs a
    // count has to round it.
    bool UseWholeNumbers;
};

class DebugTokenToggler final : public DebugToken {
public:
    DebugTokenToggler(std::string pID, std::string pTitle)
        : DebugToken(ModType::Toggler, std::move(pID), std::move(pTitle)) {}

    bool Value = false;
};

class DebugTokenTrigger final : public DebugToken {
public:
    DebugTokenTrigger(std::string pID, std::string pTitle)
        : DebugToken(ModType::Trigger, std::move(pID), std::move(pTitle)) {}
};

} // namespace Quillon
