/*
 * Places UI objects by leaving an item's layout alone and moving and stretching it with an extra
 * transform. Home gives the centre that the layout or a mount assigns, Centre adds the offset, and
 * Refresh turns the result into the transform's shift. The position setters work backwards, from a
 * wanted centre to an offset. s_Objects leads from an item back to its object, and FollowMounts
 * has to run regularly to keep docked objects on their mounts. QPointF values have y down as in
 * Qt, Vec2 and Vec3 have y up.
 */
#include "engine/core/per_run.h"
#include "engine/frame_steps.h"
#include "engine/quick/host.h"
#include "engine/scene/placement.h"

#include <QMatrix4x4>
#include <QQmlProperty>

#include <fmt/format.h>

namespace Quillon {

/// Moves and stretches an item on top of its layout.
class OffsetTransform final : public QQuickTransform {
public:
    explicit OffsetTransform(QQuickItem& pItem) : QQuickTransform(&pItem), _item(pItem) { appendToItem(&pItem); }

    void Set(QPointF pShift, float pStretch) {
        // Refresh comes here for docked objects whether or not they moved; equal values cause no
        // update.
        if (pShift == _shift && pStretch == _stretch)
            return;
        _shift = pShift;
        _stretch = pStretch;
        update();
    }

    void applyTo(QMatrix4x4* pMatrix) const override {
        // Matrix calls act on a point from last to first: pivot to zero, stretch, pivot back,
        // shift. With the pivot at 50 and a stretch of 2, y = 70 becomes 90 before the shift.
        const auto pivot = static_cast<float>(_item.transformOriginPoint().y());
        pMatrix->translate(QVector3D(_shift));
        if (_stretch != 1) {
            pMatrix->translate(0, pivot);
            pMatrix->scale(1, _stretch);
            pMatrix->translate(0, -pivot);
        }
    }

private:
    QQuickItem& _item;
    QPointF _shift;
    float _stretch = 1;
};

namespace {

/// Keeps the ratio of the two scales finite.
constexpr float LEAST_SCALE = 1e-4f;

QHash<const QQuickItem*, SceneObject*> s_Objects;
PerRun<std::vector<Handle<SceneObject>>> s_Docked;

QPointF Middle(const QQuickItem& pItem) {
    return {pItem.width() / 2, pItem.height() / 2};
}

QPointF Downward(Vec2 pUpward) {
    return {pUpward.x, -pUpward.y};
}

Vec2 Upward(QPointF pDownward) {
    return {static_cast<float>(pDownward.x()), static_cast<float>(-pDownward.y())};
}

} // namespace

Placement::~Placement() {
    if (_owned)
        delete _native.data();
}

void Placement::Condemn() {
    _owned = true;
    if (_native)
        SetVisible(false);
}

QObject& Placement::Native() const {
    if (!_native)
        throw std::logic_error(fmt::format("'{}' was used after its template had gone", _object->Name()));
    return *_native;
}

UiPlacement::UiPlacement(QQuickItem* pItem, bool pOwned) : Placement(pItem, pOwned), _key(pItem) {}

UiPlacement::~UiPlacement() {
    // Goes by _key because the item itself may be gone, and leaves the entry alone if another
    // object has since taken it over.
    if (s_Objects.value(_key) == _object)
        s_Objects.remove(_key);
}

UiPlacement& UiPlacement::Of(const SceneObject& pObject) {
    auto* placement = dynamic_cast<UiPlacement*>(&pObject.Place());
    if (!placement)
        throw std::logic_error(fmt::format("'{}' is not a UI object", pObject.Name()));
    return *placement;
}

SceneObject* UiPlacement::Around(const QQuickItem* pItem) {
    for (; pItem; pItem = pItem->parentItem())
        if (SceneObject* object = s_Objects.value(pItem); object && object->IsAlive())
            return object;
    return nullptr;
}

void UiPlacement::Attach(SceneObject& pObject) {
    Placement::Attach(pObject);
    s_Objects.insert(_key, &pObject);
    QObject::connect(&Item(), &QQuickItem::visibleChanged, &_connections, [this] { _object->RefreshActivity(); });
    // An item deleted from elsewhere takes its object along. With _connections as context, both
    // connections end when it is destroyed.
    QObject::connect(&Item(), &QObject::destroyed, &_connections, [this] { _object->DestroyImmediate(); });
}

QQuickItem& UiPlacement::Item() const {
    return static_cast<QQuickItem&>(Native());
}

std::unique_ptr<Placement> UiPlacement::MakeChild() const {
    QObject* filler = Host::Get().CreateInline("import QtQuick; Item { anchors.fill: parent }", &Item());
    return std::make_unique<UiPlacement>(static_cast<QQuickItem*>(filler), true);
}

void UiPlacement::SetParent(Placement* pParent) {
    QQuickItem& parent = pParent ? Host::ContentOf(dynamic_cast<UiPlacement&>(*pParent).Item()) : Host::Get().Limbo();
    // The visual parent decides where the item is drawn, the QObject parent who deletes it, so
    // both change together.
    Item().setParentItem(&parent);
    Item().setParent(&parent);
}

void UiPlacement::Loosen() {
    // Anchors can set the size, so it is noted before they go and put back if it changed.
    const QSizeF size = Item().size();
    for (const char* anchor :
         {"fill", "centerIn", "left", "right", "top", "bottom", "horizontalCenter", "verticalCenter"})
        QQmlProperty(&Item(), QStringLiteral("anchors.") + anchor).reset();
    if (Item().size() != size)
        Item().setSize(size);
}

void UiPlacement::SetVisible(bool pVisible) {
    _visible = pVisible;
    Item().setVisible(pVisible);
}

bool UiPlacement::VisibleSelf() const {
    const QQuickItem* parent = Item().parentItem();
    // Under a hidden parent Qt's isVisible is false whatever the item's own setting, so there the
    // last value set counts.
    return !parent || parent->isVisible() ? Item().isVisible() : _visible;
}

bool UiPlacement::Visible() const {
    return _native && Item().isVisible();
}

QPointF UiPlacement::Home() const {
    const SceneObject* mount = _mount.Get();
    // The layout position is the top left corner, without the shift: (100, 40) with a size of 60
    // by 20 has its middle at (130, 50).
    if (!mount)
        return Item().position() + Middle(Item());
    // The mount's centre includes its own offset, and is carried from its parent's coordinates
    // into ours.
    const UiPlacement& other = Of(*mount);
    return Item().parentItem()->mapFromItem(other.Item().parentItem(), other.Centre());
}

QPointF UiPlacement::Centre() const {
    return Home() + Downward(_offset);
}

void UiPlacement::MoveCentreTo(QPointF pPoint) {
    // From a home at (130, 50) to the point (150, 20) the offset is (20, 30).
    SetOffset(Upward(pPoint - Home()));
}

void UiPlacement::SetOffset(Vec2 pOffset) {
    _offset = pOffset;
    Refresh();
}

void UiPlacement::DockTo(const SceneObject* pMount, bool pStayPut) {
    // Taken while the old place still counts. Staying at (130, 50) with a mount at (200, 50) gives
    // the offset (-70, 0); jumping gives (0, 0).
    const QPointF before = Centre();
    _mount = pMount;
    if (pMount && std::ranges::count(*s_Docked, Handle(_object)) == 0)
        s_Docked->emplace_back(_object);
    MoveCentreTo(pStayPut ? before : Home());
}

void UiPlacement::Refresh() {
    if (!_transform)
        _transform = new OffsetTransform(Item());
    // Undocked, the shift equals the offset; docked, it also bridges the gap between layout and
    // mount.
    _transform->Set(Centre() - Item().position() - Middle(Item()), _stretch);
}

const QQuickItem& UiPlacement::ParentFrame() const {
    return _object->Parent() ? Of(*_object->Parent()).Item() : Host::Get().Canvas();
}

Vec2 UiPlacement::CentreWithin(const QQuickItem& pFrame) const {
    const QQuickItem* parent = Item().parentItem();
    // The item may hang in a content item inside the parent object's item, and then its centre
    // needs mapping.
    return Upward((parent == &pFrame ? Centre() : pFrame.mapFromItem(parent, Centre())) - Middle(pFrame));
}

void UiPlacement::MoveCentreWithin(const QQuickItem& pFrame, Vec2 pPosition) {
    const QQuickItem* parent = Item().parentItem();
    const QPointF point = Middle(pFrame) + Downward(pPosition);
    MoveCentreTo(parent == &pFrame ? point : parent->mapFromItem(&pFrame, point));
}

Vec3 UiPlacement::LocalPosition() const {
    return CentreWithin(ParentFrame());
}

void UiPlacement::SetLocalPosition(Vec3 pPosition) {
    MoveCentreWithin(ParentFrame(), pPosition.XY());
}

Vec3 UiPlacement::Position() const {
    return Vec3(CentreWithin(Host::Get().Canvas())) / SceneObject::CANVAS_UNITS_PER_WORLD_UNIT;
}

void UiPlacement::SetPosition(Vec3 pPosition) {
    MoveCentreWithin(Host::Get().Canvas(), pPosition.XY() * SceneObject::CANVAS_UNITS_PER_WORLD_UNIT);
}

Vec3 UiPlacement::LocalScale() const {
    const auto scale = static_cast<float>(Item().scale());
    return {scale, scale * _stretch, scale};
}

void UiPlacement::SetLocalScale(Vec3 pScale) {
    const bool uniform = pScale.x == pScale.y;
    // Qt's item scale is one number for both axes, so y becomes a ratio to x: (0.5, 2) gives scale
    // 0.5 and stretch 4. With x = 0 and y = 1, LEAST_SCALE stands in for x and the stretch is
    // 10000; equal zeros stay zero.
    const float scale = uniform || std::abs(pScale.x) > LEAST_SCALE ? pScale.x : LEAST_SCALE;
    Item().setScale(scale);
    const float stretch = uniform ? 1 : pScale.y / scale;
    if (std::exchange(_stretch, stretch) != stretch)
        Refresh();
}

Vec3 UiPlacement::LocalEuler() const {
    return {0, 0, static_cast<float>(-Item().rotation())};
}

void UiPlacement::SetLocalEuler(Vec3 pDegrees) {
    Item().setRotation(-pDegrees.z);
}

void FrameSteps::FollowMounts() {
    // A docked object gets no notice when its mount moves, so its shift is worked out afresh.
    // Emptied handles go first because the loop dereferences each one.
    std::erase(*s_Docked, nullptr);
    for (const auto& object : *s_Docked)
        UiPlacement::Of(*object).Refresh();
}

} // namespace Quillon
