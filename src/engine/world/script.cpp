/*
 * Turns the text of a model or animation file into a tree of statements and reads typed values
 * back out of them. Parse splits lines at white space and keeps a stack of open blocks, so nesting
 * follows the braces, not the indentation. Number, Pair and Vector give the caller's default for a
 * missing option, while malformed numbers throw through Fail with the place that Parse recorded.
 */
#include "engine/world/script.h"

#include "engine/core/text.h"

#include <sstream>

namespace Quillon {

std::vector<Statement> Statement::Parse(std::string_view pFile, std::string_view pText) {
    Statement file{.place = std::string(pFile)};
    // The bottom entry holds the file's top-level statements. These pointers stay valid because a
    // block grows only while it is the innermost one, when nothing on the stack points into it.
    std::vector<Statement*> open{&file};
    Statement* current = nullptr;
    int number = 0;
    for (const std::string& line : Text::Split(pText, '\n')) {
        ++number;
        std::istringstream tokens(line);
        bool continued = false;
        for (std::string token; tokens >> token && !token.starts_with('#');) {
            if (token == "\\") {
                continued = true;
            } else if (token == "{" && current) {
                // A brace must follow its statement on the same line, or on one joined by a
                // backslash. Clearing current makes the next word start a child.
                open.push_back(std::exchange(current, nullptr));
            } else if (token == "{" || (token == "}" && open.size() == 1)) {
                file.Fail(fmt::format("stray brace in line {}", number));
            } else if (token == "}") {
                open.pop_back();
                current = nullptr;
            } else if (!current) {
                current = &open.back()->block.emplace_back(Statement{fmt::format("{}:{}", pFile, number), token});
            } else {
                // Splits at the first equals sign: "a=b=c" gives a and "b=c". A bare word and
                // "size=" both end up with an empty value.
                const size_t equals = std::min(token.find('='), token.size());
                current->arguments.emplace_back(token.substr(0, equals),
                                                token.substr(std::min(equals + 1, token.size())));
            }
        }
        if (!continued)
            current = nullptr;
    }
    if (open.size() > 1)
        open.back()->Fail("this block is never closed");
    return std::move(file.block);
}

void Statement::Fail(std::string_view pReason) const {
    throw std::runtime_error(fmt::format("{}: {}", place, pReason));
}

const std::string& Statement::Name() const {
    // Only the first argument counts, so a bare word that follows an option fails here.
    if (arguments.empty() || !arguments.front().second.empty())
        Fail(word + " needs a name");
    return arguments.front().first;
}

bool Statement::Flag(std::string_view pWord) const {
    return std::ranges::any_of(arguments,
                               [&](const auto& pEntry) { return pEntry.first == pWord && pEntry.second.empty(); });
}

// The first match that has a value wins if an option is repeated. The pointer leads into
// arguments.
const std::string* Statement::Find(std::string_view pOption) const {
    for (const auto& [name, value] : arguments)
        if (name == pOption && !value.empty())
            return &value;
    return nullptr;
}

std::vector<float> Statement::ParseNumbers(std::string_view pText) const {
    std::vector<float> numbers;
    for (const std::string& piece : Text::Split(pText, ',')) {
        const auto number = Text::ToFloat(piece);
        if (!number)
            Fail(fmt::format("'{}' is not a number", piece));
        numbers.push_back(*number);
    }
    return numbers;
}

Vec3 Statement::ParseVector(std::string_view pText) const {
    const auto numbers = ParseNumbers(pText);
    if (numbers.size() != 1 && numbers.size() != 3)
        Fail(fmt::format("'{}' should be one number or three", pText));
    return numbers.size() == 1 ? Vec3::All(numbers[0]) : Vec3(numbers[0], numbers[1], numbers[2]);
}

std::string Statement::String(std::string_view pOption, std::string_view pDefault) const {
    const std::string* value = Find(pOption);
    return value ? *value : std::string(pDefault);
}

float Statement::Number(std::string_view pOption, float pDefault) const {
    return Pair(pOption, {pDefault, pDefault}).x;
}

Vec2 Statement::Pair(std::string_view pOption, Vec2 pDefault) const {
    const std::string* value = Find(pOption);
    if (!value)
        return pDefault;
    const auto numbers = ParseNumbers(*value);
    // With three or more numbers the middle ones are ignored: "1,2,3" gives 1 and 3.
    return {numbers.front(), numbers.back()};
}

Vec3 Statement::Vector(std::string_view pOption, Vec3 pDefault) const {
    const std::string* value = Find(pOption);
    return value ? ParseVector(*value) : pDefault;
}

std::vector<Vec3> Statement::Points(std::string_view pOption) const {
    std::vector<Vec3> points;
    for (const std::string& piece : Text::Split(String(pOption), ';')) {
        auto numbers = ParseNumbers(piece);
        // Pads "0.5,1" with a z of 0, and drops anything after a third number.
        numbers.resize(3);
        points.emplace_back(numbers[0], numbers[1], numbers[2]);
    }
    if (points.size() < 2)
        Fail(fmt::format("{} needs two points or more", pOption));
    return points;
}

} // namespace Quillon
