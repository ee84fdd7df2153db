#pragma once

#include "services/steps/fitness_manager.h"

#include <QDateTime>

#include <vector>

namespace Quillon::Kinetra::Fitness {

/// The bridge to a device's health store.
class HealthStore {
public:
    using SamplesReceived = std::function<void(const std::vector<double>& pSamples)>;

    virtual ~HealthStore() = default;
    virtual bool IsHealthDataAvailable() const = 0;
    /// Answers on the main thread, and not after the bridge has been destroyed.
    virtual void ReadStepSamples(const QDateTime& pFrom, const QDateTime& pTo, SamplesReceived pOnReceived) = 0;
};

/// A desktop has no health store.
class DesktopHealthStore final : public HealthStore {
public:
    bool IsHealthDataAvailable() const override { return false; }
    void ReadStepSamples(const QDateTime&, const QDateTime&, SamplesReceived pOnReceived) override { pOnReceived({}); }
};

/// Reads steps from the device's health store, which needs no account.
class AppleHealthKitManager final : public IFitnessManager {
public:
    explicit AppleHealthKitManager(std::unique_ptr<HealthStore> pHealthStore) : _healthStore(std::move(pHealthStore)) {}

    void SignIn(const Owner&, FitnessSignInComplete pOnComplete, bool) override { pOnComplete(true); }
    void SignOut() override {}
    /// Answers 0 where there is no health data.
    void GetStepData(const Owner& pCaller, FitnessStepDataComplete pOnComplete, int pDays) override;

private:
    std::unique_ptr<HealthStore> _healthStore;
};

} // namespace Quillon::Kinetra::Fitness
