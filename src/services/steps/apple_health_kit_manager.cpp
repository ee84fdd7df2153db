#include "services/steps/apple_health_kit_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "frame/popups/popup_token.h"

#include <numeric>

namespace Quillon::Kinetra::Fitness {

void AppleHealthKitManager::GetStepData(const Owner& pCaller, FitnessStepDataComplete pOnComplete, int pDays) {
    if (!_healthStore->IsHealthDataAvailable())
        return pOnComplete(0);
    const QDate today = Time::Today();
    _healthStore->ReadStepSamples(
        today.addDays(-pDays).startOfDay(), today.startOfDay(),
        [answer = WhileAlive(pCaller, std::move(pOnComplete))](const std::vector<double>& pSamples) {
            const double steps = std::accumulate(pSamples.begin(), pSamples.end(), 0.0);
            Log::Info(fmt::format("AppleHealthKitManager::DataQuantityReceivedHandler() steps:{}", steps));
            answer(steps);
        });
}

} // namespace Quillon::Kinetra::Fitness
