#pragma once

class QQuick3DObject;
class QQuickWindow;

namespace Quillon::BindingCache {

/// The 3D renderer of Qt 6.4 keeps the resource bindings of every model and material it has drawn until the window
/// closes, some 150 KiB each without a GPU, so new figures and screens add up. This lets go of those that no draw call
/// holds any more, and of the draw calls of hidden models. Call it between frames; it does nothing until enough have
/// gathered, and nothing on other versions.
void ReleaseStale(QQuickWindow& pWindow);

/// The 3D renderer of Qt 6.4 keeps a made mesh or picture under the address of its node, and does not always forget it
/// when the node goes with its view. A new node at the same address then draws with the old one's triangles or
/// pixels: a costume with pieces of another. Every mesh and picture made for the renderer is noted here, and
/// ForgetGone, called between frames, drops what the renderer keeps of those that have gone. Nothing on other versions.
void NoteMade(QQuick3DObject& pMeshOrPicture);
void ForgetGone(QQuickWindow& pWindow);

/// How many bindings the window's 3D renderer holds, or -1 where that is not known.
int Count(QQuickWindow& pWindow);

/// How many pipelines the window's 3D renderer has made, or -1 where that is not known. Each new one has had its
/// shaders compiled, which without a GPU leaves megabytes of the compiler's working memory free but not handed back.
int PipelineCount(QQuickWindow& pWindow);

} // namespace Quillon::BindingCache
