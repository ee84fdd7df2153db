#pragma once

#include "avatar/figure/avatar_renderer.h"
#include "engine/ui/particles.h"
#include "engine/ui/widgets.h"
#include "engine/world/animator.h"

namespace Quillon::Kinetra {

/// The girl or the boy of the creation screen, who fidgets until chosen. Goes on Room/Candidate.
class ComponentGenderSelection final : public Component {
public:
    std::string Gender() const { return _gender; }
    const Handle<Button>& SelectionButton() const { return _selectionButton; }

    /// Wears the appearance in its own gender and, unless told to keep them, in its own colours.
    void InitializeAvatars(AvatarAppearance pAppearance, bool pKeepColours);
    /// The colours that it shows.
    Color GetSkinTone() const { return _skinTone; }
    Color GetHairTone() const { return _hairColor; }
    void SetSkinTone(Color pColour);
    void SetHairColor(Color pColour);

    /// Takes the middle of the screen; leaps out of it; comes back to its place as it was at first.
    void Selected();
    void Rejection();
    void Return();

private:
    void ScheduleAccent();
    /// Ends the present motion and plays the reaction.
    TweenFactory React(std::string_view pTrigger);

    Bound<AvatarRenderer> _avatar{this, "stage"};
    Bound<SceneObject> _carrier{this, "carrier"};
    Bound<SceneObject> _centreMarker{this, "centreMarker"};
    Bound<SceneObject> _skyMarker{this, "skyMarker"};
    Bound<Button> _selectionButton{this, "selectionButton"};
    Bound<ParticleEffect> _confetti{this, "confetti"};
    Property<std::string> _gender{this, "gender"};

    Handle<Animator> _animator;
    AvatarAppearance _initialAppearance;
    Color _skinTone;
    Color _hairColor;
    Tween _nextAccent;
    Scope _motion;
};

} // namespace Quillon::Kinetra
