/*
 * Plays clips through the audio managers and judges them by what the loopback output recorded, by
 * playheads and by log lines. The Sound fixture puts one AudioManager in the scene, which the
 * static BGM and SFX calls then reach, and tests let time pass by stepping the driver. Two tests
 * build managers of their own, with a loader that counts its calls.
 */
#include "engine/io/asset_bundle.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "services/audio/audio_manager.h"
#include "support/driver.h"

#include <numeric>

namespace Quillon::Kinetra {

namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr auto MUSIC = "MainWithCrowdAmbient";

// Root mean square. With no samples it is NaN, which fails a comparison either way, so an empty
// recording cannot pass for silence.
float Loudness(const std::vector<float>& pSamples) {
    return std::sqrt(std::inner_product(pSamples.begin(), pSamples.end(), pSamples.begin(), 0.f) / pSamples.size());
}

class Sound : public testing::Test {
protected:
    explicit Sound(Audio::Output pOutput = Audio::Output::Loopback) : driver({.audio = pOutput}) {
        Scene::Root().CreateChild("Audio").AddComponent<AudioManager>();
    }

    AudioClipPtr Clip(std::string_view pName) const { return AudioClip::Load(*common, pName); }
    void PlayMusic(float pFade = 0, float pFrom = -1) {
        AudioManager::BGM().Play(Clip(MUSIC), {.filename = MUSIC, .fadeDuration = pFade, .startPosition = pFrom});
    }
    std::vector<float> Listen(float pSeconds) {
        Audio::TakeRecording();
        driver.Advance(pSeconds);
        return Audio::TakeRecording();
    }
    /// The first moments of the music, which are the same each time.
    float HearOpening(float pFade = 0) {
        // A repeated request for music that is playing lets it run on, so it has to be stopped
        // first to be heard from its opening.
        AudioManager::BGM().Stop(0);
        driver.Step();
        PlayMusic(pFade);
        return Loudness(Listen(0.3f));
    }

    Driver driver;
    std::shared_ptr<AssetBundle> common = AssetBundle::Load(Files::StreamingFolder() / "android/common.rcc");
};

TEST_F(Sound, MusicFadesInAndFollowsTheBaseVolume) {
    const float full = HearOpening();
    ASSERT_GT(full, 0.01f);
    // Half of the fade is heard here: an even ramp from 0 to 0.5 has a root mean square of about
    // 0.29. The next 0.35 s bring the total to 0.65, past the fade's end.
    EXPECT_LT(HearOpening(0.6f), full / 2);
    driver.Advance(0.35f);
    EXPECT_EQ(AudioManager::BGM().GetTrackVolume(0), 1);

    // The base volume is not a plain factor: 0.5 is heard at about 0.7 of full loudness, near the
    // square root of 0.5.
    for (const auto& [volume, share] : {std::pair(0.5f, 0.7f), {0.f, 0.f}, {1.f, 1.f}}) {
        AudioManager::BGM().SetBaseVolume(volume);
        EXPECT_NEAR(HearOpening() / full, share, 0.02f) << volume;
    }
}

TEST_F(Sound, TempMuteRestoresTheVolumeFromBeforeTheFirstMute) {
    auto& sfx = AudioManager::SFX();
    sfx.SetVolume(0.5f);
    sfx.TempMute(false);
    EXPECT_EQ(sfx.GetVolume(), 0.5f);
    sfx.TempMute(true);
    // The second mute finds the volume already muted; were that remembered, unmuting would bring
    // back silence instead of 0.5. The clip started while muted goes on and is heard afterwards.
    sfx.TempMute(true);
    sfx.Play(Clip("GameLose"), 1);
    EXPECT_LT(Loudness(Listen(0.2f)), 1e-4f);
    sfx.TempMute(false);
    EXPECT_EQ(sfx.GetVolume(), 0.5f);
    EXPECT_GT(Loudness(Listen(0.2f)), 0.01f);
}

TEST_F(Sound, MusicLoopsWithoutAGap) {
    PlayMusic(0, Clip(MUSIC)->Length() - 1);
    const auto heard = Listen(2);
    const auto isSilent = [](float pSample, float) { return std::abs(pSample) < 1e-4f; };
    // The loop comes halfway through the recording. A gap is 30 samples in a row near zero, since
    // a wave crosses zero for a moment anyway.
    EXPECT_EQ(std::search_n(heard.begin() + 100, heard.end(), 30, 0.f, isSilent), heard.end());
    EXPECT_NEAR(AudioManager::BGM().GetPlayhead(0), 1, 0.05f);
}

TEST_F(Sound, ANinthEffectCutsOffTheOneThatHasPlayedLongest) {
    auto& sfx = AudioManager::SFX();
    const AudioSource* oldest = &sfx.Play(Clip("GameLose"), 1);
    // The step gives each effect a later start, so the first is clearly the oldest. The other
    // seven play at volume 0, so silence after the ninth shows that the first was cut off.
    for (int count = 1; count < 8; ++count) {
        driver.Step();
        sfx.Play(Clip("PointsTally"), 0);
    }
    EXPECT_GT(Loudness(Listen(0.1f)), 0.01f);
    EXPECT_EQ(&sfx.Play(Clip("PointsTally"), 0), oldest);
    driver.Step();
    EXPECT_LT(Loudness(Listen(0.1f)), 1e-4f);
    EXPECT_THAT(driver.logged, Contains(HasSubstr("Ran out of unused AudioSources")));
}

TEST_F(Sound, MissingAndDamagedClipsAreSilentWithOneLine) {
    const std::string whole = *common->Read("GameLose", "ogg");
    // No bytes, bytes of another kind and a sound cut short. Both managers play the same clip, yet
    // just one line may be logged for it.
    for (const std::string& bytes : {std::string(), std::string("not a sound"), whole.substr(0, 200)}) {
        driver.logged.clear();
        const auto clip = std::make_shared<AudioClip>("Broken", bytes);
        AudioManager::SFX().Play(clip, 1);
        AudioManager::BGM().Play(clip, {.filename = "Broken" + bytes});
        EXPECT_LT(Loudness(Listen(0.1f)), 1e-4f);
        EXPECT_EQ(driver.logged.size(), 1u);
    }
    driver.logged.clear();
    AudioManager::BGM().Play(0, "Nowhere");
    EXPECT_FALSE(AudioManager::BGM().IsPlaying(0));
    EXPECT_EQ(driver.logged.size(), 1u);
}

TEST_F(Sound, AFadeEndsOnItsVolumeAndItsCallbackMayStartAnother) {
    auto& bgm = AudioManager::BGM();
    PlayMusic();
    // The callback starts a new fade from inside the one that ends. The pause takes 0.5 s from
    // there, so the track still plays at 0.4 s and has been stopped by the inner callback at 0.6
    // s.
    bgm.FadeTo(0, 0.3f, 0.001f, [&] {
        EXPECT_EQ(bgm.GetTrackVolume(0), 0.3f);
        bgm.Pause(0, 0.5f, true, [&] { bgm.Stop(0); });
    });
    driver.Advance(0.4f);
    EXPECT_TRUE(bgm.IsPlaying(0));
    driver.Advance(0.2f);
    EXPECT_FALSE(bgm.IsPlaying(0));

    driver.ExpectError("Track name mismatch! 'MainWithCrowdAmbient' -> 'Other'");
    bgm.SetParams({.filename = "Other"});
    EXPECT_EQ(bgm.GetTrackVolume(0), 0);
}

TEST_F(Sound, ClipsAskedForByNameAreLoadedOnceWhenCached) {
    int loads = 0;
    // The comma counts the call and then returns the clip, so loads shows when the cache did not
    // have it.
    Core::SFXManager sfx(2, [&](const std::string& pName) { return ++loads, Clip(pName); });
    sfx.Preload("Jump");
    EXPECT_TRUE(sfx.Play("Jump", 1, false).IsPlaying());
    EXPECT_EQ(loads, 1);
    sfx.RemoveFromCache("Jump");
    const AudioSource& source = sfx.Play("Jump", 1, true);
    EXPECT_EQ(loads, 2);
    sfx.DestroyCache();
    EXPECT_EQ(source.Clip(), nullptr);
}

TEST_F(Sound, ACachedPieceGoesFromItsTrackWithTheCacheAndFadesCanBeDroppedAtOnce) {
    int loads = 0;
    Core::BGMManager bgm(2, [&](const std::string& pName) { return ++loads, Clip(pName); });
    bgm.Play({.filename = MUSIC, .cache = true});
    // The second track gets the piece from the cache, hence one load. DestroyCache then takes it
    // from both: the first stops and the second has no length.
    bgm.Preload(1, MUSIC, false);
    EXPECT_EQ(loads, 1);
    bgm.DestroyCache();
    EXPECT_FALSE(bgm.IsPlaying(0));
    EXPECT_EQ(bgm.GetDuration(1), 0);
    driver.logged.clear();
    bgm.Play({.filename = MUSIC, .cache = true});
    EXPECT_TRUE(bgm.IsPlaying(0));
    EXPECT_EQ(loads, 2);
    bgm.RemoveFromCache(MUSIC);
    EXPECT_FALSE(bgm.IsPlaying(0));
    bgm.RemoveFromCache(MUSIC);
    EXPECT_THAT(driver.logged, Contains(HasSubstr(std::string(MUSIC) + " was not found in the cache")));

    bool called = false;
    bgm.Play({.filename = MUSIC});
    bgm.FadeTo(0, 0.2f, 1, [&] { called = true; });
    // This manager is not the scene's, so its fades are moved by hand. Halfway from 1 to 0.2 is
    // 0.6, and there the volume stays once the fade is dropped.
    bgm.UpdateTweens(0.5f);
    bgm.DestroyFadeTweens();
    bgm.UpdateTweens(1);
    EXPECT_NEAR(bgm.GetTrackVolume(0), 0.6f, 0.01f);
    EXPECT_FALSE(called);
}

TEST(SoundStart, FollowsTheStoredMutesAndRefusesASecondManager) {
    Driver driver;
    // Set before the manager is added, which reads the mutes as it starts. The second manager is
    // refused and the first one's volumes stand.
    Preferences::SetInt("MUSIC_MUTE", 1);
    Scene::Root().CreateChild("Audio").AddComponent<AudioManager>();
    driver.ExpectError("should never be created twice");
    Scene::Root().CreateChild("Second").AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::BGM().GetBaseVolume(), 0);
    EXPECT_EQ(AudioManager::SFX().GetVolume(), 1);
}

/// With and without a device, a source goes through the same states.
class Playhead : public testing::WithParamInterface<Audio::Output>, public Sound {
protected:
    Playhead() : Sound(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Outputs, Playhead, testing::Values(Audio::Output::Loopback, Audio::Output::Silent));

TEST_P(Playhead, SurvivesAPauseAndARepeatedRequestButNotAStop) {
    auto& bgm = AudioManager::BGM();
    PlayMusic();
    driver.Advance(3);
    // Asking for the same music again does not start it over, and the second spent paused is not
    // counted: 3 + 1 = 4.
    PlayMusic(0.6f);
    bgm.Pause(0, 0, false);
    driver.Advance(1);
    EXPECT_FALSE(bgm.IsPlaying(0));
    bgm.Resume(0, 0, 1);
    driver.Advance(1);
    EXPECT_NEAR(bgm.GetPlayhead(0), 4, 0.05f);
    EXPECT_EQ(bgm.AdjustBgmPlayhead(0, -100), 0);

    driver.Advance(1);
    bgm.Stop(0);
    PlayMusic();
    driver.Advance(0.5f);
    EXPECT_NEAR(bgm.GetPlayhead(0), 0.5f, 0.05f);

    const AudioSource& effect = AudioManager::SFX().Play(Clip("GameLose"), 1);
    // The effect still plays 0.1 s short of its end and has stopped 0.1 s past it, without a
    // device too.
    driver.Advance(effect.Clip()->Length() - 0.1f);
    EXPECT_TRUE(effect.IsPlaying());
    driver.Advance(0.2f);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(Sound, EveryShippedSoundIsAudibleAndNoneClips) {
    for (const auto& file : std::filesystem::directory_iterator(Files::StreamingFolder() / "android")) {
        const auto bundle = file.path().stem() == "common" ? common : AssetBundle::Load(file);
        for (const std::string& name : bundle->AssetNames()) {
            const auto clip = AudioClip::Load(*bundle, name);
            if (!clip)
                continue;
            AudioManager::SFX().StopAll(false);
            AudioManager::SFX().Play(clip, 1);
            const auto [low, high] = std::ranges::minmax(Listen(0.6f));
            EXPECT_GT(high - low, 0.05f) << name;
            // Peaks on either side count: a low of -0.995 fails even if the high is 0.4.
            EXPECT_LT(std::max(high, -low), 0.99f) << name;
        }
    }
}

} // namespace

} // namespace Quillon::Kinetra
