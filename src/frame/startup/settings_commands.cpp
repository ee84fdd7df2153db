/*
 * Runs the load, save and reset commands through one fixed course: Execute sets the file name,
 * calls the subclass's Run and then reports to the owner. The launch count itself lives in the
 * application proxy. As no saved file is ever found, loading leaves that count untouched.
 */
#include "frame/startup/settings_commands.h"

#include "frame/application_proxy.h"
#include "frame/notifications.h"
#include "frame/rdebug.h"

namespace Quillon::Kinetra {

void LoadSaveCommand::SetFileName(std::string_view pName) {
    if (_fileName.empty())
        _fileName = pName;
    else
        RDebug::LogErrorFormat("({0}) - already set to `{1}`.", pName, _fileName);
}

bool LoadSaveCommand::SavedFileExists() const {
    if (_fileName.empty())
        RDebug::LogError("- _fileName not set.  Call SetFileName() first.");
    return false;
}

bool LoadSaveCommand::SaveTagExists(std::string_view pId) const {
    if (pId.empty())
        RDebug::LogErrorFormat("The save tag {0} does not exist.", pId);
    return false;
}

int LoadSaveCommand::Load(std::string_view pId, int pDefault) const {
    SaveTagExists(pId);
    return pDefault;
}

void BaseSettingsCommand::Execute(const Notification& pNotification) {
    // The name must be set before Run, because SavedFileExists logs an error while it is empty.
    SetFileName(FILE_NAME);
    Run(pNotification);
    // Success is reported whether or not Run found a file.
    NotifyOwner(true);
}

void LoadSettingsCommand::Run(const Notification&) {
    if (SavedFileExists())
        GetApplicationProxy()->SetAppLaunchCount(Load(ID_APP_LAUNCH_COUNT, 0));
}

void SaveSettingsCommand::Run(const Notification&) {
    Save(ID_APP_LAUNCH_COUNT, GetApplicationProxy()->GetAppLaunchCount());
}

void ResetSettingsCommand::Run(const Notification& pNotification) {
    RDebug::Log("- " + pNotification.name);
    // Reset comes before the notification, so that whoever saves in answer reads the values after
    // the reset.
    GetApplicationProxy()->Reset();
    SendNotification(Commands::SAVE_SETTINGS);
}

} // namespace Quillon::Kinetra
