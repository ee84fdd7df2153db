#include "engine/world/binding_cache.h"

#include <QtGlobal>

// The cache is private to the renderer, whose layout belongs to one version.
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#define KINETRA_RELEASES_BINDINGS 1
// Its private headers use the keywords that this project leaves out.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#define emit Q_EMIT
#include <QtQuick3DRuntimeRender/private/qssgrendercontextcore_p.h>
#include <QtQuick3DRuntimeRender/private/qssgrhicontext_p.h>
#undef signals
#undef slots
#undef emit
#endif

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

QSSGRhiContext* ContextOf(const QQuickWindow& pWindow) {
    // Built against one version, run against another, the layout may not hold.
    static const bool s_Matches = QLatin1String(qVersion()).left(4) == QLatin1String(QT_VERSION_STR).left(4);
    if (!s_Matches)
        return nullptr;
    const QSSGRenderContextInterface* renderer = QSSGRenderContextInterface::renderContextForWindow(pWindow);
    return renderer ? renderer->rhiContext().data() : nullptr;
}

} // namespace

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
    QSet<const QRhiShaderResourceBindings*> held;
    for (const QSSGRhiDrawCallData& call : std::as_const(context->*Reach(DrawCalls{})))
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
#else
void ReleaseStale(QQuickWindow&) {}

int Count(QQuickWindow&) {
    return -1;
}
#endif

} // namespace Quillon::BindingCache
