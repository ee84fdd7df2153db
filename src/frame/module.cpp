/*
 * Registers the frame's component classes with Templates, each under a string equal to its class
 * name. RegisterFrame does it in three groups: the scaffold and managers, then the start-up view
 * and popups, then the widgets.
 */
#include "frame/module.h"

#include "frame/popups/popup_manager.h"
#include "frame/startup/app_scaffold.h"
#include "frame/startup/popup_forced_update.h"
#include "frame/startup/view_splash.h"
#include "frame/views/view_manager.h"
#include "frame/widgets/accessibility.h"
#include "frame/widgets/layout_widgets.h"
#include "frame/widgets/loading_spinner.h"
#include "frame/widgets/orientation_swaps.h"
#include "frame/widgets/paged_tile_selector.h"

namespace Quillon::Kinetra {

// A component added to the frame needs its line here before Templates can know it by name. The
// compiler checks the type argument but not the string, so a misspelt name still builds.
void RegisterFrame() {
    Templates::Register<AppScaffold>("AppScaffold");
    Templates::Register<OrientationManager>("OrientationManager");
    Templates::Register<ViewManager>("ViewManager");
    Templates::Register<PopupManager>("PopupManager");

    Templates::Register<ViewSplash>("ViewSplash");
    Templates::Register<PopupModal>("PopupModal");
    Templates::Register<PopupForcedUpdate>("PopupForcedUpdate");

    Templates::Register<DropdownFocusHelper>("DropdownFocusHelper");
    Templates::Register<LoadingSpinner>("LoadingSpinner");
    Templates::Register<MoveToSceneObject>("MoveToSceneObject");
    Templates::Register<MoveToUICanvasFront>("MoveToUICanvasFront");
    Templates::Register<OrientationLayoutSwap>("OrientationLayoutSwap");
    Templates::Register<OrientationNavigationSwap>("OrientationNavigationSwap");
    Templates::Register<PagedTileSelector>("PagedTileSelector");
    Templates::Register<RoundedCornersAdjuster>("RoundedCornersAdjuster");
}

} // namespace Quillon::Kinetra
