#pragma once

#include "engine/core/named_enum.h"
#include "engine/core/random.h"
#include "engine/core/vector.h"

#include <QRegularExpression>

namespace Quillon::Kinetra::Constants {

/// An enumerator's text, in lower case, names the folder of the asset bundles.
QUILLON_ENUM(Platform, Android, iOS, macOS, Win64, WebGL);
/// Where an avatar is drawn: in the 3D scene, in 3D inside the UI, or in front of the UI.
QUILLON_ENUM(CameraLayer, General3D, UI, UIGeneral3D, UIForeground, Particles);

// What every profile owns.
inline const std::vector<int> DEFAULT_OUTFITS{0, 36, 10, 11, 7, 40};
inline const std::vector<int> DEFAULT_CELEBRATIONS{3, 13};

/// The shared generator: RANDOM() is the engine's.
inline constexpr auto& RANDOM = Random::Generator;
/// Every character that is not an ASCII letter or digit.
inline const QRegularExpression REGEX_SPECIAL_CHARS{QStringLiteral("[^A-Za-z0-9]")};

inline constexpr int FITNESS_ASSESSMENT_NOTIFICATION_ID = 50;
inline constexpr float POPUPS_BLACKOUT_DEFAULT_FADE_DURATION = 0.35f;
/// How far the runner gets before its world is moved back to the origin.
inline constexpr int TAG_RESET_DISTANCE = 2000;
/// Marks a game's endless challenge; the practice levels are below it.
inline constexpr int CHALLENGE_DIFFICULTY = 3;
/// The factor of a double-points day.
inline constexpr int POINT_MULTIPLIER = 2;

namespace CompoundWorkouts {
inline constexpr int WORKOUT_INTRO_SECONDS = 10;
inline constexpr int WORKOUT_TIME_SHORT_SECONDS = 20;
inline constexpr int WORKOUT_TIME_LONG_SECONDS = 50;
} // namespace CompoundWorkouts

inline constexpr std::string_view MAIN_SCENE_ID = "Launch";

// Preference keys.
inline constexpr std::string_view PLAYERPREF_TODAYS_DATE_ANALYTICS = "TodaysDateForAnalytics";
inline constexpr std::string_view PLAYERPREF_LOOTBOX_METHOD_EARNED = "LootboxMethodEarned";
inline constexpr std::string_view TEMP_USER_AGE_GATE_PREF = "tempuserisofage";

// Tags of scene objects.
inline constexpr std::string_view TAG_RESPAWN = "Respawn";
inline constexpr std::string_view TAG_FINISH = "Finish";
inline constexpr std::string_view TAG_EDITOR_ONLY = "EditorOnly";
inline constexpr std::string_view TAG_MAIN_CAMERA = "MainCamera";
inline constexpr std::string_view TAG_PLAYER = "Player";
inline constexpr std::string_view TAG_GAME_CONTROLLER = "GameController";
inline constexpr std::string_view TAG_SEGMENT = "Segment";
inline constexpr std::string_view TAG_OBSTACLE = "Obstacle";
inline constexpr std::string_view TAG_COIN = "Coin";

inline constexpr Vec2 VECTOR2_ZERO{0, 0};
inline constexpr Vec2 VECTOR2_ONE{1, 1};
inline constexpr Vec2 VECTOR2_UP{0, 1};
inline constexpr Vec2 VECTOR2_DOWN{0, -1};
inline constexpr Vec3 VECTOR3_ZERO{0, 0, 0};
inline constexpr Vec3 VECTOR3_ONE{1, 1, 1};
inline constexpr Vec3 VECTOR3_UP{0, 1, 0};
inline constexpr Vec3 VECTOR3_DOWN{0, -1, 0};
inline constexpr Vec3 VECTOR3_LEFT{-1, 0, 0};
inline constexpr Vec3 VECTOR3_RIGHT{1, 0, 0};
inline constexpr Vec3 VECTOR3_FORWARD{0, 0, 1};
inline constexpr Vec3 VECTOR3_BACKWARD{0, 0, -1};

// What the screen reader says. Fill {0} with Text::Format.
inline constexpr std::string_view CALLOUT_DUCK_OBSTACLE = "Duck";
inline constexpr std::string_view CALLOUT_JUMP_OBSTACLE = "Jump";
inline constexpr std::string_view CALLOUT_MOVE_OBSTACLE = "Move";
inline constexpr std::string_view CALLOUT_POINTS_AWARDED = "{0} Points Awarded";
inline constexpr std::string_view CALLOUT_COSTUME_UNLOCK = "{0} Costume Unlocked";
inline constexpr std::string_view CALLOUT_LIVES = "{0} Lives Left";
inline constexpr std::string_view CALLOUT_GAMEOVER = "Game Over";
inline constexpr std::string_view CALLOUT_GAME_PAUSED = "Game Paused";
inline constexpr std::string_view CALLOUT_GAME_UNPAUSED = "Game Unpaused";
inline constexpr std::string_view CALLOUT_GAME_PAUSE_SELECT = "pause, button, double tap to select";
inline constexpr std::string_view CALLOUT_GAME_RETURN = "Gameplay";
inline constexpr std::string_view CALLOUT_TAG_HOWTO = "Tap screen or hit space to jump and duck to avoid obstacles";
inline constexpr std::string_view CALLOUT_RLGL_HOWTO = "Shake device or hit space when light is green";
/// The other half of the red light game's rule, which its help shows and the callout above leaves out.
inline constexpr std::string_view RLGL_RED_RULE = "Red light: freeze and hold very still!";
inline constexpr std::string_view CALLOUT_RLGL_GREEN = "Green Light";
inline constexpr std::string_view CALLOUT_RLGL_RED = "Red Light";
inline constexpr std::string_view CALLOUT_CATCH_HOWTO = "Shake device or hit space to jump and catch footballs";
inline constexpr std::string_view CALLOUT_CATCH_ITEM = "{0} Tossed";
inline constexpr std::string_view CALLOUT_CATCH_CURRENT_LANE = "{0} Lane";
inline constexpr std::string_view CALLOUT_CATCH_JUMP = "Jump";
inline constexpr std::string_view CALLOUT_CATCH_PICKUP = "Caught {0}";
inline constexpr std::string_view CALLOUT_CATCH_FOOTBALL = "Football";
inline constexpr std::string_view CALLOUT_CATCH_BALLOON = "Water Balloon";
inline constexpr std::string_view CALLOUT_CATCH_COIN = "Coin";
inline constexpr std::string_view CALLOUT_COSTUME_EQUIPED = "{0} equiped!";
inline constexpr std::string_view CALLOUT_FTUX_1 = "Hey, I'm your coach. Double tap to continue.";
inline constexpr std::string_view CALLOUT_FTUX_2 =
    "When you play games here, you earn play points. Double tap to continue.";
inline constexpr std::string_view CALLOUT_FTUX_3 =
    "Fill that meter with points to get costumes. Double tap to continue.";
inline constexpr std::string_view CALLOUT_FTUX_4 = "Check out your costumes here. Double tap to continue.";
inline constexpr std::string_view CALLOUT_PROGRESS = "Next costume {0} percent";
inline constexpr std::string_view CALLOUT_USER_SELECT = "Choose a player profile or create a new one";
inline constexpr std::string_view CALLOUT_NEW_USER = "New player, player {0}";
inline constexpr std::string_view CALLOUT_RETURNING_USER = "Continue as player {0}";
inline constexpr std::string_view CALLOUT_SFX = "Sound effects {0}";
inline constexpr std::string_view CALLOUT_MUSIC = "Music {0}";
inline constexpr std::string_view CALLOUT_PRACTICE = "Practice level {0} Selected";
inline constexpr std::string_view CALLOUT_CHALLENGE = "Challenge Mode Selected";
inline constexpr std::string_view CALLOUT_BUTTON_SELECT = "{0} Button Pressed";
inline constexpr std::string_view CALLOUT_QUESTION = "{0} Option Selected";

} // namespace Quillon::Kinetra::Constants
