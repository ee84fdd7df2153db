#include "frame/widgets/template_parts.h"

#include "engine/core/log.h"
#include "engine/scene/placement.h"

#include <fmt/format.h>

namespace Quillon::Kinetra {

namespace {

/// The root of the template that made the object: the nearest one that was not made with its parent.
const SceneObject& TemplateRoot(const SceneObject& pObject) {
    const SceneObject* root = &pObject;
    while (root->Parent() && !root->Place().IsOwned())
        root = root->Parent();
    return *root;
}

} // namespace

void ReportTemplateFault(const SceneObject& pObject, std::string_view pFault) {
    Log::Error(fmt::format("the template {} {}", TemplateRoot(pObject).Name(), pFault));
}

void ReportMissingPart(const SceneObject& pObject, std::string_view pPart, std::string_view pComponent) {
    ReportTemplateFault(pObject,
                        fmt::format("has no part '{}', which {} on '{}' needs", pPart, pComponent, pObject.Name()));
}

} // namespace Quillon::Kinetra
