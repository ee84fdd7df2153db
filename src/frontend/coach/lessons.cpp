/*
 * Reads the lesson file into a list, in file order; a missing key throws, as at() does, and ends
 * the load.
 */
#include "frontend/coach/lessons.h"

#include "engine/io/files.h"

#include <nlohmann/json.hpp>

namespace Quillon::Kinetra {

std::vector<Lesson> LoadLessons() {
    std::vector<Lesson> lessons;
    for (const auto& entry : nlohmann::ordered_json::parse(Files::ReadResource("data/Lessons.json").value())) {
        Lesson lesson{entry.at("question"), entry.at("voice"), {}, entry.at("correct")};
        for (const auto& answer : entry.at("answers")) {
            // Named before the answer is added, so the count starts at 0: a question voiced by "Q"
            // gives "Q_0", then "Q_1".
            const std::string voice = lesson.QuestionVO + "_" + std::to_string(lesson.Answers.size());
            lesson.Answers.push_back({answer.at("name"), answer.at("icon"), answer.at("response"), voice});
        }
        lessons.push_back(std::move(lesson));
    }
    return lessons;
}

} // namespace Quillon::Kinetra
