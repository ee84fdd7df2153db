#include "games/runner/course/segment.h"

#include "engine/world/box_trigger.h"
#include "frame/constants.h"
#include "games/runner/runner_assets.h"

namespace Quillon::Kinetra {

namespace {

constexpr Vec3 HIDE_POS{0, 0, -60};
/// Wider than the lanes and higher than any jump.
constexpr float VOLUME_SIDE = 12;
constexpr float COIN_STAGGER_SECONDS = 0.05f;

const std::map<ObstacleType, std::string_view> MODELS = {{ObstacleType::None, "Coin"},
                                                         {ObstacleType::Jump, "ObstacleJump"},
                                                         {ObstacleType::Duck, "ObstacleSlide"},
                                                         {ObstacleType::Move, "ObstacleLane"}};

} // namespace

Segment& Segment::Create(const SegmentTemplate& pTemplate, const ObjectRef& pCourse, bool pForScreenReader) {
    Segment& segment = pCourse->CreateChild(pTemplate.name).AddComponent<Segment>();
    segment._type = pTemplate.type;
    segment._difficultyLevel = pTemplate.difficulty;
    segment._length = pTemplate.length;
    segment.SetActive(false);
    segment.AddVolume();
    for (const auto& item : pTemplate.items)
        segment.AddItem(item, pForScreenReader);
    if (pTemplate.type == Type::Start)
        RUNNER_ASSETS.MakeModel("StartLine", segment);
    else if (pTemplate.type == Type::End)
        RUNNER_ASSETS.MakeModel("FinishLine", segment).SetLocalPosition({0, 0, pTemplate.length / 2});
    segment.Disable();
    return segment;
}

void Segment::AddVolume() {
    Object().SetTag(std::string(Constants::TAG_SEGMENT));
    auto& volume = Object().AddComponent<BoxTrigger>();
    volume.center = {0, 0, _length / 2};
    volume.size = {VOLUME_SIDE, VOLUME_SIDE, _length};
}

void Segment::AddItem(const SegmentTemplate::Item& pItem, bool pForScreenReader) {
    const bool isSlide = pItem.obstacle == ObstacleType::Duck;
    if (pForScreenReader && !(pItem.lane == 0 && (isSlide || pItem.obstacle == ObstacleType::Jump)))
        return;
    SceneObject& item = RUNNER_ASSETS.MakeModel(MODELS.at(pItem.obstacle), Object());
    item.SetLocalPosition({static_cast<float>(pItem.lane) * LANE_SIZE, 0, pItem.z});
    if (pItem.obstacle == ObstacleType::None) {
        item.SetTag(std::string(Constants::TAG_COIN));
        _coins.emplace_back(item.AddComponent<Coin>());
    } else {
        item.SetTag(std::string(Constants::TAG_OBSTACLE));
        _obstacles.emplace_back(item.AddComponent<Obstacle>(pItem.obstacle, isSlide && pForScreenReader));
    }
}

void Segment::Enable(Vec3 pPos) {
    Object().SetPosition(pPos);
    SetActive(true);
    for (size_t index = 0; index < _coins.size(); ++index)
        _coins[index]->InitTweens(static_cast<float>(index) * COIN_STAGGER_SECONDS);
}

void Segment::Disable() {
    SetActive(false);
    Object().SetLocalPosition(HIDE_POS);
    for (const auto& coin : _coins)
        coin->ResetCoin();
    for (const auto& obstacle : _obstacles)
        obstacle->ResetObstacle();
}

void Segment::Pause() {
    for (const auto& coin : _coins)
        coin->Pause();
    for (const auto& obstacle : _obstacles)
        obstacle->Pause();
}

void Segment::Unpause() {
    for (const auto& coin : _coins)
        coin->Unpause();
    for (const auto& obstacle : _obstacles)
        obstacle->Unpause();
}

} // namespace Quillon::Kinetra
