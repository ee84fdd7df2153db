#pragma once

#include "engine/ui/widgets.h"
#include "services/steps/google_fitness_manager.h"

namespace Quillon::Kinetra::Fitness {

/// A diagnostic scene for trying the web provider's settings by hand.
class FitnessTest final : public Component {
private:
    void OnCreated() override;
    void SignIn(bool pSilent);
    void ReadSteps();
    void Report(const std::string& pAnswer);

    Bound<Label> _statusText{this, "statusText"};
    Bound<InputField> _daysField{this, "daysField"};
    Bound<Button> _signInButton{this, "signInButton"};
    Bound<Button> _silentSignInButton{this, "silentSignInButton"};
    Bound<Button> _signOutButton{this, "signOutButton"};
    Bound<Button> _stepsButton{this, "stepsButton"};
    /// Does nothing when pressed.
    Bound<Button> _checkButton{this, "checkButton"};
    GoogleFitnessManager _fitnessManager{GoogleFitnessManager::Configuration::FromSettings()};
};

} // namespace Quillon::Kinetra::Fitness
