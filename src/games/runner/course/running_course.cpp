#include "games/runner/course/running_course.h"

#include "engine/input/screen_reader.h"
#include "frame/rdebug.h"
#include "games/runner/course/weighted_probability_list.h"
#include "games/runner/runner_assets.h"

namespace Quillon::Kinetra {

namespace {

/// For each spawn difficulty, how often in a hundred each level of piece is drawn.
constexpr int DIFFICULTY_MAP[RunningCourseChallenge::MAX_SPAWN_DIFFICULTY][SegmentTemplate::MAX_DIFFICULTY + 1] = {
    {15, 80, 5, 0, 0, 0},  {10, 80, 10, 0, 0, 0}, {10, 75, 12, 3, 0, 0}, {10, 70, 13, 7, 0, 0}, {10, 50, 30, 10, 0, 0},
    {5, 40, 40, 15, 0, 0}, {5, 20, 55, 20, 0, 0}, {5, 10, 60, 25, 0, 0}, {5, 5, 65, 25, 0, 0},  {5, 5, 62, 28, 0, 0},
    {4, 5, 56, 30, 5, 0},  {4, 5, 46, 35, 10, 0}, {4, 5, 36, 40, 15, 0}, {4, 5, 21, 50, 20, 0}, {4, 5, 6, 60, 25, 0},
    {3, 4, 5, 51, 37, 0},  {3, 4, 5, 41, 47, 0},  {3, 4, 5, 25, 53, 10}, {2, 3, 4, 11, 60, 20}, {2, 3, 4, 11, 50, 30},
    {2, 3, 4, 11, 40, 40}, {2, 3, 4, 11, 30, 50}, {1, 2, 3, 4, 30, 60},  {1, 2, 3, 4, 20, 70},  {1, 2, 3, 4, 10, 80},
};

struct Setback {
    int from;
    int to;
};
/// A hit takes the spawn difficulty back by the first of these that it has reached.
constexpr Setback SETBACKS[] = {{16, 15}, {11, 5}, {1, 1}};

std::string SegmentName(int pNumber, bool pForScreenReader = false) {
    return fmt::format("Segment{}{:02}", pForScreenReader ? "Reader" : "", pNumber);
}

} // namespace

void RunningCourse::Init(int pDifficulty) {
    _forScreenReader = ScreenReader::IsEnabled();
    _templates = ParseSegmentTemplates(RUNNER_ASSETS.ReadText("Segments"));
    _startSegment = MakeSegment("SegmentStart");
    _endSegment = MakeSegment("SegmentEnd");
    InitSegmentPool(pDifficulty);
    EnableStartSegment();
}

Segment& RunningCourse::MakeSegment(const std::string& pName) {
    const auto found = _templates.find(pName);
    if (found == _templates.end())
        throw std::runtime_error("there is no course piece " + pName);
    return Segment::Create(found->second, Object(), _forScreenReader);
}

void RunningCourse::EnableStartSegment() {
    _startSegment->Enable({});
    _prevSegment = _startSegment;
    _activeSegments = {_startSegment};
}

void RunningCourse::DisableStartSegment() {
    _startSegment->Disable();
    std::erase(_activeSegments, _startSegment);
}

void RunningCourse::SpawnInitialSegments() {
    for (int count = 0; count < STARTING_LENGTH; ++count)
        SpawnNewSegment();
}

void RunningCourse::Attach(Segment& pSegment) {
    std::erase_if(_activeSegments, [](const auto& pPiece) { return !pPiece->IsActive(); });
    pSegment.Enable(_prevSegment->SocketPosition());
    _prevSegment = pSegment;
    _activeSegments.emplace_back(pSegment);
}

void RunningCourse::ResetRelativeToOrigin(float pOffset) {
    for (const auto& segment : _activeSegments)
        segment->Object().SetPosition(segment->Object().Position() - Vec3(0, 0, pOffset));
}

void RunningCourse::Pause() {
    for (const auto& segment : _activeSegments)
        segment->Pause();
}

void RunningCourse::Unpause() {
    for (const auto& segment : _activeSegments)
        segment->Unpause();
}

void RunningCoursePractice::InitSegmentPool(int pDifficulty) {
    SetLayout(ParseLevelFile(RUNNER_ASSETS.ReadText(fmt::format("PracticeLevel{0}", pDifficulty))));
}

void RunningCoursePractice::SetLayout(const std::vector<int>& pLayout) {
    Reset();
    for (const auto& segment : std::exchange(_segments, {}))
        segment->Object().Destroy();
    _levelLength = _startSegment->Length() + _endSegment->Length() / 2;
    for (const int number : pLayout) {
        _segments.emplace_back(MakeSegment(SegmentName(number)));
        _levelLength += _segments.back()->Length();
    }
}

void RunningCoursePractice::SpawnNewSegment() {
    if (_newestSegIndex < _segments.size())
        Attach(*_segments[_newestSegIndex++]);
    else if (!_endSegment->IsActive())
        Attach(*_endSegment);
}

void RunningCoursePractice::Reset() {
    _newestSegIndex = 0;
    for (const auto& segment : _segments)
        segment->Disable();
    _endSegment->Disable();
    _startSegment->Disable();
    EnableStartSegment();
}

void RunningCourseChallenge::InitSegmentPool(int) {
    for (int number = _forScreenReader ? TOTAL_AVAILABLE_SCREEN_READER_SEGMENTS : TOTAL_AVAILABLE_SEGMENTS; number > 0;
         --number) {
        Segment& segment = MakeSegment(SegmentName(number, _forScreenReader));
        _segmentMap.at(segment.Difficulty()).push_back({segment});
    }
    if (std::ranges::any_of(_segmentMap, [](const auto& pPools) { return pPools.empty(); }))
        throw std::runtime_error("a level of difficulty has no course piece");
}

Segment& RunningCourseChallenge::RandomizeSegment() {
    WeightedProbabilityList<int> levels;
    for (int level = SegmentTemplate::MAX_DIFFICULTY; level >= 0; --level)
        levels.Add(level, static_cast<float>(DIFFICULTY_MAP[_spawnDifficulty - 1][level]));
    auto& pools = _segmentMap.at(levels.GetRandom());
    SegmentPool& pool = pools[Random::Range(0, static_cast<int>(pools.size()))];
    for (auto copy = pool.rbegin(); copy != pool.rend(); ++copy)
        if (!(*copy)->IsActive())
            return **copy;
    return *pool.emplace_back(MakeSegment(pool.front()->Object().Name()));
}

void RunningCourseChallenge::SpawnNewSegment() {
    Attach(RandomizeSegment());
}

void RunningCourseChallenge::Reset() {
    RDebug::LogError("Rewinding the endless course is not implemented.");
}

void RunningCourseChallenge::IncreaseDifficulty() {
    _spawnDifficulty = std::min(_spawnDifficulty + 1, MAX_SPAWN_DIFFICULTY);
    _highestDifficulty = std::max(_highestDifficulty, _spawnDifficulty);
}

void RunningCourseChallenge::DecreaseDifficulty() {
    _spawnDifficulty =
        std::ranges::find_if(SETBACKS, [this](Setback pStep) { return _spawnDifficulty >= pStep.from; })->to;
}

} // namespace Quillon::Kinetra
