#pragma once

#include "frame/bus/command.h"

namespace Quillon::Kinetra {

/// Base of the commands on the settings file. No such file is kept: nothing is found and nothing is written, so the
/// launch count lasts for one run.
class LoadSaveCommand : public Command {
protected:
    /// Can be set once.
    void SetFileName(std::string_view pName);
    bool SavedFileExists() const;
    bool SaveTagExists(std::string_view pId) const;
    int Load(std::string_view pId, int pDefault) const;
    void Save(std::string_view /*pId*/, int /*pValue*/) const {}

private:
    std::string _fileName;
};

class BaseSettingsCommand : public LoadSaveCommand {
public:
    void Execute(const Notification& pNotification) final;

protected:
    static constexpr std::string_view FILE_NAME = "Settings.txt";
    static constexpr std::string_view ID_APP_LAUNCH_COUNT = "AppLaunchCount";

    virtual void Run(const Notification& pNotification) = 0;
};

class LoadSettingsCommand final : public BaseSettingsCommand {
    void Run(const Notification& pNotification) override;
};

class SaveSettingsCommand final : public BaseSettingsCommand {
    void Run(const Notification& pNotification) override;
};

class ResetSettingsCommand final : public BaseSettingsCommand {
    void Run(const Notification& pNotification) override;
};

} // namespace Quillon::Kinetra
