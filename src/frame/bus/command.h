#pragma once

#include "engine/bus/facade.h"

namespace Quillon::Kinetra {

class ApplicationProxy;
class CommandSequence;

/// One piece of work, run by the facade or as a step of a sequence. It lives until it has called NotifyOwner if it
/// asks to with Retain.
class Command : public CommandBase {
public:
    /// Whether it could be stopped.
    virtual bool Cancel() { return false; }
    bool HasOwner() const { return _sequence.IsAlive(); }

protected:
    /// For a command that finishes after Execute has returned.
    void Retain();
    /// Reports the end of the work. False if no sequence runs this command.
    bool NotifyOwner(bool pSuccess);

    static ApplicationProxy* GetApplicationProxy();

private:
    friend class CommandSequence;

    CommandSequence* _owner = nullptr;
    Lifetime _sequence;
};

using CommandPtr = std::shared_ptr<Command>;

} // namespace Quillon::Kinetra
