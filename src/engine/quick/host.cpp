/*
 * Sets up the QML engine, the window and the canvas for a run, and creates QML objects from
 * built-in files or inline source. Components are kept by path or source text, so each is compiled
 * once and then reused. A window resize passes through FitCanvas to the display, the canvas and
 * the limbo. The toolkit's animations take their time from Time::SinceStart through an installed
 * driver.
 */
#include "engine/quick/host.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/engine.h"
#include "engine/quick/sprites.h"

#include <QAbstractAnimation>
#include <QQuick3DObject>
#include <QQuickImageProvider>

namespace Quillon {
namespace {

constexpr QSize LEAST_WINDOW_SIZE(320, 320);
constexpr QColor WINDOW_COLOR(0x25, 0xA6, 0xFF);

PerRun<Host> s_Host;

} // namespace

// Reports milliseconds since its start on the app's clock: started at 2.5 s and asked at 2.75 s,
// it gives 250.
class Host::SteppedAnimations final : public QAnimationDriver {
public:
    qint64 elapsed() const override { return qRound64((Time::SinceStart() - _startedAt) * 1000); }

private:
    void start() override {
        // Set before the base starts, so that elapsed() counts from zero as soon as the driver
        // runs.
        _startedAt = Time::SinceStart();
        QAnimationDriver::start();
    }

    double _startedAt = 0;
};

Host& Host::Get() {
    return s_Host;
}

Host::Host()
    : _animations(std::make_unique<SteppedAnimations>()), _qml(std::make_unique<QQmlEngine>()),
      _window(std::make_unique<Window>()) {
    _animations->install();
    _qml->addImportPath("qrc:/qml");
    _qml->addImageProvider("sprite", Sprites::MakeImageProvider());
    _display = _qml->singletonInstance<Display*>(qmlTypeId("Kinetra.Engine", 1, 0, "Display"));

    _canvas = new QQuickItem(_window->contentItem());
    // FitCanvas scales the canvas, and any other origin would move its corner away from the
    // window's.
    _canvas->setTransformOrigin(QQuickItem::TopLeft);
    _display->canvas = _canvas;
    _limbo = new QQuickItem(_window->contentItem());
    _limbo->setVisible(false);

    _window->setColor(WINDOW_COLOR);
    _window->setMinimumSize(LEAST_WINDOW_SIZE);
    _window->resize(Engine::Given().width, Engine::Given().height);
    // The resize above came before the connections below, so the first fit is made by hand.
    FitCanvas();
    for (const auto changed : {&QWindow::widthChanged, &QWindow::heightChanged})
        QObject::connect(_window.get(), changed, _canvas, [this] { FitCanvas(); });
}

Host::~Host() {
    // The items in the window still use the engine, and the components belong to it, so both go
    // before it does. After Close() the window is already null and this does nothing.
    _window.reset();
    _components.clear();
    _qml.reset();
    _animations->uninstall();
}

void Host::FitCanvas() {
    // Comes first, since the lines below read the new scale from the display. A window of 1920 by
    // 1080 gives a scale of 0.72 and a canvas of about 2667 by 1500.
    _display->Resize(_window->size());
    _canvas->setScale(_display->PixelScale());
    _canvas->setSize({_display->Width(), _display->Height()});
    _limbo->setSize(_canvas->size());
}

QObject* Host::CreateFromFile(std::string_view pPath, QObject* pParent) {
    // Finds what Substitute has stored under the same path, in which case the file is not read.
    auto& component = _components[std::string(pPath)];
    if (!component)
        component = std::make_unique<QQmlComponent>(_qml.get(), QUrl("qrc:/" + QString::fromUtf8(pPath) + ".qml"));
    return Create(*component, pParent);
}

void Host::Substitute(std::string_view pPath, std::string_view pSource) {
    auto& component = _components[std::string(pPath)] = std::make_unique<QQmlComponent>(_qml.get());
    component->setData(QByteArray(pSource.data(), pSource.size()), QUrl());
}

QObject* Host::CreateInline(const char* pSource, QObject* pParent) {
    auto& component = _components[pSource];
    if (!component) {
        component = std::make_unique<QQmlComponent>(_qml.get());
        component->setData(pSource, QUrl());
    }
    return Create(*component, pParent);
}

QObject* Host::Create(QQmlComponent& pComponent, QObject* pParent) {
    QObject* object = pComponent.isReady() ? pComponent.beginCreate(_qml->rootContext()) : nullptr;
    if (!object) {
        Log::Error(pComponent.errorString().trimmed().toStdString());
        return nullptr;
    }
    // The parent is given before the bindings first run, since they refer to it.
    auto* parentItem = qobject_cast<QQuickItem*>(pParent);
    // The visual parent may be the content item within, while the QObject parent set below, which
    // owns the object, is the one that was passed in.
    if (auto* item = qobject_cast<QQuickItem*>(object); item && parentItem)
        item->setParentItem(&ContentOf(*parentItem));
    else if (auto* node = qobject_cast<QQuick3DObject*>(object))
        node->setParentItem(qobject_cast<QQuick3DObject*>(pParent));
    object->setParent(pParent);
    // Ends what beginCreate started: the bindings are evaluated and the completion handlers run
    // here.
    pComponent.completeCreate();
    return object;
}

void Host::AdvanceAnimations() {
    if (_animations->isRunning())
        _animations->advance();
}

void Host::ReleaseUnused() {
    _qml->collectGarbage();
}

QQuickItem& Host::ContentOf(QQuickItem& pItem) {
    // An item without such a property yields an invalid value, hence null, and then stands for
    // itself.
    auto* content = pItem.property("content").value<QQuickItem*>();
    return content ? *content : pItem;
}

// Before its children for the room it gives them, and after them for the size they give it.
void Host::Polish(QQuickItem& pItem) {
    pItem.ensurePolished();
    for (QQuickItem* child : pItem.childItems())
        Polish(*child);
    pItem.ensurePolished();
}

} // namespace Quillon
