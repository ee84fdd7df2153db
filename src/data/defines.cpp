/*
 * Keeps the game's content in constexpr row tables and builds the public lists and maps from them.
 * A row holds all the facts of one workout, outfit, background, celebration or achievement, and
 * List and Keyed copy single columns into the containers declared in defines.h, so containers
 * built from one table agree with each other. Skin colours, expressions, poses and spoken lines
 * are written straight into their containers. The workout getters look a value up in its table
 * first and fall back when it has no row. The containers are filled during static initialization,
 * so an initializer in another source file can't count on them being ready.
 */
#include "data/defines.h"

namespace Quillon::Kinetra::Defines {
namespace {

// The name and animation columns leave through the getters, coachFrames and howTo through maps
// made by Keyed.
struct WorkoutRow {
    // Must equal the row's position in WORKOUTS, because FindWorkout goes by position while the
    // maps go by this key.
    Workouts key;
    const char* name;
    AvatarAnimation animation;
    int coachFrames;
    // Long texts are split into adjacent literals that the compiler joins without a gap, so each
    // piece but the last ends with its own space.
    const char* howTo;
};

// Rows stand in the order of the Workouts enumeration with no gaps: Squats has the value 2 and is
// the third row. Swapping two rows would make the getters answer with the wrong workout while the
// maps stayed right. A new workout needs its row at the end and its enumerator just before MAX.
constexpr WorkoutRow WORKOUTS[] = {
    {Workouts::PushUpWorkout, "Push Ups", AvatarAnimation::Pushups, 2,
     "Start with your hands on the ground and your feet on your toes, keeping your legs straight. Bend your arms to "
     "lower your body down, then push yourself back up. Then repeat."},
    {Workouts::JumpingJacks, "Jumping Jacks", AvatarAnimation::JumpingJacks, 2,
     "Start by standing straight. Jump in the air and land on your feet in a star pose with arms and legs stretched "
     "out. Jump again to land in a standing straight pose. Then repeat."},
    {Workouts::Squats, "Squats", AvatarAnimation::Squats, 2,
     "Start by standing straight. Bend your knees and lower your hips to knee height. Stand up straight again. Then "
     "repeat."},
    {Workouts::LegRaises, "Leg Raises", AvatarAnimation::LegRaises, 4,
     "Start by lying on your back. Straighten your legs and lift them up above your hips. Lower them back down. Then "
     "repeat."},
    {Workouts::Lunges, "Lunges", AvatarAnimation::Lunges, 4,
     "Start by standing straight. Step forward with one leg and lightly touch the opposite knee to the ground. Stand "
     "back up, then do the same on the other side. Then repeat."},
    {Workouts::RunInPlace, "Run In Place", AvatarAnimation::RunningInPlace, 2,
     "Run in place by lifting alternate legs."},
    {Workouts::SitUps, "Sit Ups", AvatarAnimation::Situps, 2,
     "Lie on your back with your feet flat on the ground. Lift your head and chest up as far as you can, then slowly "
     "lower back down. Then repeat."},
    {Workouts::BalanceOnOneLeg, "Balance On One Leg", AvatarAnimation::BalanceOnOneLeg, 2,
     "Stand up straight on one leg and balance. Try switching legs occasionally."},
    {Workouts::ArmLifts, "Arm Lifts", AvatarAnimation::ArmLift, 2,
     "Start with your hands beside your head. Lift your arms above your head, then lower them. Then repeat."},
};

struct OutfitRow {
    // Also the first half of the "Mummy_Girl" style keys in the logo and skin tables below, so
    // renaming an outfit here means renaming it there too.
    const char* key;
    const char* spoken;
};

// The row number is the outfit's id: Generic is 0, Chef is 6 and Alligator is 51. New outfits go
// at the end. A row put in before Chef would turn every stored 6 into that new outfit and shift
// all later ids by one.
constexpr OutfitRow OUTFITS[] = {
    {"Generic", "Fan"},
    {"2055Footballer", "Future Footballer"},
    {"Adventurer", "Adventurer"},
    {"BeachBud", "Beach Bud"},
    {"BlackCat", "Black Cat"},
    {"Caveman", "Cave Personn"},
    {"Chef", "Chef"},
    {"CrazyFan", "Crazy Fan"},
    {"DinoCostume", "Dino"},
    {"DJ", "DJ"},
    {"Fan2", "Jersey Fan"},
    {"Fan3", "Hat Fan"},
    {"Firefighter", "Firefighter"},
    {"Footballer", "Footballer"},
    {"Frankenstein", "Frankenstein's Monster"},
    {"Genie", "Genie"},
    {"Junkyard", "Junkyard Hero"},
    {"Knight", "Knight"},
    {"Lumberjack", "Lumberjack"},
    {"MadScientist", "Mad Scientist"},
    {"Mummy", "Mummy"},
    {"Ninja", "Ninja"},
    {"Pilot", "Pilot"},
    {"Pirate", "Pirate"},
    {"PunkRocker", "Rocker"},
    {"Robot", "Robot"},
    {"Royalty", "Royalty"},
    {"Safari", "Safari"},
    {"Samurai", "Samurai"},
    {"Scubadiver", "Scuba Diver"},
    {"SecretAgent", "Secret Agent"},
    {"Skeleton", "Skeleton"},
    {"StreetArtist", "Street Artist"},
    {"Vampire", "Vampire"},
    {"Werewolf", "Werewolf"},
    {"Witch", "Witch"},
    {"Kinetra", "Kinetra"},
    {"Tiki", "Tiki"},
    {"Coach", "Coach"},
    {"Unicorn", "Unicorn"},
    {"100", "Jubilo"},
    {"Instructor", "Corvane Instructor"},
    {"Cyborg", "Cyborg"},
    {"Lobster", "Lobster"},
    {"Pumpkin", "Pumpkin"},
    {"Scarecrow", "Scarecrow"},
    {"Fairy", "Fairy"},
    {"Zombie", "Zombie"},
    {"Tourist", "Tourist"},
    {"NutCracker", "NutCracker"},
    {"Yeti", "Yeti"},
    {"Alligator", "Alligator"},
};

struct BackgroundRow {
    // Only this value ties a row to its background. The tables made from it are maps, so unlike
    // outfits the rows may change places without effect.
    AvatarBackground key;
    const char* spoken;
    const char* sprite;
    // In each row this is the sprite's name with "_thumb" added, including its upper and lower
    // case, as in "hauntedHouse_bg_thumb".
    const char* thumbnail;
};

// There is one row for every AvatarBackground before MAX. A background added without a row would
// be missing from all three maps, and a lookup with at() would then throw.
constexpr BackgroundRow BACKGROUNDS[] = {
    {AvatarBackground::Default, "KINETRA Room", "default_bg", "default_bg_thumb"},
    {AvatarBackground::WinterVillage, "Winter Village", "wintervillage_bg", "wintervillage_bg_thumb"},
    {AvatarBackground::Beach, "Beach", "beach_bg", "beach_bg_thumb"},
    {AvatarBackground::Cave, "Cave", "cave_bg", "cave_bg_thumb"},
    {AvatarBackground::Dojo, "Dojo", "dojo_bg", "dojo_bg_thumb"},
    {AvatarBackground::HauntedHouse, "Haunted House", "hauntedHouse_bg", "hauntedHouse_bg_thumb"},
    {AvatarBackground::IceHouse, "Ice Palace", "icehouse_bg", "icehouse_bg_thumb"},
    {AvatarBackground::Kitchen, "Kitchen", "kitchen_bg", "kitchen_bg_thumb"},
    {AvatarBackground::Pirate, "Pirate Ship", "pirate_bg", "pirate_bg_thumb"},
    {AvatarBackground::Space, "Moon Base", "space_bg", "space_bg_thumb"},
    {AvatarBackground::Temple, "Ancient Temple", "temple_bg", "temple_bg_thumb"},
    {AvatarBackground::Thanksgiving, "Tailgate Party", "thanksgiving_bg", "thanksgiving_bg_thumb"},
    {AvatarBackground::KinetraField, "Kinetra Field", "kinetra_bg", "kinetra_bg_thumb"},
    {AvatarBackground::Jubilo, "Jubilo Room", "Jubilo_bg", "Jubilo_bg_thumb"},
    {AvatarBackground::Dungeon, "Dungeon", "dungeon_bg", "dungeon_bg_thumb"},
    {AvatarBackground::Swamp, "Swamp", "swamp_bg", "swamp_bg_thumb"},
};

// One row feeds both the ordered list of celebrations and the map of their thumbnail times, so a
// celebration can't have one without the other.
struct CelebrationRow {
    AvatarAnimation key;
    float poseTime;
};

// Ids run left to right, then down: Cheer is 0, NinjaFlips 1, PirateJig 2. The id is not the
// animation's own value: DoubleBackFlip has id 6 here but is 26 in AvatarAnimation. New
// celebrations go at the end to keep the ids in place.
constexpr CelebrationRow CELEBRATIONS[] = {
    {AvatarAnimation::Cheer, 0.317f},        {AvatarAnimation::NinjaFlips, 0.457f},
    {AvatarAnimation::PirateJig, 0.594f},    {AvatarAnimation::HulaDance, 0.072f},
    {AvatarAnimation::Workout, 0.375f},      {AvatarAnimation::HypeUp, 0.457f},
    {AvatarAnimation::DoubleBackFlip, 0.7f}, {AvatarAnimation::SpinJump, 0.571f},
    {AvatarAnimation::PopAndLock, 0.375f},   {AvatarAnimation::BreakDance, 0.618f},
    {AvatarAnimation::ShootDance, 0.268f},   {AvatarAnimation::BriskoDance, 0.161f},
    {AvatarAnimation::RunningMan, 0.515f},   {AvatarAnimation::BackFlip, 0.247f},
    {AvatarAnimation::ChestBeating, 0.231f}, {AvatarAnimation::SnowAngel, 0.163f},
    {AvatarAnimation::SneakAround, 0.028f},
};

struct AchievementRow {
    Achievements key;
    const char* spoken;
    const char* icon;
    // Stays text of the form "#RRGGBB" here; nothing in these tables turns it into a Color.
    const char* color;
    // Rises from left to right. Index 0 belongs to Tier::Bronze, whose value is 1, so a tier's
    // threshold sits at its value minus one, and Tier::None has none.
    std::array<int, 3> thresholds;
};

// Thresholds count in the achievement's own unit, so they differ widely in size: 1, 5 and 10
// six-star workouts against 15000, 20000 and 30000 points. Gold for outfits, 30, and for
// celebrations, 15, stays below the 52 outfits and 17 celebrations listed above.
constexpr AchievementRow ACHIEVEMENTS[] = {
    {Achievements::TotalJumps, "Jumps", "jumps", "#25A6FF", {20, 50, 100}},
    {Achievements::CoinsCollected, "Coins Collected", "coins", "#C525FF", {20, 50, 100}},
    {Achievements::DistanceRan, "Tag Distance Ran", "distance", "#C525FF", {5000, 7500, 10000}},
    {Achievements::StepsTaken, "Total Steps Taken", "steps_achievement", "#25A6FF", {500, 3000, 7500}},
    {Achievements::TAGTimesPlayed, "Tag Games Played", "tag", "#25A6FF", {5, 10, 20}},
    {Achievements::RLGLTimesPlayed, "Red Light Green Light Games Played", "rlgl", "#25FF31", {5, 10, 20}},
    {Achievements::CatchTimesPlayed, "Catch Games Played", "catch_achievement", "#25FF31", {5, 10, 20}},
    {Achievements::WorkoutsCompleted, "Workouts Completed", "workouts", "#FF254B", {5, 10, 20}},
    {Achievements::DailyWorkoutsCompleted, "Bonus Workouts Completed", "dailyworkouts", "#FF254B", {3, 10, 15}},
    {Achievements::SixStarWorkoutsCompleted, "Six Star Workouts Completed", "sixstarworkouts", "#FF254B", {1, 5, 10}},
    {Achievements::SelfReportingTasksReported, "Self Reported Activities", "selfreporting", "#FF25D5", {3, 10, 15}},
    {Achievements::KINETRAPointsEarned, "Total Play Points Earned", "playpoints", "#25A6FF", {15000, 20000, 30000}},
    {Achievements::OutfitsUnlocked, "Outfits Unlocked", "outfits", "#25A6FF", {10, 20, 30}},
    {Achievements::CelebrationsUnlocked, "Celebrations Unlocked", "celebrations", "#25A6FF", {7, 10, 15}},
    {Achievements::ObstaclesDodged, "Tag Obstacles Avoided", "obstacles", "#25FF31", {20, 50, 100}},
    {Achievements::BallsCaught, "Balls Caught", "balls", "#FF25D5", {15, 25, 40}},
    {Achievements::GreenLights, "Green Lights", "greenlights", "#25FF31", {15, 25, 40}},
};

/// One column of a table, in row order.
template <class Value, class Row, size_t N, class Field>
std::vector<Value> List(const Row (&pRows)[N], Field Row::*pColumn) {
    // The caller names only Value; the row type, the row count and the field type are deduced from
    // the arguments. Value is built from the field, which turns a C string into a std::string.
    std::vector<Value> list;
    for (const Row& row : pRows)
        list.emplace_back(row.*pColumn);
    return list;
}

/// One column of a table, by the rows' keys.
template <class Value, class Row, size_t N, class Field>
auto Keyed(const Row (&pRows)[N], Field Row::*pColumn) {
    // The key type comes from the row's key member, so the same template serves workouts,
    // backgrounds, animations and achievements. emplace keeps the first entry for a key, so a
    // second row with the same key would be dropped without a sign.
    std::map<decltype(Row::key), Value> map;
    for (const Row& row : pRows)
        map.emplace(row.key, row.*pColumn);
    return map;
}

// Finds the row by position, without a search, and gives null for a value that has none. The
// pointer leads into a constexpr table and stays valid for the whole run.
const WorkoutRow* FindWorkout(Workouts pWorkout) {
    // The cast to an unsigned type lets one comparison cover both ends: a negative value becomes
    // huge and fails it, as does MAX with 9 against 9 rows.
    const auto index = static_cast<size_t>(pWorkout);
    return index < std::size(WORKOUTS) ? &WORKOUTS[index] : nullptr;
}

// Gives every workout in the table an entry, which GetWorkoutPoseData relies on.
std::map<Workouts, std::vector<AvatarPoseData>> MakeWorkoutPoses() {
    // Only the time is set; the pose stays Idle and the expression 0, the defaults of
    // AvatarPoseData.
    const AvatarPoseData start{.time = 0.0f}, middle{.time = 0.5f}, end{.time = 1.0f};
    std::map<Workouts, std::vector<AvatarPoseData>> poses;
    for (const WorkoutRow& row : WORKOUTS)
        poses[row.key] = {start, end};
    // Has to follow the loop, which would otherwise overwrite it with the two-pose default. A
    // lunge alternates legs, so it passes through the start pose again between its two sides:
    // times 0, 0.5, 0, 1.
    poses[Workouts::Lunges] = {start, middle, start, end};
    return poses;
}

} // namespace

std::string GetWorkoutName(Workouts pWorkout) {
    const WorkoutRow* row = FindWorkout(pWorkout);
    return row ? row->name : "";
}

AvatarAnimation GetWorkoutAnimation(Workouts pWorkout) {
    const WorkoutRow* row = FindWorkout(pWorkout);
    return row ? row->animation : AvatarAnimation::Idle;
}

std::vector<AvatarPoseData> GetWorkoutPoseData(Workouts pWorkout) {
    // The check comes first because at() throws for an unknown key. Once a row is found, at() has
    // an entry, since the map was built from the same rows. The caller gets its own copy of the
    // poses.
    return FindWorkout(pWorkout) ? AvatarWorkoutPoses.at(pWorkout) : std::vector<AvatarPoseData>{};
}

// The extern declarations in defines.h give this and the following constants external linkage. A
// const at namespace scope without one would be private to this source file, and other users would
// fail to link.
const std::map<Workouts, int> CoachWorkoutsFrameCount = Keyed<int>(WORKOUTS, &WorkoutRow::coachFrames);
const std::map<Workouts, std::vector<AvatarPoseData>> AvatarWorkoutPoses = MakeWorkoutPoses();
const std::map<Workouts, std::string> WorkoutsScreenReaderCallouts = Keyed<std::string>(WORKOUTS, &WorkoutRow::howTo);

const std::vector<std::string> Outfits = List<std::string>(OUTFITS, &OutfitRow::key);
// Has the same length and order as Outfits, so one id fits both: 8 is "DinoCostume" there and
// "Dino" here.
const std::vector<std::string> ScreenReader_Outfit_Callouts = List<std::string>(OUTFITS, &OutfitRow::spoken);

// Boy and Girl need an entry each, because a lookup matches the whole key. An outfit with the
// Generic gender has no entry here or in the two skin tables.
const std::set<std::string> OutfitsWithoutLogo = {"Mummy_Boy",    "Mummy_Girl",    "Skeleton_Boy", "Skeleton_Girl",
                                                  "BlackCat_Boy", "BlackCat_Girl", "Witch_Boy",    "Witch_Girl"};
// An outfit without an entry has no face colour of its own in this table, so a lookup must allow
// for a miss.
const std::map<std::string, Color> OutfitFaceSkinOverrides = {
    {"Skeleton_Boy", Color::Bytes(255, 255, 255)},   {"Skeleton_Girl", Color::Bytes(255, 255, 255)},
    {"Frankenstein_Boy", Color::Bytes(53, 187, 22)}, {"Frankenstein_Girl", Color::Bytes(53, 187, 22)},
    {"Vampire_Boy", Color::Bytes(222, 222, 222)},    {"Vampire_Girl", Color::Bytes(222, 222, 222)},
    {"Zombie_Boy", Color::Bytes(105, 203, 215)},     {"Zombie_Girl", Color::Bytes(105, 203, 215)},
    {"Yeti_Boy", Color::Bytes(210, 216, 221)},       {"Yeti_Girl", Color::Bytes(210, 216, 221)},
};
// Zombie is the one outfit found in both skin tables, with the same colour in each; change the two
// together or face and body will no longer match.
const std::map<std::string, Color> OutfitBodySkinOverrides = {
    {"Zombie_Boy", Color::Bytes(105, 203, 215)},
    {"Zombie_Girl", Color::Bytes(105, 203, 215)},
};

const std::map<AvatarBackground, std::string> BackgroundScreenReaderCallouts =
    Keyed<std::string>(BACKGROUNDS, &BackgroundRow::spoken);
const std::map<AvatarBackground, std::string> BackgroundPaths = Keyed<std::string>(BACKGROUNDS, &BackgroundRow::sprite);
const std::map<AvatarBackground, std::string> BackgroundThumbPaths =
    Keyed<std::string>(BACKGROUNDS, &BackgroundRow::thumbnail);

// A list and not a map, because the row order carries the ids.
const std::vector<AvatarAnimation> AvatarCelebrations = List<AvatarAnimation>(CELEBRATIONS, &CelebrationRow::key);
const std::map<AvatarAnimation, float> AvatarCelebrationPoses = Keyed<float>(CELEBRATIONS, &CelebrationRow::poseTime);

// Covers every AvatarAnimation except None. A new animation needs a line here as well, since no
// row table supplies it.
const std::map<AvatarAnimation, int> AvatarAnimationExpression = {
    {AvatarAnimation::Idle, 2},         {AvatarAnimation::BackpackDance, 0},  {AvatarAnimation::BigReveal3, 0},
    {AvatarAnimation::KickGround, 11},  {AvatarAnimation::LookAround, 2},     {AvatarAnimation::DoubleJump, 3},
    {AvatarAnimation::FistPump, 5},     {AvatarAnimation::HandsOnHips, 2},    {AvatarAnimation::JumpTwirl, 3},
    {AvatarAnimation::PopAndLock, 5},   {AvatarAnimation::RunningMan, 5},     {AvatarAnimation::SingleJump, 3},
    {AvatarAnimation::SpinJump, 3},     {AvatarAnimation::Thinking, 10},      {AvatarAnimation::HandStand, 9},
    {AvatarAnimation::BreakDance, 10},  {AvatarAnimation::Poke, 5},           {AvatarAnimation::ShootDance, 5},
    {AvatarAnimation::HandsToFace, 6},  {AvatarAnimation::KnockedOver, 8},    {AvatarAnimation::Airplane, 5},
    {AvatarAnimation::NewLook, 3},      {AvatarAnimation::BackFlip, 5},       {AvatarAnimation::DoubleBackFlip, 3},
    {AvatarAnimation::Cheer, 9},        {AvatarAnimation::NinjaFlips, 9},     {AvatarAnimation::PirateJig, 5},
    {AvatarAnimation::HulaDance, 0},    {AvatarAnimation::Workout, 2},        {AvatarAnimation::HypeUp, 2},
    {AvatarAnimation::BriskoDance, 2},  {AvatarAnimation::ChestBeating, 9},   {AvatarAnimation::SnowAngel, 2},
    {AvatarAnimation::SneakAround, 2},  {AvatarAnimation::ArmLift, 2},        {AvatarAnimation::BalanceOnOneLeg, 2},
    {AvatarAnimation::JumpingJacks, 2}, {AvatarAnimation::LegRaises, 2},      {AvatarAnimation::Lunges, 2},
    {AvatarAnimation::Pushups, 2},      {AvatarAnimation::RunningInPlace, 2}, {AvatarAnimation::Situps, 2},
    {AvatarAnimation::Squats, 2},
};

// The 13 poses are spread evenly, so the time is the pose's value divided by 12, cut or rounded to
// two digits: Wave is 11, and 11 / 12 = 0.917 is stored as 0.91. Adding a pose changes the divisor
// and with it the times in between. Expressions are separate from those of the animations: the
// Airplane pose has 9, the Airplane animation 5.
const std::vector<AvatarPoseData> AvatarPoses = {
    {AvatarPose::Idle, 0.0f, 0},         {AvatarPose::ArmsUp, 0.08f, 5},
    {AvatarPose::Dab, 0.16f, 5},         {AvatarPose::ArmsCrossedSide, 0.25f, 10},
    {AvatarPose::HandsOnHips, 0.33f, 0}, {AvatarPose::LyingDown, 0.41f, 10},
    {AvatarPose::ArmsCrossed, 0.5f, 10}, {AvatarPose::Casual, 0.58f, 10},
    {AvatarPose::Cheer, 0.67f, 3},       {AvatarPose::Handstand, 0.75f, 9},
    {AvatarPose::AirplaneUp, 0.83f, 9},  {AvatarPose::Wave, 0.91f, 3},
    {AvatarPose::Airplane, 1.0f, 9},
};

const std::map<Achievements, std::string> AchievementScreenReaderCallouts =
    Keyed<std::string>(ACHIEVEMENTS, &AchievementRow::spoken);
const std::map<Achievements, std::string> AchievementImagePaths =
    Keyed<std::string>(ACHIEVEMENTS, &AchievementRow::icon);
const std::map<Achievements, std::string> AchievementColors = Keyed<std::string>(ACHIEVEMENTS, &AchievementRow::color);
const std::map<Achievements, std::array<int, 3>> AchievementThresholds =
    Keyed<std::array<int, 3>>(ACHIEVEMENTS, &AchievementRow::thresholds);

const std::set<FrameworkEnums::ViewName> AllowedAchievementPopupViews = {
    FrameworkEnums::ViewName::ViewHome,
    FrameworkEnums::ViewName::ViewWorkoutsMenu,
    FrameworkEnums::ViewName::ViewSelfReporting,
    FrameworkEnums::ViewName::ViewGameLobbies,
};

const std::vector<std::string> Local_Notifications = {
    "A new bonus workout is available. Come check it out!",
    "Do the new bonus workout to earn extra KINETRA points!",
    "Come back and try out the new bonus workout!",
};

// The lines lead from Home to MyProfile to AvatarRoom, but the map sorts by FTUX_View, where
// AvatarRoom precedes Home, so iterating over it does not follow the tour. The last line for Home
// and for MyProfile announces the next screen and belongs at the end of its list.
const std::map<FTUX_View, std::vector<std::string>> FTUX_VO_Callouts = {
    {FTUX_View::UserSelect, {"Hey! I'm your coach, let's create your character!"}},
    {FTUX_View::TeamSelect, {"Now let's choose your favourite Garvo team!"}},
    {FTUX_View::Home,
     {"Great! Go to your player profile any time to make changes to your character.",
      "Fill the KINETRA meter with play points to earn new costumes for your character!",
      "Complete a workout and earn play points for being active.",
      "Track your daily activities in the Check-in view to earn two times the play points!",
      "You can also earn play points by playing games like TAG, Red Light Green Light, and Catch!",
      "Let's check out your profile."}},
    {FTUX_View::MyProfile,
     {"Earn achievements by staying active and having fun!", "Unlock new dances by leveling up your skills in game.",
      "Let's check out your room, where you can customize your character."}},
    {FTUX_View::AvatarRoom, {"Now go explore and have fun!"}},
};

} // namespace Quillon::Kinetra::Defines
