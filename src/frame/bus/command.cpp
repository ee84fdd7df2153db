/*
 * Keeps commands alive while their work goes on, and passes their result to the sequence that runs
 * them.
 */
#include "frame/bus/command.h"

#include "engine/core/per_run.h"
#include "engine/scene/scene.h"
#include "frame/application_proxy.h"
#include "frame/bus/command_sequence.h"

#include <set>

namespace Quillon::Kinetra {

namespace {
PerRun<std::set<std::shared_ptr<CommandBase>>> s_Retained;
}

void Command::Retain() {
    s_Retained->insert(shared_from_this());
}

bool Command::NotifyOwner(bool pSuccess) {
    // The hold moves to the end of the frame instead of ending here, since this method still uses
    // the command's members below.
    if (auto retained = s_Retained->extract(shared_from_this()))
        Scene::KeepUntilEndOfFrame(std::move(retained.value()));
    if (!HasOwner())
        return false;
    _owner->NotifyComplete(*this, pSuccess);
    return true;
}

ApplicationProxy* Command::GetApplicationProxy() {
    return Facade::RetrieveProxy<ApplicationProxy>();
}

} // namespace Quillon::Kinetra
