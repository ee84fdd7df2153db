#pragma once

#include <QQuickWindow>

namespace Quillon {

/// The app's window. It passes input to the engine and has its own accessibility tree.
class Window : public QQuickWindow {
    Q_OBJECT

public:
    /// While off, nothing is drawn unless a picture is asked for.
    void SetDrawing(bool pDrawing);
    bool IsDrawing() const { return _drawing; }

protected:
    bool event(QEvent* pEvent) override;

private:
    void NotePointer(const QPointerEvent& pEvent);

    bool _drawing = false;
};

} // namespace Quillon
