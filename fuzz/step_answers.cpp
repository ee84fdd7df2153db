// The health-data web API's answers: a token's and a day's steps.
#include "services/steps/step_answers.h"
#include "fuzz_check.h"

#include <cmath>
#include <limits>

using namespace Quillon::Kinetra;
using namespace Quillon::Kinetra::Fitness;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t pSize) {
    if (pSize == 0)
        return 0;
    // The first byte chooses the answer.
    const std::string_view text = Fuzz::Text(pData + 1, pSize - 1);
    if (pData[0] % 2) {
        if (const auto token = StepAnswers::ReadToken(text))
            FUZZ_CHECK(token->authorization.ends_with(" " + token->accessToken) && token->expiresInSeconds >= 0 &&
                       token->expiresInSeconds <= std::numeric_limits<int>::max());
    } else if (const auto steps = StepAnswers::ReadStepCount(text)) {
        FUZZ_CHECK(std::isfinite(*steps));
    }
    return 0;
}
