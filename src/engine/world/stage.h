#pragma once

#include "engine/io/asset_bundle.h"
#include "engine/scene/component.h"

namespace Quillon {

/// Looks along its object's z axis.
class Camera : public Component {
public:
    /// Vertical, in degrees.
    void SetFieldOfView(float pDegrees);
};

/// A rendered picture. Its sprite can be shown for as long as the pointer is kept.
class Snapshot {
public:
    explicit Snapshot(Sprite pSprite) : _sprite(std::move(pSprite)) {}
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    ~Snapshot();

    const Sprite& GetSprite() const { return _sprite; }
    bool Save(const std::filesystem::path& pFile) const;

private:
    Sprite _sprite;
};

using SnapshotPtr = std::shared_ptr<Snapshot>;

/// The kit's Stage: a 3D world shown in a rectangle of the UI, on a transparent ground unless the template says
/// otherwise. It draws only when something in it has changed.
class Stage : public Component {
public:
    /// The 3D object that everything on this stage goes under.
    SceneObject& Root() const { return *_root; }
    /// Placed by the template (cameraPosition, cameraTarget, fieldOfView), also when the screen turns.
    Camera& GetCamera() const { return *_camera; }

    /// Renders the stage as it will be at the end of this frame, at its size on screen. The stage must be active; to
    /// keep it out of sight, place it outside the window. Without a display the picture is blank.
    void Capture(const Owner& pOwner, std::function<void(SnapshotPtr)> pOnCaptured);

protected:
    void OnCreated() override;
    void OnLateUpdate(float pDeltaTime) override;
    void OnDestroyed() override;

private:
    void PlaceCamera();

    Property<Vec3> _cameraPosition{this, "cameraPosition"};
    Property<Vec3> _cameraTarget{this, "cameraTarget"};
    Property<float> _fieldOfView{this, "fieldOfView"};
    Handle<SceneObject> _root;
    Handle<Camera> _camera;
    std::optional<std::pair<Vec3, Vec3>> _placing;
    float _placedFieldOfView = 0;
};

} // namespace Quillon
