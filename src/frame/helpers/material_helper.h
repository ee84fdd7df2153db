#pragma once

#include "engine/world/model.h"

namespace Quillon::Kinetra::Helpers::MaterialHelper {

// These set a property on every material of one model instance, and pass over a missing model.

inline void SetMaterialColor(Quillon::Model* pRenderer, std::string_view pKey, Color pColor) {
    if (pRenderer)
        for (Material* material : pRenderer->GetMaterials())
            material->SetColor(pKey, pColor);
}

inline void SetMaterialFloat(Quillon::Model* pRenderer, std::string_view pKey, float pValue) {
    if (pRenderer)
        for (Material* material : pRenderer->GetMaterials())
            material->SetFloat(pKey, pValue);
}

} // namespace Quillon::Kinetra::Helpers::MaterialHelper
