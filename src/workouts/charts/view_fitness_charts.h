#pragma once

#include "avatar/widgets/component_avatar_button.h"
#include "frame/views/view.h"
#include "workouts/charts/fitness_graph.h"

namespace Quillon::Kinetra {

class ViewFitnessCharts;

class ViewFitnessChartsMediator final : public ViewMediatorOf<ViewFitnessCharts> {
public:
    explicit ViewFitnessChartsMediator(View& pView);
};

/// A child's three graphs: a list to scroll when upright, slides to turn when on its side.
class ViewFitnessCharts final : public ViewOf<ViewFitnessChartsMediator> {
public:
    const UserDataPtr& CurrentUser() const { return _currentUser; }

private:
    void OnEnterUse() override;
    void OnUpdate(float pDeltaTime) override;

    void LoadUser(const UserDataPtr& pUser);
    void ChooseChild();
    void TurnPage(int pBy);
    void SetLandscapePage(int pPage);
    int LastPage() const { return static_cast<int>(_graphs.size()) - 1; }

    Bound<Button> _avatarButton{this, "avatarButton"};
    Bound<ComponentAvatarButton> _avatarButtonVisual{this, "portrait"};
    /// In the order of FitnessAssessmentType.
    BoundList<FitnessGraph> _graphs{this, "graph"};
    Bound<ScrollView> _portraitScrollView{this, "graphList"};
    Bound<Button> _prevGraphButton{this, "prevButton"};
    Bound<Button> _nextGraphButton{this, "nextButton"};
    /// Counts from 0. The slide follows it, and lies between two pages meanwhile.
    Property<int> _currentLandscapePage{this, "page"};
    Property<float> _slide{this, "slide"};
    Property<std::string> _childName{this, "childName"};

    UserDataPtr _currentUser;
    UserList _userList;
    Handle<FitnessGraph> _focusedGraph;
    Tween _sliding;
};

} // namespace Quillon::Kinetra
