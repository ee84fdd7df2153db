#pragma once

#include "engine/io/asset_bundle.h"

namespace Quillon::Kinetra {

/// One of the coach's health questions. Its voice clips are in the common bundle.
struct Lesson {
    struct Answer {
        std::string Element;
        Sprite Icon;
        std::string Response;
        std::string ResponseVO;
    };

    std::string Question;
    std::string QuestionVO;
    /// Two or three.
    std::vector<Answer> Answers;
    int CorrectAnswer = 0;
};

/// From content/data/Lessons.json.
std::vector<Lesson> LoadLessons();

} // namespace Quillon::Kinetra
