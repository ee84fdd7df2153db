/*
 * Holds the fixed table of games and looks a game up in it by ID. Find scans the rows in order and
 * returns a pointer into static storage, so callers such as the lobby and the tutorial may keep it
 * without owning it.
 */
#include "games/lobby/game_catalog.h"

#include "frame/analytics_token.h"
#include "frame/constants.h"
#include "frame/rdebug.h"

namespace Quillon::Kinetra {

namespace {

// A field that a row leaves out is empty or zero: Tag has no otherRule, so the tutorial speaks
// only its howToPlay. A practiceLevels of 0 makes the lobby offer the try button in place of the
// beginner one.
constexpr GameInfo GAMES[] = {
    {.id = GameID::Tag,
     .view = ViewName::ViewGameTag,
     .practiceLevels = 3,
     .playedEvent = Analytics::TAG_PLAYED,
     .tutorialHeader = "Tag Game Tutorial",
     .howToPlay = Constants::CALLOUT_TAG_HOWTO,
     .speed = 3,
     .balance = 2,
     .endurance = 1},
    {.id = GameID::RedLightGreenLight,
     .view = ViewName::ViewGameRedLightGreenLight,
     .practiceLevels = 0,
     .playedEvent = Analytics::RLGL_PLAYED,
     .tutorialHeader = "Red Light Green Light Game Tutorial",
     .howToPlay = Constants::CALLOUT_RLGL_HOWTO,
     .otherRule = Constants::RLGL_RED_RULE,
     .speed = 1,
     .balance = 3,
     .endurance = 2},
    {.id = GameID::Catch,
     .view = ViewName::ViewGameCatch,
     .practiceLevels = 2,
     .playedEvent = Analytics::CATCH_PLAYED,
     .tutorialHeader = "Catch Game Tutorial",
     .howToPlay = Constants::CALLOUT_CATCH_HOWTO,
     .speed = 2,
     .balance = 1,
     .endurance = 3},
};

} // namespace

const GameInfo* GameInfo::Find(GameID pId) {
    if (const auto* found = std::ranges::find(GAMES, pId, &GameInfo::id); found != std::end(GAMES))
        return found;
    RDebug::LogWarningFormat("No setup defined for game type '{0}'", EnumName(pId));
    return nullptr;
}

} // namespace Quillon::Kinetra
