#pragma once

#include "frame/bus/command.h"
#include "frame/bus/index_set.h"

namespace Quillon::Kinetra {

/// Runs sub-commands in order, a limited number at a time, and completes when all have reported. It succeeds
/// whatever they report, unless it was halted.
class CommandSequence : public Command {
public:
    void Execute(const Notification& pNotification) final;
    /// A report from a command that is not running is ignored.
    void NotifyComplete(const Command& pCommand, bool pSuccess);
    /// Asks the running sub-commands to cancel, and makes the sequence fail. The queued ones still run.
    void HaltSequence();

    /// Returns its position.
    int AddSubcommand(CommandPtr pCommand);
    /// Returns the limit, which is at least 1.
    int SetMaxParallelCommands(int pCount) { return _maxParallelCommands = std::max(pCount, 1); }
    int MaxParallelCommands() const { return _maxParallelCommands; }
    const Notification& NotificationReference() const { return _notificationRef; }
    bool IsRunning() const { return _isRunning; }

    Command* SubcommandAtIndex(int pIndex) const;
    double Progress() const;
    int TotalCommandsCount() const { return static_cast<int>(_subcommands.size()); }
    int RunningCommandsCount() const { return _runningCommandsSet.Count(); }
    int CompletedCommandsCount() const { return _completedCommandsSet.Count(); }
    int QueuedCommandsCount() const { return _queuedCommandsSet.Count(); }
    std::vector<CommandPtr> RunningCommands() const { return CommandsIn(_runningCommandsSet); }
    std::vector<CommandPtr> CompletedCommands() const { return CommandsIn(_completedCommandsSet); }
    std::vector<CommandPtr> QueuedCommands() const { return CommandsIn(_queuedCommandsSet); }

protected:
    /// Sets the limit and adds the sub-commands.
    virtual void Initialize() {}
    virtual void Complete(bool pSuccess) { NotifyOwner(pSuccess); }

private:
    void StartNewCommands();
    std::vector<CommandPtr> CommandsIn(const IndexSet& pSet) const;

    bool _isRunning = false;
    bool _successState = true;
    int _maxParallelCommands = 1;
    IndexSet _runningCommandsSet;
    IndexSet _completedCommandsSet;
    IndexSet _queuedCommandsSet;
    Notification _notificationRef;
    std::vector<CommandPtr> _subcommands;
};

} // namespace Quillon::Kinetra
