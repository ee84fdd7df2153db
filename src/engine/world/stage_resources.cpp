/*
 * Makes the toolkit's geometries, materials and textures for the models on a stage, and shares
 * them between users of the same model data. Stage hands out a kept entry or builds one under an
 * anchor node of its own; dropping an entry deletes that anchor and the geometries parented to it.
 * Textures are cached by sprite under this component's own node instead, so they outlast the
 * models that use them.
 */
#include "engine/world/stage_resources.h"

#include "engine/quick/host.h"
#include "engine/quick/sprites.h"
#include "engine/scene/placement.h"
#include "engine/world/binding_cache.h"

#include <QPainter>
#include <QQuick3DGeometry>
#include <QQuick3DTextureData>

namespace Quillon {
namespace {

/// How many models that nothing shows are kept, in case they come again.
constexpr int SPARE_MODELS = 4;
constexpr int LEAST_TEXTURE_SIZE = 256;
/// A texture lies on a figure or a prop, which is never drawn much larger than this; each is kept twice, once by the
/// toolkit and once by the renderer with its smaller copies, so a 1024 one costs more than 9 MiB.
constexpr int MOST_TEXTURE_SIZE = 512;

// The QObject parent decides who deletes the resource, while the parent item brings it into the
// owner's scene. The two are separate, so both are set.
void Anchor(QQuick3DObject& pResource, QQuick3DObject& pOwner) {
    pResource.setParent(&pOwner);
    pResource.setParentItem(&pOwner);
}

QQuick3DGeometry* MakeGeometry(const MeshData& pMesh) {
    using Attribute = QQuick3DGeometry::Attribute;
    auto* geometry = new QQuick3DGeometry;
    BindingCache::NoteMade(*geometry);
    geometry->setVertexData(pMesh.vertices);
    geometry->setIndexData(pMesh.indices);
    // The vertex bytes are read as consecutive Vertex records and the indices as 32-bit numbers. A
    // change to Vertex must be matched in the attributes below.
    geometry->setStride(sizeof(Vertex));
    geometry->setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
    geometry->setBounds({pMesh.least.x, pMesh.least.y, pMesh.least.z}, {pMesh.most.x, pMesh.most.y, pMesh.most.z});
    geometry->addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    geometry->addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
    geometry->addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
    geometry->addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, texture), Attribute::F32Type);
    // The slot travels as a second set of texture coordinates.
    geometry->addAttribute(Attribute::TexCoord1Semantic, offsetof(Vertex, slot), Attribute::F32Type);
    geometry->addAttribute(Attribute::ColorSemantic, offsetof(Vertex, color), Attribute::F32Type);
    return geometry;
}

// As plain numbers, because the toolkit would turn a colour linear on its way to the shader.
QVector4D ForShader(const MaterialData& pValues, std::string_view pName) {
    const auto found = pValues.colors.find(pName);
    // A colour that the material does not name becomes a default Color instead of an error.
    const Color color = found == pValues.colors.end() ? Color() : found->second;
    return {color.r, color.g, color.b, color.a};
}

} // namespace

StageResources& StageResources::Around(const SceneObject& pObject) {
    auto* resources = pObject.GetComponentInParent<StageResources>();
    if (!resources)
        throw std::logic_error("'" + pObject.Name() + "' is not on a stage");
    return *resources;
}

std::shared_ptr<StagedModel> StageResources::Stage(const std::shared_ptr<const ModelData>& pData) {
    // Matches the same data object, not equal contents. A hit moves to the end, which keeps the
    // list in order of last request, oldest first.
    if (const auto found = std::ranges::find(_models, pData, &StagedModel::data); found != _models.end()) {
        std::rotate(found, found + 1, _models.end());
        return _models.back();
    }
    // A use count of 1 means that only this list still holds the model. With six such spares the
    // countdown drops the two oldest and keeps four. Trimming happens only when a new model is
    // about to be built.
    auto spare = std::ranges::count(_models, 1, &std::shared_ptr<StagedModel>::use_count);
    std::erase_if(_models, [&](const auto& pModel) {
        const bool drop = pModel.use_count() == 1 && spare-- > SPARE_MODELS;
        if (drop)
            delete pModel->anchor;
        return drop;
    });

    auto staged = std::make_shared<StagedModel>(StagedModel{pData, this});
    staged->anchor =
        static_cast<QQuick3DObject*>(Host::Get().CreateInline("import QtQuick3D; Node {}", &Object().Place().Native()));
    for (const MeshData& mesh : pData->meshes) {
        QQuick3DGeometry* geometry = MakeGeometry(mesh);
        Anchor(*geometry, *staged->anchor);
        // Keyed by the mesh's address, so the model data must stay alive and its mesh list
        // unchanged for as long as the entry is used.
        staged->geometries[&mesh] = geometry;
        // Meshes with the same finish share one material, which is made and filled for the first
        // of them.
        if (QObject*& material = staged->materials[mesh.finish]; !material) {
            material = MakeMaterial(mesh.finish, *staged->anchor);
            Apply(*material, mesh.finish, pData->materials.at(mesh.finish.material));
        }
    }
    // The entry joins the list only when complete, so a throw above leaves no half-built model to
    // be found later.
    return _models.emplace_back(std::move(staged));
}

QObject* StageResources::MakeMaterial(const Finish& pFinish, QQuick3DObject& pOwner) {
    const char* file = pFinish.texture.empty() ? "qml/Kinetra/Kit/toon/Toon" : "qml/Kinetra/Kit/toon/ToonTextured";
    QObject* material = Host::Get().CreateFromFile(file, &pOwner);
    if (!material)
        throw std::logic_error("the toon material is missing");
    // This component sits on the stage's world object, so the parent is the object of the stage
    // itself.
    material->setProperty("stage", QVariant::fromValue(&Object().Parent()->Place().Native()));
    return material;
}

void StageResources::Apply(QObject& pMaterial, const Finish& pFinish, const MaterialData& pValues) {
    // The shader's slots count from 1: the first name in the list fills slot1.
    for (size_t i = 0; i < pValues.slots.size(); ++i)
        pMaterial.setProperty(("slot" + std::to_string(i + 1)).c_str(), ForShader(pValues, pValues.slots[i]));
    const QVector4D tint = ForShader(pValues, "_Color");
    pMaterial.setProperty("tint", tint);
    // A blended finish takes precedence; otherwise a tint with an alpha below 1, such as 0.5,
    // selects 2, and an opaque one 0.
    pMaterial.setProperty("blending", pFinish.blended ? 1 : tint.w() < 1 ? 2 : 0);
    if (pFinish.texture.empty())
        return;
    pMaterial.setProperty("picture", QVariant::fromValue(TextureFor(pValues.textures.at(pFinish.texture))));
    // The window is optional: scale goes in x and y, offset in z and w. Without one, the property
    // is left as it was.
    const auto window = pValues.windows.find(pFinish.texture);
    if (window != pValues.windows.end()) {
        const auto [scale, offset] = window->second;
        pMaterial.setProperty("window", QVector4D(scale.x, scale.y, offset.x, offset.y));
    }
}

QObject* StageResources::TextureFor(const Sprite& pSprite) {
    // The reference is to the cache's own slot, so assigning to it below also stores the texture
    // for the next caller.
    QObject*& texture = _textures[pSprite];
    if (!texture) {
        texture =
            Host::Get().CreateInline("import QtQuick3D; Texture { generateMipmaps: true; mipFilter: Texture.Linear }",
                                     &Object().Place().Native());
        Fill(*texture, pSprite, true);
    }
    return texture;
}

void StageResources::Fill(QObject& pTexture, const Sprite& pSprite, bool pPremultiplied) {
    // If the sprite is not found, this single transparent pixel becomes the texture.
    QImage image(1, 1, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    if (const auto source = Sprites::Find(QString::fromStdString(pSprite))) {
        // A picture that is not square keeps its shape, in the middle of a square texture.
        const QSizeF size = source->Size();
        // The longer side sets the size within the limits: a picture of 1024 by 512 is drawn 512
        // by 256, with 128 empty rows above and below, and one of 100 by 50 is enlarged to 256 by
        // 128.
        const int side =
            std::clamp(qRound(std::max(size.width(), size.height())), LEAST_TEXTURE_SIZE, MOST_TEXTURE_SIZE);
        QRectF area({}, size.scaled(side, side, Qt::KeepAspectRatio));
        area.moveCenter({side / 2.0, side / 2.0});
        image = image.scaled(side, side);
        QPainter painter(&image);
        source->Paint(painter, area);
    }
    // Flips top to bottom, so the bytes are handed over with the bottom row first.
    image.mirror();
    if (!pPremultiplied)
        image.convertTo(QImage::Format_RGBA8888);

    auto* pixels = new QQuick3DTextureData;
    BindingCache::NoteMade(*pixels);
    Anchor(*pixels, static_cast<QQuick3DObject&>(pTexture));
    pixels->setHasTransparency(true);
    pixels->setFormat(QQuick3DTextureData::RGBA8);
    pixels->setSize(image.size());
    // QByteArray copies the bytes, so the image may go at the end of this method. At four bytes a
    // pixel the rows have no padding: a side of 256 takes 262144 bytes.
    pixels->setTextureData(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    pTexture.setProperty("textureData", QVariant::fromValue(pixels));
}

} // namespace Quillon
