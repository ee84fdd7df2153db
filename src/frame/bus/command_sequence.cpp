/*
 * Runs a list of commands, at most a set number at once. Each command's position moves from the
 * queued set to the running and then the completed set, while the command itself stays in the
 * list. Execute clears all this, lets Initialize add the commands and starts the first; each
 * NotifyComplete then starts more or ends the sequence.
 */
#include "frame/bus/command_sequence.h"

#include <algorithm>

namespace Quillon::Kinetra {

void CommandSequence::Execute(const Notification& pNotification) {
    _isRunning = _successState = true;
    _subcommands.clear();
    _runningCommandsSet = _completedCommandsSet = _queuedCommandsSet = {};
    _notificationRef = pNotification;
    // Set before Initialize, so that an override can raise the limit for its own run.
    _maxParallelCommands = 1;
    Retain();
    Initialize();
    if (_subcommands.empty())
        Complete(true);
    StartNewCommands();
}

// The position doubles as the index into the list, so it is taken before the command is appended.
int CommandSequence::AddSubcommand(CommandPtr pCommand) {
    const int position = TotalCommandsCount();
    pCommand->_owner = this;
    pCommand->_sequence = Life();
    _subcommands.push_back(std::move(pCommand));
    _queuedCommandsSet.AddIndex(position);
    return position;
}

// A sub-command that finishes at once comes back in here, so the counts are read anew on every turn.
void CommandSequence::StartNewCommands() {
    while (RunningCommandsCount() < _maxParallelCommands && QueuedCommandsCount() > 0) {
        const int position = _queuedCommandsSet.RemoveFirstIndex();
        // Marked as running before Execute, because a command that finishes inside it would
        // otherwise be ignored by NotifyComplete.
        _runningCommandsSet.AddIndex(position);
        _subcommands[position]->Execute(_notificationRef);
    }
}

// A step's own failure is not taken into account, so the commands after it still run.
void CommandSequence::NotifyComplete(const Command& pCommand, bool /*pSuccess*/) {
    const auto found = std::ranges::find(_subcommands, &pCommand, &CommandPtr::get);
    const int position = static_cast<int>(found - _subcommands.begin());
    // A second report from the same command stops here and cannot complete the sequence twice.
    if (!_runningCommandsSet.RemoveIndex(position))
        return;
    _completedCommandsSet.AddIndex(position);
    if (QueuedCommandsCount() > 0)
        StartNewCommands();
    else if (RunningCommandsCount() == 0)
        Complete(_successState);
}

void CommandSequence::HaltSequence() {
    if (!std::exchange(_isRunning, false))
        return;
    _successState = false;
    // A copy, since a cancelled command may report back at once and change the running set during
    // the loop.
    const auto running = RunningCommands();
    for (const auto& command : running)
        command->Cancel();
    if (running.empty())
        Complete(false);
}

Command* CommandSequence::SubcommandAtIndex(int pIndex) const {
    return pIndex >= 0 && pIndex < TotalCommandsCount() ? _subcommands[pIndex].get() : nullptr;
}

// The cast avoids integer division: 1 of 4 done gives 0.25, not 0.
double CommandSequence::Progress() const {
    return _subcommands.empty() ? 0 : static_cast<double>(CompletedCommandsCount()) / TotalCommandsCount();
}

std::vector<CommandPtr> CommandSequence::CommandsIn(const IndexSet& pSet) const {
    std::vector<CommandPtr> commands;
    pSet.EnumerateIndexes([&](int pIndex) { commands.push_back(_subcommands[pIndex]); });
    return commands;
}

} // namespace Quillon::Kinetra
