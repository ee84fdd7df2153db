/*
 * Gives workouts, achievements, avatar looks, skill weights and first-run screens their numeric
 * identities. The tables in defines.cpp use several of these as map keys, and the workouts also as
 * an array index. Values follow list position from 0 unless one is written out, so a new name goes
 * last, or just before MAX where there is one.
 */
#pragma once

#include "engine/core/named_enum.h"

/// The enumerations that key the content tables. Profiles store these values, so they never change.
namespace Quillon::Kinetra::Defines {

QUILLON_ENUM(Gender, Generic, Girl, Boy);

// MAX is no workout: it equals their count, 9, which makes it the first value past the end of the
// WORKOUTS table.
QUILLON_ENUM(Workouts, PushUpWorkout, JumpingJacks, Squats, LegRaises, Lunges, RunInPlace, SitUps, BalanceOnOneLeg,
             ArmLifts, MAX);

QUILLON_ENUM(Achievements, TotalJumps, CoinsCollected, DistanceRan, StepsTaken, TAGTimesPlayed, RLGLTimesPlayed,
             CatchTimesPlayed, WorkoutsCompleted, DailyWorkoutsCompleted, SixStarWorkoutsCompleted,
             SelfReportingTasksReported, KINETRAPointsEarned, OutfitsUnlocked, CelebrationsUnlocked, ObstaclesDodged,
             BallsCaught, GreenLights, MAX);

QUILLON_ENUM(Tier, None, Bronze, Silver, Gold);

QUILLON_ENUM(AvatarBackground, Default, WinterVillage, Beach, Cave, Dojo, HauntedHouse, IceHouse, Kitchen, Pirate,
             Space, Temple, Thanksgiving, KinetraField, Jubilo, Dungeon, Swamp, MAX);

QUILLON_ENUM(AvatarPose, Idle, ArmsUp, Dab, ArmsCrossedSide, HandsOnHips, LyingDown, ArmsCrossed, Casual, Cheer,
             Handstand, AirplaneUp, Wave, Airplane);

/// A game's weight for each skill.
QUILLON_ENUM(TagFactor, Strength = 1, Balance, Speed);

// Strength is 1 in Tag, 2 here and 3 in Catch, so one game's enumeration can't stand in for
// another's.
QUILLON_ENUM(RLGLFactor, Speed = 1, Strength, Balance);

QUILLON_ENUM(CatchFactor, Balance = 1, Speed, Strength);

QUILLON_ENUM(SelfReportingActivity, Biking, Catch, ChairExercises, Dancing, Football, Gymnastics, Jumping,
             Rollerblading, Running, Skateboarding, Scooter, Sport, Steps, Swimming, Walking, Yoga, MAX);

QUILLON_ENUM(FTUX_View, UserSelect, TeamSelect, AvatarRoom, Home, MyProfile);

QUILLON_ENUM(FitnessAssessmentType, Pushups, Plank, VerticalJump);

QUILLON_ENUM(QuickplaySchoolLevel, Undefined, Elementary, Middle, High, Other);

// HandStand is 14 and BreakDance 16, Airplane is 21 and NewLook 24, so a loop over the numbers
// must skip 15, 22 and 23.
QUILLON_ENUM(AvatarAnimation, None = -1, Idle, BackpackDance, BigReveal3, KickGround, LookAround, DoubleJump, FistPump,
             HandsOnHips, JumpTwirl, PopAndLock, RunningMan, SingleJump, SpinJump, Thinking, HandStand, BreakDance = 16,
             Poke, ShootDance, HandsToFace, KnockedOver, Airplane, NewLook = 24, BackFlip, DoubleBackFlip, Cheer,
             NinjaFlips, PirateJig, HulaDance, Workout, HypeUp, BriskoDance, ChestBeating, SnowAngel, SneakAround,
             ArmLift, BalanceOnOneLeg, JumpingJacks, LegRaises, Lunges, Pushups, RunningInPlace, Situps, Squats);

} // namespace Quillon::Kinetra::Defines
