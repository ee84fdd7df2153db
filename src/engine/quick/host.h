#pragma once

#include "engine/quick/display.h"
#include "engine/quick/window.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace Quillon {

/// The toolkit's side of a run: the QML engine, the window and the canvas in it.
class Host {
public:
    static Host& Get();

    Host();
    ~Host();

    /// Destroys the window while the rest of the run is still there to hear of it.
    void Close() { _window.reset(); }

    Window& GetWindow() { return *_window; }
    const Display& GetDisplay() const { return *_display; }
    QQuickItem& Canvas() { return *_canvas; }
    QQuickItem& Limbo() { return *_limbo; }

    void Substitute(std::string_view pPath, std::string_view pSource);
    /// Makes a built-in QML file, given without its extension. Null, with the reason logged, if that fails.
    QObject* CreateFromFile(std::string_view pPath, QObject* pParent);
    QObject* CreateInline(const char* pSource, QObject* pParent);
    /// Moves the templates' own animations along with the app's clock.
    void AdvanceAnimations();
    void ReleaseUnused();

    /// Where children go: inside a scroll view that is its content, and so for any item with a "content" item.
    static QQuickItem& ContentOf(QQuickItem& pItem);
    static void Polish(QQuickItem& pItem);

private:
    class SteppedAnimations;

    QObject* Create(QQmlComponent& pComponent, QObject* pParent);
    void FitCanvas();

    std::unique_ptr<SteppedAnimations> _animations;
    std::unique_ptr<QQmlEngine> _qml;
    std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> _components;
    std::unique_ptr<Window> _window;
    Display* _display = nullptr;
    QQuickItem* _canvas = nullptr;
    QQuickItem* _limbo = nullptr;
};

} // namespace Quillon
