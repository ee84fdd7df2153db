/*
 * Pins down the exact JSON that StoreDocument writes and the transfer strings that carry it.
 * ValueText and Wrapped are opposites, one cutting a record's value out of a document and the
 * other building a document around a value, so a record can go from text to object and back and be
 * compared byte for byte. Hex turns such documents into transfer strings for Transfer::Decode. The
 * later tests feed the same readers wrong, hostile and randomly damaged text.
 */
#include "data/data_fixture.h"

#include "data/store/profile_check.h"
#include "data/store/transfer.h"

#include <QTimeZone>

namespace Quillon::Kinetra {
namespace {

using StoreFormat = DataFixture;
using testing::HasSubstr;
using testing::Not;

// Puts the value alone into a new document and cuts it out again. It starts behind "value":, which
// is 8 characters long, and leaves off the 2 closing braces of the entry and the document, so
// {"K":{"__type":"any","value":5}} gives 5. With a second key in the document the end would be
// wrong.
template <class T>
std::string ValueText(const T& pValue) {
    StoreDocument document;
    document.Put(pValue);
    const std::string text = document.Text();
    const size_t start = text.find("\"value\":") + 8;
    return text.substr(start, text.size() - start - 2);
}

// Doubled braces are how fmt writes single ones. The type is given as "any", so the tests also
// show that reading does not depend on the type's name.
std::string Wrapped(std::string_view pKey, std::string_view pValue) {
    return fmt::format(R"({{"{}":{{"__type":"any","value":{}}}}})", pKey, pValue);
}

// Qt writes these digits in lower case, while an exported transfer has capitals, so decoding must
// take both.
std::string Hex(const std::string& pText) {
    return QByteArray::fromStdString(pText).toHex().toStdString();
}

// Files that earlier versions wrote must read back and be written again byte for byte.
TEST_F(StoreFormat, EveryRecordSurvivesUnchanged) {
    // The times have digits below a millisecond, which QDateTime cannot hold, and keys such as
    // "weigthInLbs" and "ComlpetedDailyWorkout" are spelled as the files have them. Both are part
    // of the format: correcting a key would lose the value in existing files.
    const std::string users =
        R"([{"Index":4,"TeamAbbreviation":"OWL","Gender":"Boy","Outfit":"Ninja","SkinTone":"EBCCC7","HairColor":"",)"
        R"("OwnedOutfitsString":"0:36","NewOutfitsString":"36","NewCelebrationsString":"2","HasSeenFtux":true,)"
        R"("HasSeenAvatarFtux":false,"Game1":12,"Game2":13,"Game3":14,"HighScoreGame1":15,"HighScoreGame2":16,)"
        R"("HighScoreGame3":17,"Game1Shown":18,"Game2Shown":19,"Game3Shown":20,"Sound":true,"Music":false,)"
        R"("PocketRewardsTimeStamp":23,"ScoreAwarded":24,"ScoreTotal":25,"ScoreTarget":26,"LootTarget":27,)"
        R"("LootBoxesEarned":"28","SpeedLevel":29,"SpeedProgress":30,"BalanceLevel":31,"BalanceProgress":32,)"
        R"("StrengthLevel":33,"StrengthProgress":34,"CurrentSelectedCelebration":35,"TotalJumps":36,"TotalCoins":37,)"
        R"("TotalDistance":38,"TotalSteps":39,"TotalTAGPlayed":40,"TotalRLGLPlayed":41,"TotalCatchPlayed":42,)"
        R"("TotalWorkouts":43,"TotalDailyWorkouts":44,"Total6StarWorkouts":45,"TotalSelfReports":46,)"
        R"("TotalPlayPoints":47,"TotalObstaclesDodged":48,"TotalBallsCaught":49,"TotalGreenLights":50,)"
        R"("MultiplierTime":133485984001234567,"UnlockedCelebrationsList":[3,13],"CurrentSelectedBackground":5,)"
        R"("NextDailyReset":"3/6/2024","CompletedWorkouts":"-3-5","DailyWorkout":6,"ComlpetedDailyWorkout":true,)"
        R"("HasNotificationAvailable":false,"AchievementsToBeViewed":[16],"IsOfAge":true,)"
        R"("ActivityData":[{"activityCompletedTime":133485984009999999,"timeInSeconds":90,"workout":2}],)"
        R"("AssessmentData":[{"assessmentCompletedTime":133485984000000001,"name":"A \"B\" }\\\n",)"
        R"("birthday":130775904000000000,"heightInInches":4,"weigthInLbs":5,"numberOfPushups":6,"secondsInPlank":7,)"
        R"("verticalJumpHeightInInches":8,"question1Answer":1,"question2Answer":2,"question3Answer":3}],)"
        R"("ActivityPlan":{"compoundWorkoutList":[1,8],"compoundWorkoutLengthSeconds":300},)"
        R"("ActivityPlanLastCompleted":133485984000000003,"Nickname":"Zoë"}])";
    // 9007199254740993 is 2^53 + 1, the first whole number that a double cannot hold. It comes
    // back unchanged only if it does not pass through one.
    const std::string parent =
        R"({"Initialized":true,"ParentEmail":"a@example.org","Zipcode":"00000","Passcode":"0123","ChildData":[)"
        R"({"UserId":"","UserIndex":1,"Birthdate":"2012-3-7","Gender":"other","Nickname":"",)"
        R"("CachedActivities":[{"guid":"a","id":"squats","amount":1.67,"unit":"minutes"}],)"
        R"("CachedAssessments":[{"guid":"b","weight":70,"height":50,"feelAboutAnswer":1,"timePerDayAnswer":2,)"
        R"("goalPerDayAnswer":3,"activities":[{"guid":"c","id":"push-ups","amount":2,"unit":"count"}]}],)"
        R"("Groups":["G"],"GroupsUpdated":{"G":9007199254740993},"NotificationLastShown":{"ticks":638452332001234567}}]})";
    const std::string teacher =
        R"({"Groups":[{"Name":"","Code":"G","SchoolLevel":2,"Updated":true,"CachedActivities":[],)"
        R"("CachedSessions":[{"guid":"d","CachedActivities":[]}]}],"GroupsToDelete":["H"]})";

    const UserList read = StoreDocument::Parse(Wrapped("Users", users)).Users();
    // File times count steps of 100 ns from the start of 1601 in UTC. 130775904000000000 steps are
    // 13,077,590,400 s or 151,361 days, which lead to 1 June 2015.
    EXPECT_EQ(read.at(0)->AssessmentData.at(0).birthday, QDateTime(QDate(2015, 6, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(ValueText(read), users);
    EXPECT_EQ(ValueText(StoreDocument::Parse(Wrapped("ParentData", parent)).ParentData()), parent);
    EXPECT_EQ(ValueText(StoreDocument::Parse(Wrapped("TeacherData", teacher)).TeacherData()), teacher);
}

TEST_F(StoreFormat, AnEmptyTextIsWrittenAsOneAndAPlanWithoutAListAsNull) {
    const UserList fresh{std::make_shared<UserData>()};
    const std::string text = ValueText(fresh);
    EXPECT_THAT(text, testing::AllOf(HasSubstr(R"("TeamAbbreviation":"","Gender":"")"), HasSubstr(R"("Nickname":"")"),
                                     HasSubstr(R"("ActivityPlan":{"compoundWorkoutList":null,)")));
    // The one null belongs to the plan's list. An empty text written as null would raise the
    // count.
    EXPECT_EQ(QString::fromStdString(text).count("null"), 1) << text;
    EXPECT_THAT(ValueText(ParentDataModel{.ChildData = {{}}}), HasSubstr(R"({"UserId":"","UserIndex":0,)"));

    // Earlier files wrote empty texts as null and an empty plan as [], and both still read.
    const UserList read =
        StoreDocument::Parse(
            Wrapped(
                "Users",
                R"([{"Nickname":null,"ActivityPlan":{"compoundWorkoutList":[],"compoundWorkoutLengthSeconds":5}}])"))
            .Users();
    EXPECT_EQ(read.at(0)->Nickname, "");
    EXPECT_EQ(read.at(0)->ActivityPlan, (Defines::CompoundWorkout{{}, 5}));
}

TEST_F(StoreFormat, FileTimesAreUtcAndClockTimesStayLocal) {
    // 18:00 at five hours behind UTC is 23:00 UTC, so the two ways of writing a time give
    // different hours for this one value.
    const QDateTime evening(QDate(2024, 3, 5), QTime(18, 0), QTimeZone(-5 * 3600));
    ParentDataModel parent{.ChildData = {{.NotificationLastShown = evening}, {}}};
    // These ticks are 63,845,258,400 s, or 738,949 days and 18 hours: the local hour. The second
    // child has no time set and gets 0.
    EXPECT_THAT(ValueText(parent),
                testing::AllOf(HasSubstr(R"({"ticks":638452584000000000})"), HasSubstr(R"({"ticks":0})")));

    const UserDataPtr user = Sample::NewPlayer();
    user->MultiplierTime = evening;
    // This is 13,354,153,200 s, or 154,561 days and 23 hours: the hour in UTC.
    EXPECT_THAT(ValueText(UserList{user}), HasSubstr(R"("MultiplierTime":133541532000000000)"));
}

TEST_F(StoreFormat, TheSavedKeyGoesFirstAndUnknownOnesKeepTheirText) {
    StoreDocument document =
        StoreDocument::Parse(R"({"Later":{"value":1.50},"Users":{"value":[{"New":[{}],"Index":2}]}})");
    EXPECT_EQ(document.Users().at(0)->Index, 2);
    document.Put(ParentDataModel());
    // The key that is put goes to the front, even if the document already has it: Later, Users
    // becomes ParentData, Later, Users or the like, and then Users, ParentData, Later.
    document.Put(document.Users());
    EXPECT_THAT(document.Keys(), testing::ElementsAre("Users", "ParentData", "Later"));
    // Still 1.50 and not 1.5, so the value of an unknown key is carried over as text and not read
    // as a number and written anew.
    EXPECT_THAT(document.Text(), testing::EndsWith(R"(,"Later":{"value":1.50}})"));
}

TEST_F(StoreFormat, TheFirstSaveGrantsTheStartingCelebrations) {
    Start();
    const UserList users{std::make_shared<UserData>()};
    // The first write leaves the unset fields out of its text but changes the profile behind the
    // shared pointer, although the list is const. That is why the selected celebration is set on
    // the next line, and why a second write of the same list has the unlocked ones.
    EXPECT_THAT(ValueText(users),
                Not(testing::AnyOf(HasSubstr("UnlockedCelebrationsList"), HasSubstr("AchievementsToBeViewed"),
                                   HasSubstr("MultiplierTime"))));
    EXPECT_THAT(users[0]->CurrentSelectedCelebration, testing::AnyOf(3, 13));
    EXPECT_THAT(ValueText(users), HasSubstr(R"("UnlockedCelebrationsList":[3,13])"));
}

TEST_F(StoreFormat, BrokenUtf8InANameDoesNotSpoilTheFile) {
    const UserDataPtr user = Sample::NewPlayer();
    // The byte C3 opens a UTF-8 character of two bytes, and the second is missing. It becomes
    // U+FFFD, and the letters before it stay.
    user->Nickname = "Zo\xC3";
    EXPECT_EQ(StoreDocument::Parse(Wrapped("Users", ValueText(UserList{user}))).Users().at(0)->Nickname, "Zo\uFFFD");
}

TEST_F(StoreFormat, TransferStringsThatCanBeReadAreAcceptedAndMended) {
    // A transfer string is the hexadecimal form of "~" followed by the document.
    const auto users = [](std::string_view pList) { return Hex("~" + Wrapped("Users", pList)); };
    // Whitespace inside the string is passed over, even where it splits the two digits of a byte,
    // as after the 7th digit here, and so is a single digit left over at the end.
    const std::string good = users(R"([{"Index":5}])");
    // Values that no screen can show are mended as a load mends them.
    for (const std::string& text :
         {good, good + "F", " " + good.substr(0, 7) + "\r\n\u00A0" + good.substr(7), users("[{},{}]"),
          users(R"([{"Index":7},{"Index":1}])"), users(R"([{"Outfit":"../Ninja"}])"), users(R"([{"SkinTone":"red"}])"),
          users(R"([{"OwnedOutfitsString":"0:52"}])"), users(R"([{"NewOutfitsString":"x"}])"),
          users(R"([{"CurrentSelectedCelebration":17}])"), users(R"([{"CurrentSelectedBackground":16}])"),
          users(R"([{"LootTarget":-1}])"), users(R"([{"Game3":9}])"), users(R"([{"ActivityData":[{"workout":9}]}])")}) {
        const std::optional<UserList> decoded = Transfer::Decode(text);
        ASSERT_TRUE(decoded) << text;
        // One profile in each case, also from lists of two: in [{},{}] both claim the same slot
        // and one goes, and slot 7 does not exist.
        EXPECT_EQ(decoded->size(), 1) << text;
        UserData copy = *decoded->at(0);
        // MendProfile reports whether it had to change something. It finds nothing left to do, so
        // Decode has already mended the profile.
        EXPECT_FALSE(MendProfile(copy)) << text;
    }

    // These are refused outright: a missing "~", a cut or overlong end, a key other than "Users"
    // or the same key twice, and lists with no usable profile. 4294967296 is 2^32 and would turn
    // into slot 0 if it were cut to 32 bits. A value of the wrong type refuses the whole transfer,
    // where a damaged store file would lose that profile alone. The 50,000 nested brackets would
    // exhaust the stack of a reader that calls itself for each level.
    for (const std::string& text :
         {std::string(), std::string("7E"), "ZZ" + good, good.substr(2), good.substr(0, good.size() - 2), good + "7D",
          Hex("~" + Wrapped("ParentData", "{}")),
          Hex(R"(~{"Users":{"value":[{}]},"ParentData":{"value":{"Passcode":"1"}}})"),
          Hex(R"(~{"Users":{"value":[{}]},"Users":{"value":[{}]}})"), users("[]"), users("[null]"),
          users(R"([{"Index":6}])"), users(R"([{"Index":-1}])"), users(R"([{"Index":4294967296}])"),
          users(R"([{"Index":1},{"Game3":"9"}])"), users(std::string(50'000, '[') + std::string(50'000, ']'))})
        EXPECT_FALSE(Transfer::Decode(text)) << QByteArray::fromHex(text.c_str()).left(120).toStdString();
}

TEST_F(StoreFormat, RandomDamageNeverCrashesTheReaders) {
    StoreDocument sound;
    sound.Put(Sample::Teacher());
    sound.Put(Sample::Parent(NOW));
    sound.Put(UserList{Sample::FullPlayer(0, NOW)});
    std::mt19937 random(1);
    for (int round = 0; round < 150; ++round) {
        // Even rounds use the profiles alone, because Decode refuses a transfer with other records
        // and would not get as far with the full document.
        std::string text = (round % 2 ? sound : sound.Only("Users")).Text();
        // Overwrites one byte with one of 12, mostly characters that have a meaning in JSON; FF
        // cannot occur in UTF-8 at all.
        text[random() % text.size()] = "\"{}[]\\,:9-e\xFF"[random() % 12];
        // In every fifth round the text is also cut at a random length, which may be zero.
        text.resize(round % 5 ? text.size() : random() % text.size());
        // The result does not matter, since some damage leaves a readable string. The call has to
        // return.
        Transfer::Decode(Hex("~" + text));

        StoreDocument salvaged = StoreDocument::Parse(text);
        salvaged.DropUnreadable();
        // What is left after the unreadable parts are dropped must itself read as whole, or a
        // repaired file would count as damaged again on the next load.
        EXPECT_TRUE(StoreDocument::Parse(salvaged.Text()).IsWhole());
    }
}

} // namespace
} // namespace Quillon::Kinetra
