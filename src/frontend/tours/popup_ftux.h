#pragma once

#include "frame/popups/popup.h"

namespace Quillon::Kinetra {

/// A first-run tour: the coach says one line a page, and a press anywhere turns the page. The screen is dimmed but
/// for a spotlight on the real controls that the line is about.
///
/// The template names its set of lines ("ftuxView") and, page by page, the part to light up ("targets").
class PopupFtux : public Popup {
public:
    static constexpr std::string_view TWEEN_ID_FTUXTWEENS = "TWEEN_ID_FTUXTWEENS";

protected:
    void OnEnterUse() override;

    virtual std::vector<std::string> Lines() const;
    /// Readies the screen behind for the page, and gives what to light up.
    virtual std::vector<SceneObject*> PreparePage(int pPage);
    /// After the last page.
    virtual void Finish();

private:
    void OnLeaveUse() override;
    void OnLateUpdate(float pDeltaTime) override;
    void OnProgressButton();
    void OnScreenFadeout();

    Bound<Button> _buttonOverlay{this, "buttonOverlay"};
    Bound<SceneObject> _page{this, "page"};
    Property<std::string> _ftuxView{this, "ftuxView"};
    Property<std::vector<std::string>> _targetNames{this, "targets"};
    Property<std::string> _line{this, "line"};
    Property<int> _pageIndex{this, "pageIndex"};
    Property<int> _pageCount{this, "pageCount"};
    /// Left, top, right and bottom, from the screen's top left corner. Empty for none.
    Property<std::vector<float>> _spotlight{this, "spotlight"};

    std::vector<Handle<SceneObject>> _targets;
    std::vector<float> _litBounds;
    Handle<PopupBlackout> _unusedBlackout;
    int _currentScreen = 0;
    bool _turning = false;
};

/// The home screen's tour, which also scrolls the list to what it shows.
class PopupFTUXViewHome final : public PopupFtux {
    std::vector<SceneObject*> PreparePage(int pPage) override;
};

/// The short tour with fixed lines, which ends the first run by itself.
class PopupFtuxOLD final : public PopupFtux {
    std::vector<std::string> Lines() const override;
    void Finish() override;
};

} // namespace Quillon::Kinetra
