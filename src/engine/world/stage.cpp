#include "engine/world/stage.h"

#include "engine/core/memory.h"
#include "engine/core/routine.h"
#include "engine/quick/convert.h"
#include "engine/quick/host.h"
#include "engine/quick/sprites.h"
#include "engine/scene/placement.h"
#include "engine/world/stage_resources.h"

#include <QPointer>
#include <QQuick3DObject>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace Quillon {
namespace {

SceneObject& WrapNode(SceneObject& pParent, const QObject& pStage, const char* pProperty) {
    auto* node = pStage.property(pProperty).value<QQuick3DObject*>();
    if (!node)
        throw std::logic_error(fmt::format("the part '{}' is not a Stage", pParent.Name()));
    return pParent.Adopt(std::make_unique<SceneObject>(pProperty, std::make_unique<NodePlacement>(node, false)));
}

Routine Grab(Handle<SceneObject> pStage, std::function<void(SnapshotPtr)> pOnCaptured) {
    co_await Wait::EndOfFrame();
    if (!pStage)
        co_return;
    Window& window = Host::Get().GetWindow();
    auto* view = pStage->Place().Native().property("view").value<QQuickItem*>();
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (QSGRendererInterface::isApiRhiBased(QQuickWindow::graphicsApi()) &&
        QGuiApplication::platformName() != "offscreen") {
        const auto grab = view->grabToImage();
        if (!window.IsDrawing())
            window.grabWindow();
        // A window that is hidden draws nothing; the picture comes when it is shown again.
        co_await Wait::Until([&] { return !grab || !pStage || !grab->image().isNull(); });
        if (!pStage)
            co_return;
        if (grab)
            image = grab->image();
    }
    pOnCaptured(std::make_shared<Snapshot>(Sprites::Add(image).toStdString()));
}

/// Where a retired view draws its last frame, out of sight.
constexpr qreal RETIRED_X = -100000;

// The toolkit keeps a 3D view's meshes and textures for the life of the window unless the view draws once after they
// have gone, so a view that goes with its screen would keep them all. A stage's view is therefore handed to the window,
// its world emptied once the stage's objects are gone, and the view let go after it has drawn once more.
void Retire(QQuickItem& pView, QObject& pWorld, QObject* pCamera) {
    QQuickWindow* window = pView.window();
    if (!window || QGuiApplication::platformName() == "offscreen")
        return;
    pView.setParentItem(window->contentItem());
    pView.setParent(window->contentItem());
    pView.setX(RETIRED_X);
    QMetaObject::invokeMethod(
        window,
        [window, view = QPointer(&pView), world = QPointer(&pWorld), camera = QPointer(pCamera)] {
            if (!view)
                return;
            // A part can take others with it.
            std::vector<QPointer<QObject>> parts;
            if (world)
                for (QObject* part : world->children())
                    if (part != camera)
                        parts.emplace_back(part);
            for (const QPointer<QObject>& part : parts)
                delete part.data();
            QObject::connect(
                window, &QQuickWindow::afterRendering, view, [view] { view->deleteLater(); }, Qt::SingleShotConnection);
            // What went with the screen is handed back.
            QObject::connect(view, &QObject::destroyed, [] { Memory::HandBack(); });
            window->update();
        },
        Qt::QueuedConnection);
}

} // namespace

void Camera::SetFieldOfView(float pDegrees) {
    WriteProperty(Object().Place().Native(), "fieldOfView", pDegrees);
}

Snapshot::~Snapshot() {
    Sprites::Forget(QString::fromStdString(_sprite));
}

bool Snapshot::Save(const std::filesystem::path& pFile) const {
    const auto source = Sprites::Find(QString::fromStdString(_sprite));
    return source && source->Render(source->Size().toSize()).save(pFile.c_str());
}

void Stage::OnCreated() {
    const QObject& stage = Object().Place().Native();
    _root = WrapNode(Object(), stage, "world");
    _root->AddComponent<StageResources>();
    _camera = WrapNode(*_root, stage, "camera").AddComponent<Camera>();
    PlaceCamera();
}

void Stage::OnDestroyed() {
    const QObject& stage = Object().Place().Native();
    auto* view = stage.property("view").value<QQuickItem*>();
    auto* world = stage.property("world").value<QObject*>();
    // A view that draws straight into the window cannot be handed on: its renderer would go on to draw from nodes
    // that have gone. It goes with its screen, and what it leaves is small.
    if (view && world && !stage.property("direct").toBool())
        Retire(*view, *world, stage.property("camera").value<QObject*>());
}

void Stage::OnLateUpdate(float) {
    PlaceCamera();
}

// Only when the template's values change, so that code may move the camera from there.
void Stage::PlaceCamera() {
    const std::pair<Vec3, Vec3> placing{_cameraPosition, _cameraTarget};
    if (std::exchange(_placing, placing) != placing) {
        _camera->Object().SetPosition(placing.first);
        _camera->Object().LookAt(placing.second);
    }
    if (std::exchange(_placedFieldOfView, _fieldOfView) != _fieldOfView)
        _camera->SetFieldOfView(_fieldOfView);
}

void Stage::Capture(const Owner& pOwner, std::function<void(SnapshotPtr)> pOnCaptured) {
    StartRoutine(pOwner, Grab(Object(), std::move(pOnCaptured)));
}

} // namespace Quillon
