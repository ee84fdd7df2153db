/*
 * Checks the rules that the player proxy applies on top of the plain user record: when progress is
 * saved and announced, how unlocks are counted, which field belongs to which game, and how double
 * points and muting carry on. The fixture makes a blank user the active one, and tests compare the
 * proxy's answers with that record or with what was stored.
 */
#include "data/data_fixture.h"

#include "engine/core/clock.h"

namespace Quillon::Kinetra {
namespace {

using Defines::Achievements;
using testing::ElementsAre;

class ActivePlayer : public DataFixture {
    void SetUp() override {
        Start();
        Player().SetUser(std::make_shared<UserData>());
    }
};

TEST_F(ActivePlayer, ANewTierIsSavedAtOnceWithTheCountThatEarnedIt) {
    Player().SetTotalGreenLightsAllTime(14);
    // A count of 14 earns nothing and is not saved by itself, so the store still has no user.
    // Reaching 15 saves the user together with that count.
    EXPECT_TRUE(Stored().users.empty());

    Player().SetTotalGreenLightsAllTime(15);
    EXPECT_EQ(Stored().users.at(0)->Total_Green_Lights, 15);
    EXPECT_TRUE(Stored().users.at(0)->HasNotificationAvailable);

    Player().SetHasNotificationAvailable(false);
    // A fall to 0 and a climb back to 14 must not announce the earned tier again, and 24 does not
    // reach the next one.
    for (const int count : {24, 0, 14})
        Player().SetTotalGreenLightsAllTime(count);
    EXPECT_FALSE(Player().HasNotificationAvailable());

    Player().SetTotalGreenLightsAllTime(40);
    EXPECT_THAT(*Stored().users.at(0)->AchievementsToBeViewed,
                ElementsAre(static_cast<int>(Achievements::GreenLights)));
    EXPECT_EQ(Stored().users.at(0)->Total_Green_Lights, 40);
}

TEST_F(ActivePlayer, TemporaryPlayersAndNobodyLeaveNoTrace) {
    // A temporary player and no player at all take the same calls without failing and without
    // being saved.
    for (const UserDataPtr& user : {std::make_shared<UserData>(UserData{.IsTempUser = true}), UserDataPtr()}) {
        Player().SetUser(user);
        Player().SetTotalCoinsAllTime(100);
        Player().AddAllUnlockables();
        EXPECT_FALSE(Player().HasNotificationAvailable());
        EXPECT_TRUE(Stored().users.empty());
    }
}

TEST_F(ActivePlayer, UnlocksAreCountedOnceBeyondTheDefaults) {
    EXPECT_EQ(Player().GetAchievementScore(Achievements::OutfitsUnlocked), 0);
    EXPECT_EQ(Player().GetAchievementScore(Achievements::CelebrationsUnlocked), 0);
    EXPECT_EQ(Player().GetAchievementScore(Achievements::MAX), -1);

    Player().UnlockOutfit(12);
    Player().UnlockOutfit(12);
    // The second unlock is appended to the string as well, but the count takes 12 once and leaves
    // out the six outfits owned from the start.
    EXPECT_EQ(Player().GetUser()->OwnedOutfitsString, "0:36:10:11:7:40:12:12");
    EXPECT_EQ(Player().TotaOutfitsUnlockedAllTime(), 1);

    Player().AddAllUnlockables();
    EXPECT_EQ(Player().TotaOutfitsUnlockedAllTime(), 46);
    EXPECT_EQ(Player().TotalCelebrationsUnlockedAllTime(), 15);
}

TEST_F(ActivePlayer, GamesHaveTheirFieldsInReverseOrder) {
    Player().SetGameLevel(GameID::Tag, 2);
    Player().SetShownLevel(GameID::RedLightGreenLight, 3);
    Player().SetGameHighScore(GameID::Catch, 70);
    const UserData& user = *Player().GetUser();
    EXPECT_THAT((std::array{user.Game3, user.Game2Shown, user.HighScoreGame1}), ElementsAre(2, 3, 70));
    // 7 is no game: its level reads -1 and its high score 0.
    EXPECT_EQ(Player().GetGameLevel(GameID{7}), -1);
    EXPECT_EQ(Player().GetGameHighScore(GameID{7}), 0);
}

TEST_F(ActivePlayer, DoublePointsAreNeverCutShort) {
    Player().SetMultiplierEndTime(Time::Now().addSecs(2));
    // The earlier end time is ignored, so the points still run for the 2 seconds first given and
    // are over after 3.
    Player().SetMultiplierEndTime(Time::Now().addSecs(-5));
    EXPECT_TRUE(Player().IsPointMultiplierActive());
    Rig().Advance(3);
    EXPECT_FALSE(Player().IsPointMultiplierActive());
}

TEST_F(ActivePlayer, TheNextPlayerTakesOverWhatWasMuted) {
    NoUserAudio::s_MusicMuted = true;
    Player().SetUser(nullptr);
    Player().SetUser(Sample::NewPlayer(1));
    // Music() reads true when the music is muted. The setting made while nobody played passes to
    // the first player only; the next one starts with music on.
    EXPECT_TRUE(Player().Music() && !Player().Sound());
    Player().SetUser(Sample::NewPlayer(2));
    EXPECT_FALSE(Player().Music());
}

} // namespace
} // namespace Quillon::Kinetra
