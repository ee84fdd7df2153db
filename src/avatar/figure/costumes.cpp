/*
 * Composes costume templates from an outfit file and a body form, and sets the window of the face
 * texture. Find looks in a short per-run list before it has Compose parse a new template.
 */
#include "avatar/figure/costumes.h"

#include "engine/core/per_run.h"
#include "frame/assets/asset_manager.h"
#include "frame/rdebug.h"

#include <deque>
#include <fmt/format.h>

namespace Quillon::Kinetra::Costumes {
namespace {

constexpr size_t TEMPLATES_KEPT = 3;
constexpr int ATLAS_COLUMNS = 4;
constexpr float CELL_SIZE = 1.0f / ATLAS_COLUMNS;

PerRun<std::deque<std::pair<std::string, ModelAssetPtr>>> s_Recent;

ModelAssetPtr Compose(const std::string& pName) {
    const AssetBundle* bundle = AssetManager::Instance().GetAssetBundle(AssetManager::Instance().DefaultBundleType());
    const bool isGirl = pName.ends_with("_Girl");
    // "Ninja_Girl" gives "Outfit_Ninja" and removes the Boy form. Cutting at the last underscore
    // keeps any others in the outfit's name.
    const std::string file = "Outfit_" + pName.substr(0, pName.rfind('_'));
    if (!bundle || !(isGirl || pName.ends_with("_Boy")) || bundle->Locate(file, "model").empty())
        return nullptr;
    const auto text =
        fmt::format("import Wardrobe\nuse {} mat=Outfit detail=14\nremove {}", file, isGirl ? "Boy" : "Girl");
    return ModelAsset::Parse(pName, text, bundle);
}

} // namespace

ModelAssetPtr Find(const std::string& pName) {
    for (const auto& [name, asset] : *s_Recent)
        if (name == pName)
            return asset;
    ModelAssetPtr asset = Compose(pName);
    if (!asset) {
        RDebug::LogErrorFormat("There is no costume '{0}'.", pName);
        return nullptr;
    }
    s_Recent->emplace_back(pName, asset);
    // The oldest entry leaves, even if it was just used: after A, B, C and A again, D pushes out
    // A. Failures are not kept, so each repeat logs again.
    if (s_Recent->size() > TEMPLATES_KEPT)
        s_Recent->pop_front();
    return asset;
}

void ShowExpression(Material* pFace, int pCell) {
    const int column = pCell % ATLAS_COLUMNS;
    const int row = pCell / ATLAS_COLUMNS;
    // Texture height counts from the bottom, hence the 1 minus: cell 6 is column 2, row 1, at
    // offset (0.5, 0.5).
    if (pFace)
        pFace->SetTextureWindow("_FaceTex", {CELL_SIZE, CELL_SIZE}, {column * CELL_SIZE, 1 - (row + 1) * CELL_SIZE});
}

} // namespace Quillon::Kinetra::Costumes
