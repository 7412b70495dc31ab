#include "engine/audio/AudioSystem.h"
#include "framework/settings/SettingsManager.h"
#include "journeys/Journey.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

#include <numeric>

namespace vellora::test {
namespace {

constexpr int SampleRate = engine::AudioClip::SampleRate;
constexpr double Silence = 1e-4;

/// A game whose sound is recorded frame by frame.
class SoundTest : public testing::Test {
protected:
    void Record() {
        const auto samples = game.GetWorld().Use<engine::AudioSystem>().Device()->Render(SampleRate / 60);
        tape.insert(tape.end(), samples.begin(), samples.end());
    }

    /// The root mean square of the last half second.
    double Loudness() const {
        const auto first = tape.end() - SampleRate;
        return std::sqrt(std::inner_product(first, tape.end(), first, 0.0) / SampleRate);
    }

    double LoudnessAfter(double seconds) {
        game.Wait(seconds);
        return Loudness();
    }

    void SkiUntilFasterThan(float kph) {
        game.SkiUntil([&] { return game.Skier().Speed().Float() * 3.6f > kph; }, "the speed");
    }

    SettingsManager& Settings() { return *game.Root().SettingsManager; }

    TemporaryFolder home;
    ErrorCapture errors;
    Journey game{home.Path(), {.Listening = true}};
    std::vector<float> tape;
    Connection recording = game.GetWorld().Drawing.Subscribe([this] { Record(); });
};

TEST_F(SoundTest, ARaceGrowsLouderWithSpeedFallsSilentOnPauseAndNeverClips) {
    game.EnterTrack("Larchmeadow");
    Settings().MuteMusic.SetValue(true);
    game.StartRace();
    // The go signal has died away by then.
    const double slow = LoudnessAfter(1.5);
    SkiUntilFasterThan(120);
    EXPECT_GT(slow, 10 * Silence);
    EXPECT_GT(Loudness(), 1.3 * slow);

    Settings().MuteMusic.SetValue(false);
    game.Tap("OpenPause");
    EXPECT_LT(LoudnessAfter(1.5), Silence);

    game.Tap("Pause/Resume");
    game.WaitForPhase(Phases::Race::CoreLoop);
    game.SkiToFinish();
    EXPECT_GT(LoudnessAfter(3), 100 * Silence);

    const auto [lowest, highest] = std::minmax_element(tape.begin(), tape.end());
    EXPECT_LT(std::max(-*lowest, *highest), 1.0f);
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

TEST_F(SoundTest, EachMuteSwitchSilencesItsOwnBus) {
    game.EnterTrack("Larchmeadow");
    game.StartRace();
    for (const auto& [sfx, music] : {std::pair{true, true}, {true, false}, {false, true}}) {
        Settings().MuteSfx.SetValue(sfx);
        Settings().MuteMusic.SetValue(music);
        game.SkiFor(25);
        EXPECT_EQ(Loudness() < Silence, sfx && music) << sfx << music;
    }
}

/// A click is a jump: from or to silence at the ends of a clip, or across the seam of a loop.
TEST(Sounds, BeginEndAndLoopWithoutAClick) {
    for (const engine::AudioEvent& event : engine::ReadAudioEvents(InstalledDataFolder() / "content/audio")) {
        for (const engine::AudioLayer& layer : event.Layers) {
            const auto [channels, samples] = engine::Synthesize(layer.Recipe);
            const std::size_t last = samples.size() - channels;
            int steepestNearby = 64;
            for (std::size_t index = channels; layer.Recipe.Loop && index < 400; index += channels) {
                steepestNearby = std::max({steepestNearby, std::abs(samples[index] - samples[index - channels]),
                                           std::abs(samples[last - index] - samples[last - index + channels])});
            }
            EXPECT_LE(std::abs(samples.front() - samples[last]), steepestNearby) << event.Name;
        }
    }
}

} // namespace
} // namespace vellora::test
