#include "services/steps/fitness_test.h"

#include "engine/core/text.h"

namespace Quillon::Kinetra::Fitness {

void FitnessTest::OnCreated() {
    _statusText->SetText("");
    _signInButton->OnClick.Add(*this, [this] { SignIn(false); });
    _silentSignInButton->OnClick.Add(*this, [this] { SignIn(true); });
    _stepsButton->OnClick.Add(*this, [this] { ReadSteps(); });
    _signOutButton->OnClick.Add(*this, [this] {
        _fitnessManager.SignOut();
        _statusText->SetText("Signed out.");
    });
}

void FitnessTest::SignIn(bool pSilent) {
    _statusText->SetText(pSilent ? "Signing in silently" : "Signing in");
    _fitnessManager.SignIn(
        *this, [this](bool pSuccess) { Report(pSuccess ? "Response: True\n" : "Response: False\n"); }, pSilent);
}

void FitnessTest::ReadSteps() {
    const auto days = Text::ToInt(_daysField->GetText());
    if (!days || *days < 0)
        return _daysField->ShowError("Type a number of days");
    _statusText->SetText(fmt::format("Fetching step data for {} day(s)", *days));
    _fitnessManager.GetStepData(
        *this, [this](double pSteps) { Report(fmt::format("{} step(s)", pSteps)); }, *days);
}

void FitnessTest::Report(const std::string& pAnswer) {
    Log::Info(pAnswer);
    _statusText->SetText(pAnswer);
}

} // namespace Quillon::Kinetra::Fitness
