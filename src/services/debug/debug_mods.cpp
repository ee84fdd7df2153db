/*
 * Gives a token the widget for its kind, whose controls write into the token or, for a trigger,
 * only report the click. AddTo attaches the component, hands it the token and callback, and then
 * has it build its controls and show the value. Later changes by the user go through
 * NotifyValueChanged, which updates the label and then tells the owner.
 */
#include "services/debug/debug_mods.h"

namespace Quillon {

namespace {

template <class T>
std::string TitleWithRange(const DebugTokenRange<T>& pToken) {
    return fmt::format("[{0}:{1}] {2}", pToken.MinValue(), pToken.MaxValue(), pToken.Title);
}

/// Up to two decimals, and no zero that says nothing: 12.5, .25, and no text at all for 0.
std::string WithoutZeros(float pValue) {
    // The sign is left out so that leading zeros can be erased, and comes back at the end: -0.5
    // goes from 0.50 to .50 to .5 to -.5. The point protects whole numbers, as 100.00 shrinks to
    // "100." and then 100. A value like -0.001 ends up empty and gets no sign.
    std::string text = fmt::format("{:.2f}", std::abs(pValue));
    text.erase(0, text.find_first_not_of('0'));
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return pValue < 0 && !text.empty() ? "-" + text : text;
}

class DebugModIndexer final : public DebugMod {
    DebugTokenIndexer& Indexer() const { return Token<DebugTokenIndexer>(); }
    std::string GetTitle() const override { return TitleWithRange(Indexer()); }

    void BuildInterface() override {
        _buttonPlus->OnClick.Add(*this, [this] { Step(1); });
        _buttonMinus->OnClick.Add(*this, [this] { Step(-1); });
    }

    void ShowValue() override {
        const int value = Indexer().Value;
        const auto& labels = Indexer().labelsForValues;
        // With the labels Left, Right, Top and Bottom, the value 2 shows as "2 (Top)". A value
        // outside the list shows as a bare number.
        const bool hasLabel = value >= 0 && value < std::ssize(labels);
        _valueLabel->SetText(hasLabel ? fmt::format("{0} ({1})", value, labels[value]) : std::to_string(value));
    }

    void Step(int pBy) {
        DebugTokenIndexer& token = Indexer();
        // The range can't be backward, which keeps the divisor below from being zero.
        const int span = token.MaxValue() - token.MinValue() + 1;
        const int offset = token.Value + pBy - token.MinValue();
        // In C++ the remainder of a negative number is negative, hence the added span. For the
        // range 0 to 3, a step down from 0 gives the offset -1 and (-1 + 4) % 4 = 3; without
        // WrapAround it is clamped to 0.
        token.Value =
            token.MinValue() + (token.WrapAround ? (offset % span + span) % span : std::clamp(offset, 0, span - 1));
        NotifyValueChanged();
    }

    Bound<Label> _valueLabel{this, "valueLabel"};
    Bound<Button> _buttonPlus{this, "buttonPlus"};
    Bound<Button> _buttonMinus{this, "buttonMinus"};
};

class DebugModSlider final : public DebugMod {
    std::string GetTitle() const override { return TitleWithRange(Token<DebugTokenSlider>()); }

    void BuildInterface() override {
        auto& token = Token<DebugTokenSlider>();
        _slider->SetRange(token.MinValue(), token.MaxValue(), token.UseWholeNumbers ? 1 : 0);
        _slider->SetValue(token.Value);
        _slider->SetSpokenName(token.Title);
        // Added after the range and value are set, so that opening the widget doesn't report a
        // change. The captured reference stays valid because the widget holds the token.
        _slider->OnValueChanged.Add(*this, [this, &token](float pValue) {
            token.Value = pValue;
            NotifyValueChanged();
        });
    }

    void ShowValue() override { _valueLabel->SetText(WithoutZeros(Token<DebugTokenSlider>().Value)); }

    Bound<Label> _valueLabel{this, "valueLabel"};
    Bound<Slider> _slider{this, "slider"};
};

class DebugModToggler final : public DebugMod {
    bool& Value() const { return Token<DebugTokenToggler>().Value; }

    void BuildInterface() override {
        _buttonToggle->OnClick.Add(*this, [this] {
            Value() = !Value();
            NotifyValueChanged();
        });
    }

    void ShowValue() override { _valueLabel->SetText(Value() ? "True" : "False"); }

    Bound<Label> _valueLabel{this, "valueLabel"};
    Bound<Button> _buttonToggle{this, "buttonToggle"};
};

class DebugModTrigger final : public DebugMod {
    void BuildInterface() override {
        _buttonTrigger->OnClick.Add(*this, [this] { NotifyValueChanged(); });
    }

    Bound<Button> _buttonTrigger{this, "buttonTrigger"};
};

// Token casts without a check and relies on this choice: the class has to fit the Type that the
// token's own constructor set.
DebugMod& AddKind(SceneObject& pObject, ModType pType) {
    switch (pType) {
    case ModType::Indexer: return pObject.AddComponent<DebugModIndexer>();
    case ModType::Slider: return pObject.AddComponent<DebugModSlider>();
    case ModType::Toggler: return pObject.AddComponent<DebugModToggler>();
    default: return pObject.AddComponent<DebugModTrigger>();
    }
}

} // namespace

DebugMod& DebugMod::AddTo(SceneObject& pObject, DebugTokenPtr pToken, Callback pOnValueChanged) {
    DebugMod& mod = AddKind(pObject, pToken->Type);
    // GetTitle and ShowValue read the token, so it must be in place before they run.
    mod._token = std::move(pToken);
    mod._valueChangedCallback = std::move(pOnValueChanged);
    mod._titleLabel->SetText(mod.GetTitle());
    mod.BuildInterface();
    mod.ShowValue();
    return mod;
}

void DebugMod::NotifyValueChanged() {
    // A value that the callback changes in the token is not shown, since the label is already set
    // by then.
    ShowValue();
    if (_valueChangedCallback)
        _valueChangedCallback(*_token);
}

} // namespace Quillon
