#include "engine/world/binding_cache.h"

#include <QtGlobal>

// The cache is private to the renderer, whose layout belongs to one version.
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#define KINETRA_RELEASES_BINDINGS 1
// Its private headers use the keywords that this project leaves out.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#define emit Q_EMIT
#include <QtQuick3D/private/qquick3dnode_p.h>
#include <QtQuick3D/private/qquick3dobject_p.h>
#include <QtQuick3DRuntimeRender/private/qssgrenderbuffermanager_p.h>
#include <QtQuick3DRuntimeRender/private/qssgrendercontextcore_p.h>
#include <QtQuick3DRuntimeRender/private/qssgrhicontext_p.h>
#undef signals
#undef slots
#undef emit
#endif

#include "engine/core/per_run.h"

#include <QQuick3DObject>
#include <QQuickWindow>
#include <QSet>

namespace Quillon::BindingCache {

#ifdef KINETRA_RELEASES_BINDINGS
namespace {

/// So many may gather before they are looked through.
constexpr qsizetype SLACK = 48;

// An explicit instantiation may name a private member; the friend it defines hands the member's address on.
template <class Tag, typename Tag::Type Member>
struct Expose {
    friend typename Tag::Type Reach(Tag) { return Member; }
};

struct Bindings {
    using Type = QHash<QSSGRhiShaderResourceBindingList, QRhiShaderResourceBindings*> QSSGRhiContext::*;
    friend Type Reach(Bindings);
};
template struct Expose<Bindings, &QSSGRhiContext::m_srbCache>;

struct DrawCalls {
    using Type = QHash<QSSGRhiDrawCallDataKey, QSSGRhiDrawCallData> QSSGRhiContext::*;
    friend Type Reach(DrawCalls);
};
template struct Expose<DrawCalls, &QSSGRhiContext::m_drawCallData>;

struct Pipelines {
    using Type = QHash<QSSGGraphicsPipelineStateKey, QRhiGraphicsPipeline*> QSSGRhiContext::*;
    friend Type Reach(Pipelines);
};
template struct Expose<Pipelines, &QSSGRhiContext::m_pipelines>;

const QSSGRenderContextInterface* RendererOf(const QQuickWindow& pWindow) {
    // Built against one version, run against another, the layout may not hold.
    static const bool s_Matches = QLatin1String(qVersion()).left(4) == QLatin1String(QT_VERSION_STR).left(4);
    return s_Matches ? QSSGRenderContextInterface::renderContextForWindow(pWindow) : nullptr;
}

QSSGRhiContext* ContextOf(const QQuickWindow& pWindow) {
    const QSSGRenderContextInterface* renderer = RendererOf(pWindow);
    return renderer ? renderer->rhiContext().data() : nullptr;
}

bool IsShown(const QQuick3DNode& pNode) {
    for (const QQuick3DNode* node = &pNode; node; node = node->parentNode())
        if (!node->visible())
            return false;
    return true;
}

/// The renderer's own nodes for the window's models that are hidden, themselves or by a parent.
QSet<const void*> HiddenModels(const QQuickWindow& pWindow) {
    QSet<const void*> hidden;
    for (QQuick3DObject* object : pWindow.contentItem()->findChildren<QQuick3DObject*>())
        if (object->inherits("QQuick3DModel") && !IsShown(static_cast<const QQuick3DNode&>(*object)))
            if (const QSSGRenderGraphObject* node = QQuick3DObjectPrivate::get(object)->spatialNode)
                hidden.insert(node);
    return hidden;
}

/// The meshes and pictures made for the renderer that are still there, and whether any has gone since last looked.
struct Made {
    QSet<const QQuick3DObject*> live;
    bool gone = false;
};
PerRun<Made> s_Made;

const QSSGRenderGraphObject* NodeOf(const QQuick3DObject& pObject) {
    return QQuick3DObjectPrivate::get(const_cast<QQuick3DObject*>(&pObject))->spatialNode;
}

/// Drops what the renderer keeps under an address whose node has gone.
template <class Node, class Data>
void ForgetGone(const QHash<Node*, Data>& pKept, const QSet<const void*>& pLive,
                void (QSSGBufferManager::*pRelease)(Node*), QSSGBufferManager& pBuffers) {
    std::vector<Node*> gone;
    for (auto kept = pKept.cbegin(); kept != pKept.cend(); ++kept)
        if (!pLive.contains(kept.key()))
            gone.push_back(kept.key());
    for (Node* node : gone)
        (pBuffers.*pRelease)(node);
}

} // namespace

void NoteMade(QQuick3DObject& pMeshOrPicture) {
    s_Made->live.insert(&pMeshOrPicture);
    QObject::connect(&pMeshOrPicture, &QObject::destroyed, [object = &pMeshOrPicture] {
        s_Made->live.remove(object);
        s_Made->gone = true;
    });
}

void ForgetGone(QQuickWindow& pWindow) {
    if (!std::exchange(s_Made->gone, false))
        return;
    const QSSGRenderContextInterface* renderer = RendererOf(pWindow);
    if (!renderer)
        return;
    QSSGBufferManager& buffers = *renderer->bufferManager();
    QSet<const void*> live;
    for (const QQuick3DObject* object : std::as_const(s_Made->live))
        if (const QSSGRenderGraphObject* node = NodeOf(*object))
            live.insert(node);
    ForgetGone(buffers.getCustomMeshMap(), live, &QSSGBufferManager::releaseGeometry, buffers);
    ForgetGone(buffers.getCustomTextureMap(), live, &QSSGBufferManager::releaseTextureData, buffers);
}

void ReleaseStale(QQuickWindow& pWindow) {
    static const QSSGRhiContext* s_Context = nullptr;
    static qsizetype s_Kept = 0;
    QSSGRhiContext* context = ContextOf(pWindow);
    if (!context)
        return;
    if (std::exchange(s_Context, context) != context)
        s_Kept = 0;
    auto& bindings = context->*Reach(Bindings{});
    if (bindings.size() < s_Kept + SLACK)
        return;
    // A hidden model's draw call keeps its bindings for when it shows again; a pool of hidden course pieces would
    // keep them all. Its draw call is made again then.
    auto& calls = context->*Reach(DrawCalls{});
    const QSet<const void*> hidden = HiddenModels(pWindow);
    for (auto call = calls.begin(); call != calls.end();) {
        if (call.key().selector == QSSGRhiDrawCallDataKey::Main && hidden.contains(call.key().model)) {
            call->reset();
            call = calls.erase(call);
        } else {
            ++call;
        }
    }
    QSet<const QRhiShaderResourceBindings*> held;
    for (const QSSGRhiDrawCallData& call : std::as_const(calls))
        held.insert(call.srb);
    // Those that a frame fetches for itself, such as the sky's, are made again when next asked for.
    for (auto binding = bindings.begin(); binding != bindings.end();) {
        if (held.contains(binding.value())) {
            ++binding;
        } else {
            binding.value()->deleteLater();
            binding = bindings.erase(binding);
        }
    }
    s_Kept = bindings.size();
}

int Count(QQuickWindow& pWindow) {
    const QSSGRhiContext* context = ContextOf(pWindow);
    return context ? static_cast<int>((context->*Reach(Bindings{})).size()) : -1;
}

int PipelineCount(QQuickWindow& pWindow) {
    const QSSGRhiContext* context = ContextOf(pWindow);
    return context ? static_cast<int>((context->*Reach(Pipelines{})).size()) : -1;
}
#else
void NoteMade(QQuick3DObject&) {}

void ForgetGone(QQuickWindow&) {}

void ReleaseStale(QQuickWindow&) {}

int Count(QQuickWindow&) {
    return -1;
}

int PipelineCount(QQuickWindow&) {
    return -1;
}
#endif

} // namespace Quillon::BindingCache
