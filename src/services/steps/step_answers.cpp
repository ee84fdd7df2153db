#include "services/steps/step_answers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <utility>

namespace Quillon::Kinetra::Fitness::StepAnswers {
namespace {

using Json = nlohmann::ordered_json;

/// A count is an int, as the API gives it: a number of another kind could make any sum. Throws on one that is not.
int Count(const Json& pValue) {
    const Json count = pValue.value("intVal", Json(0));
    const bool isInt = count.is_number_unsigned()
                           ? count.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                           : count.is_number_integer() && std::in_range<int>(count.get<std::int64_t>());
    if (!isInt)
        throw Json::type_error::create(302, "a count is not an int", nullptr);
    return count.get<int>();
}

/// A day without steps may lack its inner lists. Throws on anything that is no aggregate.
double SumSteps(const Json& pAggregate) {
    const auto list = [](const Json& pRecord, const char* pKey) { return pRecord.value(pKey, Json::array_t()); };
    double steps = 0;
    for (const Json& bucket : list(pAggregate, "bucket"))
        for (const Json& dataset : list(bucket, "dataset"))
            for (const Json& point : list(dataset, "point"))
                for (const Json& value : list(point, "value"))
                    steps += Count(value);
    return steps;
}

/// Seconds, no more than a clock can add to now. Throws on a value that is not a number.
std::int64_t Lifetime(const Json& pAnswer) {
    const auto found = pAnswer.find("expires_in");
    if (found == pAnswer.end())
        return 0;
    const double seconds = found->get<double>();
    return static_cast<std::int64_t>(std::clamp(seconds, 0.0, double{std::numeric_limits<int>::max()}));
}

} // namespace

std::optional<Token> ReadToken(std::string_view pText) {
    try {
        const Json answer = Json::parse(pText);
        Token token{.accessToken = answer.value("access_token", "")};
        token.authorization = answer.value("token_type", "") + " " + token.accessToken;
        token.expiresInSeconds = Lifetime(answer);
        return token;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::optional<double> ReadStepCount(std::string_view pText) {
    try {
        return SumSteps(Json::parse(pText));
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

} // namespace Quillon::Kinetra::Fitness::StepAnswers
