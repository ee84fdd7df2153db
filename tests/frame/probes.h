#pragma once

#include "engine/quick/host.h"
#include "frame/popups/popup_manager.h"
#include "frame/views/view_manager.h"
#include "support/app.h"

namespace Quillon::Kinetra {

/// Stands in for a template for the rest of the run.
inline void Substitute(const std::string& pPath, std::string_view pBody) {
    Host::Get().Substitute(pPath, "import QtQuick\nimport Kinetra.Kit\n" + std::string(pBody));
}

/// A view that runs the Action in its token's body when it enters use.
class ProbeView final : public View {
    void OnEnterUse() override {
        if (const Action* action = Token()->Body.As<Action>())
            (*action)();
    }
};

/// Puts a ProbeView with one button in the place of every view but the splash.
inline void SubstituteViews() {
    for (const ViewName name : EnumValues<ViewName>()) {
        if (name <= ViewName::ViewSplash)
            continue;
        Substitute("UI/Views/" + EnumName(name), R"(Item { anchors.fill: parent
            Button { objectName: "play"; text: "Play"; anchors.centerIn: parent } })");
        Templates::Register<ProbeView>(EnumName(name));
    }
    // The top bar has tests of its own, and expects a player.
    if (SceneObject* bar = Scene::Find("PersistentHUD"))
        bar->DestroyImmediate();
}

/// Notes the bodies of one notification.
class Tap final : public Owner {
public:
    explicit Tap(std::string_view pName) {
        _mediator->Listen(pName, [this](const Body& pBody) { bodies.push_back(pBody); });
        Facade::RegisterMediator(_mediator);
    }

    std::vector<Body> bodies;

private:
    std::shared_ptr<RelayMediator> _mediator =
        std::make_shared<RelayMediator>(Facade::UniqueMediatorName(typeid(Tap)), *this);
};

/// The app at its first view, with probes for views.
class FrameTest : public testing::Test {
protected:
    FrameTest() {
        SubstituteViews();
        app.WaitForView(ViewName::ViewUserSelect);
    }

    App app;
};

} // namespace Quillon::Kinetra
