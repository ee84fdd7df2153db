#pragma once

#include "engine/ui/widgets.h"
#include "services/debug/debug_tokens.h"

namespace Quillon {

/// The widget that shows and changes one token.
class DebugMod : public Component {
public:
    using Callback = std::function<void(DebugToken&)>;

    /// Puts the widget for the token's kind on an instance of its template.
    static DebugMod& AddTo(SceneObject& pObject, DebugTokenPtr pToken, Callback pOnValueChanged);

protected:
    template <class T>
    T& Token() const {
        return static_cast<T&>(*_token);
    }
    virtual std::string GetTitle() const { return _token->Title; }
    virtual void BuildInterface() = 0;
    virtual void ShowValue() {}
    void NotifyValueChanged();

private:
    Bound<Label> _titleLabel{this, "titleLabel"};
    DebugTokenPtr _token;
    Callback _valueChangedCallback;
};

} // namespace Quillon
