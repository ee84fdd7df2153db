#pragma once

class QQuickWindow;

namespace Quillon::BindingCache {

/// The 3D renderer of Qt 6.4 keeps the resource bindings of every model and material it has drawn until the window
/// closes, some 150 KiB each without a GPU, so new figures and screens add up. This lets go of those that no draw call
/// holds any more. Call it between frames; it does nothing until enough have gathered, and nothing on other versions.
void ReleaseStale(QQuickWindow& pWindow);

/// How many bindings the window's 3D renderer holds, or -1 where that is not known.
int Count(QQuickWindow& pWindow);

} // namespace Quillon::BindingCache
