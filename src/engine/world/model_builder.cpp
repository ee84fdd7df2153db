/*
 * Builds the parts, meshes and materials of a model from its parsed statements, in two passes. Run
 * walks the blocks in order and hands a Context down by value, so what a statement sets reaches
 * its contents but not its neighbours; Place adds parts and triggers and queues shapes. Once the
 * walk is over, AddShape turns the queued shapes into vertices and triangles, gathered in one mesh
 * per part and finish. Definitions and parts have to be written before the lines that refer to
 * them, and a fault ends the build through Statement::Fail.
 */
#include "engine/core/per_run.h"
#include "engine/core/text.h"
#include "engine/world/model_data.h"
#include "engine/world/shapes.h"

#include <QMatrix4x4>

namespace Quillon {
namespace {

constexpr int DEFAULT_DETAIL = 12;
constexpr int DEEPEST_NESTING = 40;
// Serves as the least length of a triangle's cross product, and as the least height to divide by
// in AddShape.
constexpr float LEAST_TRIANGLE = 1e-9f;
/// Puts the far side of a shape outside the texture that is projected on its front.
constexpr float OFF_TEXTURE = 2;

using Block = std::vector<Statement>;
using Variables = std::map<std::string, std::string>;

/// The files that models use, by resource path. They are shared by many models, so each is parsed once.
PerRun<std::map<std::string, Block>> s_Used;

/// What a statement passes on to all that is inside it.
struct Context {
    size_t part = 0;
    // Leads from the space of the current statement to that of its part. The rotation and scale
    // below follow the same steps separately, because PartData stores them apart.
    QMatrix4x4 matrix;
    Quat rotation;
    Vec3 scale = Vec3::All(1);
    std::string color = "#ffffff";
    std::string material = "Default";
    std::vector<std::string> labels;
    float shade = 1;
    float lighting = 0;
    int detail = DEFAULT_DETAIL;
    int depth = 0;
    Variables variables;

    void Transform(Vec3 pAt, Vec3 pEuler, Vec3 pScale) {
        // Each call multiplies on the right, so a point is scaled first, then rotated, then moved.
        matrix.translate(pAt.x, pAt.y, pAt.z);
        matrix.rotate(QQuaternion::fromEulerAngles(pEuler.x, pEuler.y, pEuler.z));
        matrix.scale(pScale.x, pScale.y, pScale.z);
        rotation = rotation * Quat::Euler(pEuler);
        scale = scale.Scaled(pScale);
    }
};

Vec3 Map(const QMatrix4x4& pMatrix, Vec3 pValue, bool pIsPoint) {
    // A w of 1 lets the translation act on points, and 0 keeps it away from directions.
    const QVector4D result = pMatrix * QVector4D(pValue.x, pValue.y, pValue.z, pIsPoint ? 1 : 0);
    return {result.x(), result.y(), result.z()};
}

template <class T>
void Append(QByteArray& pBytes, const T& pValue) {
    pBytes.append(reinterpret_cast<const char*>(&pValue), sizeof pValue);
}

class Builder {
public:
    Builder(const std::string& pName, const AssetBundle* pBundle) : _bundle(pBundle) { _data.parts.push_back({pName}); }

    ModelData Build(const Block& pFile) {
        // The empty context stands for part 0, the root that the constructor added.
        Run(pFile, {});
        for (const auto& [statement, context] : _shapes)
            AddShape(statement, context);
        return std::move(_data);
    }

private:
    static Statement Substitute(const Statement& pStatement, const Variables& pVariables) {
        // The block is left out of the copy, which is why Run passes written.block along
        // separately.
        Statement result{pStatement.place, pStatement.word, pStatement.arguments};
        const auto expand = [&](std::string& pText) {
            // A name runs from the '$' to the next comma, semicolon or the end: with h = 2,
            // "0,$h,1" becomes "0,2,1". The search goes on from the same place, so a '$' inside
            // the inserted value is expanded as well.
            for (size_t at = pText.find('$'); at != std::string::npos; at = pText.find('$', at)) {
                const size_t end = std::min(pText.find_first_of(",;", at), pText.size());
                const auto found = pVariables.find(pText.substr(at + 1, end - at - 1));
                if (found == pVariables.end())
                    result.Fail(pText + " has no value");
                pText.replace(at, end - at, found->second);
            }
        };
        for (auto& [name, value] : result.arguments) {
            expand(name);
            expand(value);
        }
        return result;
    }

    void Run(const Block& pBlock, Context pContext) {
        for (const Statement& written : pBlock) {
            const Statement statement = Substitute(written, pContext.variables);
            // Inherit adds one to the depth for each level, so a model that uses itself stops here
            // instead of exhausting the stack.
            if (pContext.depth > DEEPEST_NESTING)
                statement.Fail("this uses itself");
            // Since insert keeps an existing entry, a let acts as a default: if a use passed h =
            // 3, "let h=1" in its block leaves 3. Definitions, in contrast, are shared by the
            // whole build, and a later one of the same name replaces the earlier. An import runs
            // in the current space without the placing and repeating that a use gets.
            if (statement.word == "let")
                pContext.variables.insert(statement.arguments.begin(), statement.arguments.end());
            else if (statement.word == "define")
                _defined[statement.Name()] = &written.block;
            else if (statement.word == "import")
                Run(FindBlock(statement), Inherit(statement, pContext));
            else if (statement.word == "material")
                SetDefaults(statement);
            else if (statement.word == "remove")
                Remove(statement);
            else
                Repeat(statement, written.block, Inherit(statement, pContext));
        }
    }

    static Context Inherit(const Statement& pStatement, Context pContext) {
        ++pContext.depth;
        pContext.color = pStatement.String("color", pContext.color);
        pContext.material = pStatement.String("mat", pContext.material);
        // Shade multiplies down the levels, so 0.5 inside 0.8 gives 0.4, while colour, material
        // and detail replace the outer value. For lighting, sky wins over unlit, and with neither
        // the outer value stays.
        pContext.shade *= pStatement.Number("shade", 1);
        pContext.detail = std::max(3, RoundToInt(pStatement.Number("detail", pContext.detail)));
        pContext.lighting = pStatement.Flag("sky") ? 2 : pStatement.Flag("unlit") ? 1 : pContext.lighting;
        if (const std::string* label = pStatement.Find("label"))
            pContext.labels.push_back(*label);
        return pContext;
    }

    void Repeat(const Statement& pStatement, const Block& pBlock, Context pContext) {
        // "in Arm*" runs the block once in ArmR and once in ArmL, the second time with flip added.
        // The star has been replaced by then, so the inner calls do not split again.
        if (pStatement.word == "in" && pStatement.Name().ends_with('*')) {
            Statement side = pStatement;
            side.arguments.front().first.back() = 'R';
            Repeat(side, pBlock, pContext);
            side.arguments.front().first.back() = 'L';
            side.arguments.emplace_back("flip", "");
            return Repeat(side, pBlock, std::move(pContext));
        }
        if (pStatement.word == "in") {
            const auto part = std::ranges::find(_data.parts, pStatement.Name(), &PartData::name);
            if (part == _data.parts.end())
                pStatement.Fail("there is no part " + pStatement.Name());
            // The block now works in the named part's own space, but colour, shade and the like
            // still come from where the "in" is written.
            Enter(pContext, part - _data.parts.begin());
        }
        const int count = RoundToInt(pStatement.Number("repeat", 1));
        for (int side = 0; side < (pStatement.Flag("mirror") ? 2 : 1); ++side) {
            for (int i = 0; i < count; ++i) {
                // Every copy starts from the same context, so the offsets do not add up from one
                // to the next. A repeat of 0 places nothing.
                Context context = pContext;
                // With mirror alone, the second side is the flipped one; with flip as well, the
                // first is. The sign goes only into the matrix, so stored scales and trigger sizes
                // do not take it on, and a part placed here has its position mirrored but not its
                // contents.
                if ((side == 1) != pStatement.Flag("flip"))
                    context.matrix.scale(-1, 1, 1);
                // Step and turn come before "at", so the copies swing about the enclosing origin:
                // six copies with a turn of 60 degrees about y and an "at" of 2 along z form a
                // ring of radius 2.
                context.Transform(pStatement.Vector("step") * i, pStatement.Vector("turn") * i, Vec3::All(1));
                context.Transform(pStatement.Vector("at"), pStatement.Vector("rot"),
                                  pStatement.Vector("scale", Vec3::All(1)));
                Place(pStatement, pBlock, std::move(context));
            }
        }
    }

    static void Enter(Context& pContext, size_t pPart) {
        pContext.part = pPart;
        pContext.matrix.setToIdentity();
        pContext.rotation = {};
        pContext.scale = Vec3::All(1);
    }

    void Place(const Statement& pStatement, const Block& pBlock, Context pContext) {
        if (pStatement.word == "part") {
            // The origin sent through the matrix gives the position within the parent. Adding the
            // part before its block runs keeps parents ahead of children in the list.
            _data.parts.push_back({pStatement.Name(), pStatement.String("tag"), pContext.part,
                                   Map(pContext.matrix, {}, true), pContext.rotation, pContext.scale,
                                   pStatement.Flag("hidden")});
            Enter(pContext, _data.parts.size() - 1);
            Run(pBlock, std::move(pContext));
        } else if (pStatement.word == "group" || pStatement.word == "in") {
            Run(pBlock, std::move(pContext));
        } else if (pStatement.word == "use") {
            // Arguments overwrite outer variables of the same name, unlike let.
            for (const auto& [name, value] : pStatement.arguments)
                pContext.variables[name] = value;
            Run(FindBlock(pStatement), std::move(pContext));
        } else if (pStatement.word == "trigger") {
            // A part holds one trigger, so a later one replaces it. The size takes up the scale
            // but no rotation.
            _data.parts[pContext.part].trigger = {Map(pContext.matrix, {}, true),
                                                  pStatement.Vector("size", Vec3::All(1)).Scaled(pContext.scale)};
        } else {
            // The statement has had its variables filled in already, so the queue need not carry
            // them.
            pContext.variables.clear();
            _shapes.emplace_back(pStatement, std::move(pContext));
        }
    }

    const Block& FindBlock(const Statement& pStatement) {
        const std::string& name = pStatement.Name();
        // A definition hides a model file of the same name.
        if (const auto defined = _defined.find(name); defined != _defined.end())
            return *defined->second;
        const size_t slash = name.find('/');
        const AssetBundle* bundle = slash == std::string::npos ? _bundle : AssetBundle::Find(name.substr(0, slash));
        // "props/chair" means chair in the bundle props. Without a slash, npos + 1 wraps to 0 and
        // the whole name is taken.
        const std::string file = name.substr(slash + 1);
        if (!bundle || bundle->Locate(file, "model").empty())
            pStatement.Fail("there is no model " + name);
        const std::string key = bundle->Name() + "/" + file;
        if (!s_Used->contains(key))
            s_Used->emplace(key, Statement::Parse(file + ".model", bundle->Read(file, "model").value_or("")));
        // References into a std::map outlast later inserts, so Run can still be walking this block
        // while it brings in other files.
        return s_Used->at(key);
    }

    void SetDefaults(const Statement& pStatement) {
        MaterialData& material = _data.materials[pStatement.Name()];
        for (const auto& [name, value] : pStatement.arguments) {
            // The look of the value decides its kind: '#' starts a colour, what reads as a number
            // is a number, and other text names a texture. Empty values are skipped.
            if (value.starts_with('#'))
                material.colors[name] = ReadColor(pStatement, value);
            else if (const auto number = Text::ToFloat(value))
                material.floats[name] = *number;
            else if (!value.empty())
                material.textures[name] = value;
        }
    }

    void Remove(const Statement& pStatement) {
        // Only shapes queued so far can go, by a label of their own or one from an enclosing
        // statement. Parts and triggers stay.
        std::erase_if(_shapes, [&](const auto& pShape) {
            return std::ranges::any_of(pShape.second.labels,
                                       [&](const auto& pLabel) { return pStatement.Flag(pLabel); });
        });
    }

    static Color ReadColor(const Statement& pStatement, const std::string& pText) {
        const auto color = Color::Parse(pText);
        if (!color)
            pStatement.Fail(pText + " is not a colour");
        return *color;
    }

    MeshData& MeshFor(size_t pPart, const Finish& pFinish) {
        for (MeshData& mesh : _data.meshes)
            if (mesh.part == pPart && mesh.finish == pFinish)
                return mesh;
        // The bounds start inside out, so that the first vertex sets both. The returned reference
        // holds only until the next mesh is added.
        constexpr float FAR = std::numeric_limits<float>::max();
        return _data.meshes.emplace_back(MeshData{pPart, pFinish, {}, {}, Vec3::All(FAR), Vec3::All(-FAR)});
    }

    float SlotFor(const Statement& pStatement, MaterialData& pMaterial, const std::string& pName) {
        if (!pName.starts_with('_'))
            return 0;
        if (std::ranges::count(pMaterial.slots, pName) == 0)
            pMaterial.slots.push_back(pName);
        if (pMaterial.slots.size() > COLOR_SLOTS)
            pStatement.Fail("this material has too many colour slots");
        pMaterial.colors.try_emplace(pName);
        // Slots count from 1 in order of first use, as 0 means none. Vertices carry this number
        // and not the colour, so the colour can change later without rebuilding the mesh.
        return static_cast<float>(std::ranges::find(pMaterial.slots, pName) - pMaterial.slots.begin() + 1);
    }

    void AddShape(const Statement& pStatement, const Context& pContext) {
        auto shape = Shape::Make(pStatement, pContext.detail);
        if (!shape)
            pStatement.Fail("there is no such thing as " + pStatement.word);
        if (pStatement.Flag("twosided") || pStatement.Flag("inside"))
            TurnInsideOut(*shape, pStatement.Flag("twosided"));

        // This also creates the entry for a material that only shapes mention, which is how
        // Model::GetMaterial comes to find it.
        MaterialData& material = _data.materials[pContext.material];
        const float slot = SlotFor(pStatement, material, pContext.color);
        const Color low = slot > 0 ? Color() : ReadColor(pStatement, pContext.color);
        const Color high = pStatement.Find("top") ? ReadColor(pStatement, pStatement.String("top")) : low;
        // Transparency is part of the finish, so see-through shapes do not share a mesh with solid
        // ones.
        const Finish finish{pContext.material, pStatement.String("tex"),
                            low.a < 1 || high.a < 1 || pStatement.word == "blob"};
        if (!finish.texture.empty())
            material.textures.try_emplace(finish.texture);
        // The numbers are the centre and size of the textured area; missing ones become 1.
        auto window = pStatement.ParseNumbers(pStatement.String("texrect", "0,0,1,1"));
        window.resize(4, 1);
        const Vec3 lean = pStatement.Vector("lean");
        const float facing = pStatement.Flag("texback") ? -1 : 1;

        const auto [lowest, highest] =
            std::ranges::minmax(shape->points, {}, [](const auto& pPoint) { return pPoint.position.y; });
        // A flat shape would otherwise divide by zero; with this it takes the lower colour
        // throughout.
        const float height = std::max(highest.position.y - lowest.position.y, LEAST_TRIANGLE);
        // Negating z goes from the left-handed space of the model to the right-handed one of the
        // toolkit.
        const QMatrix4x4 toToolkit = QMatrix4x4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1) * pContext.matrix;
        // The inverse transpose keeps normals upright under uneven scale: with x doubled, (1, 1,
        // 0) becomes (0.5, 1, 0), still at right angles to the surface direction (1, -1, 0), which
        // becomes (2, -1, 0).
        const QMatrix4x4 forNormals = toToolkit.inverted().transposed();
        std::vector<Vertex> vertices;
        for (const auto& [position, normal, alpha] : shape->points) {
            const float up = (position.y - lowest.position.y) / height;
            const Color color{Lerp(low.r, high.r, up) * pContext.shade, Lerp(low.g, high.g, up) * pContext.shade,
                              Lerp(low.b, high.b, up) * pContext.shade, Lerp(low.a, high.a, up) * alpha};
            // The front is seen from +z, where x runs to the left, so the texture runs against it:
            // with the default area, x = 0.5 gives 0 and x = -0.5 gives 1.
            Vec2 texture{0.5f - facing * (position.x - window[0]) / window[2],
                         0.5f + (position.y - window[1]) / window[3]};
            // The small margin keeps edge-on points, whose normal has a z of about 0, on the
            // texture.
            if (normal.z * facing < -0.01f)
                texture = {texture.x < 0.5f ? -OFF_TEXTURE : OFF_TEXTURE, OFF_TEXTURE};
            vertices.push_back({Map(toToolkit, position, true), Map(forNormals, normal + lean, false).Normalized(),
                                texture, slot, pContext.lighting, color});
        }
        AddTriangles(MeshFor(pContext.part, finish), vertices, *shape);
    }

    static void TurnInsideOut(Shape& pShape, bool pKeepOutside) {
        const Shape outside = pShape;
        // Turning the normals is enough, since AddTriangles takes the winding from them. Showing
        // both sides needs a second set of points, as a point has just one normal.
        for (auto& point : pShape.points)
            point.normal = -point.normal;
        if (!pKeepOutside)
            return;
        const auto first = static_cast<unsigned>(pShape.points.size());
        pShape.points.insert(pShape.points.end(), outside.points.begin(), outside.points.end());
        for (const auto& [a, b, c] : outside.triangles)
            pShape.triangles.push_back({first + a, first + b, first + c});
    }

    static void AddTriangles(MeshData& pMesh, const std::vector<Vertex>& pVertices, const Shape& pShape) {
        // Indices count from the start of the merged mesh: after 24 earlier vertices, triangle 0,
        // 1, 2 is stored from 24 on.
        const auto first = static_cast<unsigned>(pMesh.vertices.size() / sizeof(Vertex));
        for (const Vertex& vertex : pVertices) {
            Append(pMesh.vertices, vertex);
            for (int axis = 0; axis < 3; ++axis) {
                pMesh.least[axis] = std::min(pMesh.least[axis], vertex.position[axis]);
                pMesh.most[axis] = std::max(pMesh.most[axis], vertex.position[axis]);
            }
        }
        for (const auto& [a, b, c] : pShape.triangles) {
            const Vec3 corner = pVertices[a].position;
            const Vec3 area = (pVertices[b].position - corner).Cross(pVertices[c].position - corner);
            if (area.Dot(area) < LEAST_TRIANGLE * LEAST_TRIANGLE)
                continue;
            // The corners are ordered to agree with the normals, so mirrored, z-negated and
            // inside-out shapes need no handling of their own.
            const bool anticlockwise = area.Dot(pVertices[a].normal + pVertices[b].normal + pVertices[c].normal) > 0;
            Append(pMesh.indices,
                   std::array{first + a, first + (anticlockwise ? b : c), first + (anticlockwise ? c : b)});
        }
    }

    const AssetBundle* _bundle;
    ModelData _data;
    // Points into the parsed statements, which have to outlive the builder's work.
    std::map<std::string, const Block*> _defined;
    /// Turned into triangles last, since a later line may remove them.
    std::vector<std::pair<Statement, Context>> _shapes;
};

} // namespace

ModelData ModelData::Build(const std::string& pName, std::string_view pText, const AssetBundle* pBundle) {
    // The parsed statements are a temporary that lives to the end of this expression, and so
    // through the whole build.
    return Builder(pName, pBundle).Build(Statement::Parse(pName + ".model", pText));
}

} // namespace Quillon
