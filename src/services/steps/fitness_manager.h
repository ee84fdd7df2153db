#pragma once

#include "engine/core/lifetime.h"

#include <functional>

namespace Quillon::Kinetra {
class UserProxy;
}

namespace Quillon::Kinetra::Fitness {

using FitnessSignInComplete = std::function<void(bool pSuccess)>;
using FitnessStepDataComplete = std::function<void(double pSteps)>;

/// The steps that a read reports when it has failed.
inline constexpr double FAILED_READ = -1;

/// A source of step counts. A callback is dropped when its caller has ended.
class IFitnessManager : public Owner {
public:
    /// Whether the player has claimed the step reward on this local day.
    bool HasCheckedToday(const UserProxy& pUser) const;
    void MarkCheckedToday(UserProxy& pUser) const;

    /// Always answers. A silent sign-in shows nothing to the user.
    virtual void SignIn(const Owner& pCaller, FitnessSignInComplete pOnComplete, bool pSilent) = 0;
    virtual void SignOut() = 0;
    /// Adds up the steps of the whole local days before today.
    virtual void GetStepData(const Owner& pCaller, FitnessStepDataComplete pOnComplete, int pDays) = 0;
};

} // namespace Quillon::Kinetra::Fitness
