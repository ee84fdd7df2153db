#include "games/runner/course/segment_template.h"

#include "engine/core/text.h"

#include <algorithm>
#include <stdexcept>

namespace Quillon::Kinetra {

namespace {

constexpr size_t LINES_PER_PIECE = 4;
constexpr char NOTHING = '.';
const std::map<char, ObstacleType> SYMBOLS = {
    {'o', ObstacleType::None}, {'J', ObstacleType::Jump}, {'S', ObstacleType::Duck}, {'X', ObstacleType::Move}};

[[noreturn]] void Fail(std::string_view pHeading, std::string_view pReason) {
    throw std::runtime_error(fmt::format("the course piece '{}' {}", pHeading, pReason));
}

SegmentTemplate ParseHeading(const std::string& pHeading) {
    const auto words = Text::Split(pHeading, ' ');
    if (words.size() == 2) {
        if (const auto type = EnumFromName<SegmentType>(words[1]))
            return {.name = words[0], .type = *type};
        if (const auto level = Text::ToInt(words[1]); level && *level >= 0 && *level <= SegmentTemplate::MAX_DIFFICULTY)
            return {.name = words[0], .difficulty = *level};
    }
    Fail(pHeading, "needs a name and a difficulty");
}

void ParseLane(SegmentTemplate& pPiece, int pLane, std::string_view pSteps) {
    if (static_cast<float>(pSteps.size()) * SegmentTemplate::STEP_LENGTH != pPiece.length)
        Fail(pPiece.name, "has lanes of different lengths");
    for (size_t step = 0; step < pSteps.size(); ++step) {
        if (const auto symbol = SYMBOLS.find(pSteps[step]); symbol != SYMBOLS.end())
            pPiece.items.push_back({symbol->second, pLane, static_cast<float>(step) * SegmentTemplate::STEP_LENGTH});
        else if (pSteps[step] != NOTHING)
            Fail(pPiece.name, fmt::format("has the unknown sign '{}'", pSteps[step]));
    }
}

} // namespace

SegmentTemplates ParseSegmentTemplates(std::string_view pText) {
    std::vector<std::string> lines;
    for (const std::string& written : Text::Split(pText, '\n'))
        if (std::string line = Text::Trim(written); !line.empty() && !line.starts_with('#'))
            lines.push_back(std::move(line));

    SegmentTemplates pieces;
    for (size_t first = 0; first < lines.size(); first += LINES_PER_PIECE) {
        SegmentTemplate piece = ParseHeading(lines[first]);
        if (first + LINES_PER_PIECE > lines.size())
            Fail(piece.name, "needs three lanes");
        piece.length = static_cast<float>(lines[first + 1].size()) * SegmentTemplate::STEP_LENGTH;
        for (int lane = -1; lane <= 1; ++lane)
            ParseLane(piece, lane, lines[first + (lane + 2)]);
        std::ranges::stable_sort(piece.items, {}, &SegmentTemplate::Item::z);
        if (!pieces.emplace(piece.name, piece).second)
            Fail(piece.name, "is there twice");
    }
    return pieces;
}

std::vector<int> ParseLevelFile(std::string_view pText) {
    std::string text = Text::Trim(pText);
    std::ranges::replace(text, '\n', ',');
    std::vector<int> layout;
    for (const std::string& entry : Text::Split(text, ',')) {
        const std::string number = Text::Trim(entry);
        const auto value = Text::ToInt(number.starts_with('+') ? number.substr(1) : number);
        if (!value)
            throw std::runtime_error(fmt::format("'{}' in a level file is not the number of a piece", number));
        layout.push_back(*value);
    }
    return layout;
}

} // namespace Quillon::Kinetra
