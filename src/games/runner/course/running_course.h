#pragma once

#include "games/runner/course/segment.h"

#include <array>

namespace Quillon::Kinetra {

/// Lays pieces end to end ahead of the player.
class RunningCourse : public Component {
public:
    static constexpr int STARTING_LENGTH = 3;
    static constexpr int TOTAL_AVAILABLE_SEGMENTS = 60;
    static constexpr int TOTAL_AVAILABLE_SCREEN_READER_SEGMENTS = 6;

    /// Makes and parks every piece, and puts the start piece at the origin.
    void Init(int pDifficulty);
    void SpawnInitialSegments();
    virtual void SpawnNewSegment() = 0;
    /// Goes back to the start piece alone.
    virtual void Reset() = 0;
    void DisableStartSegment();
    /// Moves the pieces in play back by this much.
    void ResetRelativeToOrigin(float pOffset);
    void Pause();
    void Unpause();

    /// The pieces in play, oldest first.
    const std::vector<Handle<Segment>>& GetCurrentActiveSegments() const { return _activeSegments; }
    /// The distance to the finish line; infinite where there is none.
    virtual float LevelLength() const = 0;

protected:
    virtual void InitSegmentPool(int pDifficulty) = 0;
    Segment& MakeSegment(const std::string& pName);
    void EnableStartSegment();
    /// Puts a piece at the end of the course.
    void Attach(Segment& pSegment);

    Handle<Segment> _startSegment;
    Handle<Segment> _endSegment;
    bool _forScreenReader = false;

private:
    SegmentTemplates _templates;
    Handle<Segment> _prevSegment;
    std::vector<Handle<Segment>> _activeSegments;
};

/// The fixed course of a practice level.
class RunningCoursePractice final : public RunningCourse {
public:
    /// Makes the pieces with these numbers, in place of any it had, and goes back to the start.
    void SetLayout(const std::vector<int>& pLayout);
    void SpawnNewSegment() override;
    void Reset() override;
    float LevelLength() const override { return _levelLength; }

private:
    void InitSegmentPool(int pDifficulty) override;

    std::vector<Handle<Segment>> _segments;
    size_t _newestSegIndex = 0;
    float _levelLength = 0;
};

/// The endless course, which gets harder with every piece that is cleared and easier with every hit.
class RunningCourseChallenge final : public RunningCourse {
public:
    static constexpr int MAX_SPAWN_DIFFICULTY = 25;

    void SpawnNewSegment() override;
    void Reset() override;
    float LevelLength() const override { return std::numeric_limits<float>::infinity(); }

    void IncreaseDifficulty();
    void DecreaseDifficulty();
    /// The row of the difficulty map that is in use, from 1.
    int GetDifficulty() const { return _spawnDifficulty; }
    int GetMaxDifficulty() const { return _highestDifficulty; }

private:
    /// The copies that have been made of one template.
    using SegmentPool = std::vector<Handle<Segment>>;

    void InitSegmentPool(int pDifficulty) override;
    Segment& RandomizeSegment();

    std::array<std::vector<SegmentPool>, SegmentTemplate::MAX_DIFFICULTY + 1> _segmentMap;
    int _spawnDifficulty = 1;
    int _highestDifficulty = 0;
};

} // namespace Quillon::Kinetra
