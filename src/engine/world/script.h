#pragma once

#include "engine/core/vector.h"

#include <string>
#include <vector>

namespace Quillon {

/// One line of a model or animation file: a word, then bare words and name=value options, then perhaps a { block }.
struct Statement {
    /// Throws, with the file and the line, if the braces do not match.
    static std::vector<Statement> Parse(std::string_view pFile, std::string_view pText);

    /// Throws a fault that names the file and the line.
    [[noreturn]] void Fail(std::string_view pReason) const;
    /// The first bare word.
    const std::string& Name() const;
    bool Flag(std::string_view pWord) const;
    const std::string* Find(std::string_view pOption) const;

    std::vector<float> ParseNumbers(std::string_view pText) const;
    /// "x,y,z", or one number for all three.
    Vec3 ParseVector(std::string_view pText) const;

    std::string String(std::string_view pOption, std::string_view pDefault = {}) const;
    float Number(std::string_view pOption, float pDefault) const;
    /// "a,b", or one number for both.
    Vec2 Pair(std::string_view pOption, Vec2 pDefault) const;
    Vec3 Vector(std::string_view pOption, Vec3 pDefault = {}) const;
    /// "x,y;x,y;..." or with z, at least two.
    std::vector<Vec3> Points(std::string_view pOption) const;

    std::string place;
    std::string word;
    /// In order; a bare word has no value.
    std::vector<std::pair<std::string, std::string>> arguments;
    std::vector<Statement> block;
};

} // namespace Quillon
