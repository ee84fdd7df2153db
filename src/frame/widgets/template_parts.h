#pragma once

#include "engine/scene/scene_object.h"

#include <string_view>

namespace Quillon::Kinetra {

/// Logs an error that begins "the template", its name and then pFault.
void ReportTemplateFault(const SceneObject& pObject, std::string_view pFault);
/// Logs that the template of pObject lacks a part that the component pComponent on it needs.
void ReportMissingPart(const SceneObject& pObject, std::string_view pPart, std::string_view pComponent);

} // namespace Quillon::Kinetra
