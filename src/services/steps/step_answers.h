#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The answers of the health-data web API, which are read without trust.
namespace Quillon::Kinetra::Fitness::StepAnswers {

struct Token {
    /// The "Authorization" header's value: the token's type, a space, and the token.
    std::string authorization;
    /// Empty when the answer carries none, such as an error's.
    std::string accessToken;
    std::int64_t expiresInSeconds = 0;
};

/// None for a text that is not a token's answer.
std::optional<Token> ReadToken(std::string_view pText);

/// The steps of every day of the answer. None for a text that is not an aggregate.
std::optional<double> ReadStepCount(std::string_view pText);

} // namespace Quillon::Kinetra::Fitness::StepAnswers
