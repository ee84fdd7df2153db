/*
 * Lists each per-run value as it is made, and empties the list from the back.
 */
#include "engine/core/per_run.h"

#include <vector>

namespace Quillon {
namespace {

std::vector<PerRunBase*>& InUse() {
    static std::vector<PerRunBase*> s_InUse;
    return s_InUse;
}

} // namespace

void PerRunBase::Enlist() {
    InUse().push_back(this);
}

void PerRunBase::ResetAll() {
    while (!InUse().empty()) {
        PerRunBase* last = InUse().back();
        // Leaves the list before Reset, so that a value made again by a destructor is listed anew
        // and reset by this same loop.
        InUse().pop_back();
        last->Reset();
    }
}

} // namespace Quillon
