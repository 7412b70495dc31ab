/*
 * Listens to the game by recording its mixed sound on a tape and measuring loudness, peaks and the
 * number of sounds started. A subscription to the world's drawing renders one frame of audio each
 * time and notes which race sounds have begun, so the tape grows whenever the game advances. Tests
 * mark a length of the tape, play on and measure from the mark. They compare the race with the
 * menu, and check pausing, muting, restarts and landings. The last test needs no game and looks
 * for clicks in the synthesized samples themselves.
 */
#include "engine/audio/AudioSystem.h"
#include "framework/settings/SettingsManager.h"
#include "journeys/Journey.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/Sounds.h"
#include "race/RaceHandler.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>

namespace vellora::test {
namespace {

constexpr int SampleRate = engine::AudioClip::SampleRate;
// As a root mean square this is 80 dB below full scale.
constexpr double Silence = 1e-4;

/// What happens in a race, each of which is to be heard over its loops and its music.
constexpr std::array Moments{Sounds::GatePassed, Sounds::GateMissed, Sounds::Checkpoint,
                             Sounds::Crowd,      Sounds::LandSmall,  Sounds::LandBig};

/// The root mean square of the loudest 50 ms of the event's loudest layer, at the gain at which it is mixed.
double PeakLoudness(const engine::AudioEvent& event) {
    // A twentieth of a second is 50 ms.
    constexpr std::size_t Window = SampleRate / 20;
    double loudest = 0;
    for (const engine::AudioLayer& layer : event.Layers) {
        const std::vector<std::int16_t> samples = engine::Synthesize(layer.Recipe).Samples;
        // Brings 16-bit samples into the range from -1 to 1 before squaring: 16384 becomes 0.5,
        // and its power 0.25.
        const auto power = [&](std::size_t index) { return std::pow(samples[index] / 32768.0, 2); };
        double sum = 0;
        for (std::size_t index = 0; index < samples.size(); ++index) {
            // A running sum: the new sample comes in and the one that has left the window goes
            // out, so the cost does not grow with the window.
            sum += power(index) - (index >= Window ? power(index - Window) : 0.0);
            // Rounding can leave the sum slightly below zero after a loud passage, and the root of
            // that would be no number.
            loudest = std::max(loudest, layer.Gain * std::sqrt(std::max(sum, 0.0) / Window));
        }
    }
    return loudest;
}

/// A game whose sound is recorded frame by frame.
class SoundTest : public testing::Test {
protected:
    void Record() {
        // One frame at 60 frames a second. The tape holds two channels in turn, so SampleRate
        // entries last half a second, which Loudness relies on.
        const auto samples = Audio().Device()->Render(SampleRate / 60);
        tape.insert(tape.end(), samples.begin(), samples.end());
        for (const std::string_view moment : Moments) {
            // Adds only the rise since the last frame: from 1 to 3 playing adds 2, from 3 to 1
            // adds 0. The exchange stores the new number for the next frame in the same step.
            const std::size_t playing = Audio().CountPlaying(moment);
            plays[moment] += static_cast<int>(playing - std::min(playing, std::exchange(wasPlaying[moment], playing)));
        }
    }

    /// The root mean square of the last half second.
    double Loudness() const { return LoudnessSince(tape.size() - SampleRate); }

    /// Of the sound since the tape was that long.
    double LoudnessSince(std::size_t length) const {
        // The length counts entries of the tape, not seconds, and has to be less than its present
        // size, or there is nothing to average.
        const auto first = tape.begin() + static_cast<std::ptrdiff_t>(length);
        return std::sqrt(std::inner_product(first, tape.end(), first, 0.0) / static_cast<double>(tape.end() - first));
    }

    float Peak() const {
        // Covers the whole tape, which must not be empty. The lowest value is negated because a
        // wave can clip on either side.
        const auto [lowest, highest] = std::minmax_element(tape.begin(), tape.end());
        return std::max(-*lowest, *highest);
    }

    // Only the last half second is measured. The time before it lets sounds fade or build up.
    double LoudnessAfter(double seconds) {
        game.Wait(seconds);
        return Loudness();
    }

    void SkiUntilFasterThan(float kph) {
        // The speed is in metres per second, so 120 km/h is reached at about 33.3.
        game.SkiUntil([&] { return game.Skier().Speed().Float() * 3.6f > kph; }, "the speed");
    }

    SettingsManager& Settings() { return *game.Root().SettingsManager; }
    engine::AudioSystem& Audio() { return game.GetWorld().Use<engine::AudioSystem>(); }

    TemporaryFolder home;
    ErrorCapture errors;
    Journey game{home.Path(), {.Listening = true}};
    std::vector<float> tape;
    /// Of each of the `Moments`, since the game began.
    std::map<std::string_view, int> plays;
    std::map<std::string_view, std::size_t> wasPlaying;
    // Declared last, so the tape and the counters exist before the first frame is recorded, and
    // the recording ends before they are destroyed.
    Connection recording = game.GetWorld().Drawing.Subscribe([this] { Record(); });
};

TEST_F(SoundTest, ARaceGrowsLouderWithSpeedFallsSilentOnPauseAndNeverClips) {
    game.EnterTrack("Larchmeadow");
    // Music would cover the difference in speed that is measured here.
    Settings().MuteMusic.SetValue(true);
    game.StartRace();
    // The go signal has died away by then.
    const double slow = LoudnessAfter(1.5);
    SkiUntilFasterThan(120);
    EXPECT_GT(slow, 10 * Silence);
    EXPECT_GT(Loudness(), 1.3 * slow);

    // Back on before the pause, so that the silence has to include the music.
    Settings().MuteMusic.SetValue(false);
    game.Tap("OpenPause");
    EXPECT_LT(LoudnessAfter(1.5), Silence);

    game.Tap("Pause/Resume");
    game.WaitForPhase(Phases::Race::CoreLoop);
    game.SkiToFinish();
    EXPECT_GT(LoudnessAfter(3), 100 * Silence);

    // Full scale is 1.0, and the check covers everything recorded since the game began.
    EXPECT_LT(Peak(), 1.0f);
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

/// Its music and loops fill a race, and the screen before it, as the menu's fill the menu, and every gate, checkpoint,
/// crowd and landing is heard.
TEST_F(SoundTest, ARaceIsAsLoudAsTheMenuAndEachOfItsMomentsIsHeardOverIt) {
    game.ReachMainMenu();
    game.Wait(2);
    // The two seconds before this mark let the menu's sound settle, so its start does not count
    // towards the average.
    const std::size_t inMenu = tape.size();
    game.Wait(10);
    const double menu = LoudnessSince(inMenu);

    game.EnterTrack("Larchmeadow");
    game.Wait(1);
    const std::size_t beforeTheStart = tape.size();
    game.Wait(3);
    const double preRace = LoudnessSince(beforeTheStart);
    game.StartRace();
    const std::size_t inRace = tape.size();
    int missed = 0;
    int checkpoints = 0;
    RaceEventDelegates& events = game.Host().GetEventDelegates(false);
    // Counted from the game's own events, as a measure independent of the sounds they are to set
    // off.
    const Connection missing = events.OnFlagMissed.Subscribe([&](const auto&) { ++missed; });
    const Connection timing = events.OnCheckpoint.Subscribe([&](const auto&) { ++checkpoints; });
    game.SkiFor(400);
    // Straight on, past a gate or two, and back on the line.
    game.WaitUntil([&] { return missed > 0; }, "a missed gate", 30);
    game.SkiToFinish();
    const int passed = game.Skier().PassedFlagCount;
    const double race = LoudnessSince(inRace);
    // Gives the last sounds time to begin. This second counts for the number of plays but not for
    // the loudness of the race, which has been taken already.
    game.Wait(1);

    // The bounds are relative to the menu: at a menu loudness of 0.10, the race has to lie between
    // 0.075 and 0.15 and the screen before it above 0.05.
    EXPECT_GT(preRace, 0.5 * menu) << "the screen before the race: " << preRace << " against " << menu;
    EXPECT_GT(race, 0.75 * menu) << race << " against " << menu;
    EXPECT_LT(race, 1.5 * menu) << race << " against " << menu;
    EXPECT_LT(Peak(), 1.0f);
    EXPECT_EQ(plays[Sounds::GatePassed], passed);
    EXPECT_EQ(plays[Sounds::GateMissed], missed);
    EXPECT_EQ(plays[Sounds::Checkpoint], checkpoints);
    // Crowds and landings are not counted by an event here, so the test asks for at least one of
    // each.
    EXPECT_GE(plays[Sounds::Crowd], 1);
    EXPECT_GE(plays[Sounds::LandSmall] + plays[Sounds::LandBig], 1);
    for (const std::string_view moment : Moments) {
        const engine::AudioEvent* event = Audio().FindEvent(moment);
        // An unknown event counts as loudness 0 and fails the comparison under its own name,
        // instead of being dereferenced.
        EXPECT_GT(event ? PeakLoudness(*event) : 0.0, 1.25 * race) << moment;
    }
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

TEST_F(SoundTest, EachMuteSwitchSilencesItsOwnBus) {
    game.EnterTrack("Larchmeadow");
    game.StartRace();
    // The case with both on shows full silence. The other two show that one bus goes on sounding
    // without the other.
    for (const auto& [sfx, music] : {std::pair{true, true}, {true, false}, {false, true}}) {
        Settings().MuteSfx.SetValue(sfx);
        Settings().MuteMusic.SetValue(music);
        game.SkiFor(25);
        EXPECT_EQ(Audio().IsBusMuted("bus:/SFXAndAmb"), sfx);
        EXPECT_EQ(Audio().IsBusMuted("bus:/Music"), music);
        EXPECT_EQ(Loudness() < Silence, sfx && music) << sfx << music;
    }
}

TEST_F(SoundTest, ARaceLeftByTheTrackSelectionOrRestartedAtTheFinishStillSoundsItsGatesAndItsEnd) {
    game.EnterTrack("Larchmeadow");
    game.Tap("PreRace/Back");
    game.WaitForPhase(Phases::MainMenu::TrackSelection);
    game.Tap("TrackSelection/Go");
    game.WaitForPhase(Phases::Race::PreRace);
    game.StartRace();
    for (const char* run : {"after the track selection", "after a restart at the finish"}) {
        // New for each run, so a miss in the first can't satisfy the wait in the second. The
        // connection is declared after it and so ends before it.
        std::optional<std::size_t> missedSounds;
        // Counted inside the event, so the sound has to be playing by the time this subscriber is
        // called and not some frames later.
        const Connection missing = game.Host().GetEventDelegates(false).OnFlagMissed.Subscribe(
            [&](const auto&) { missedSounds = Audio().CountPlaying(Sounds::GateMissed); });
        // Straight down, past the gates.
        game.WaitUntil([&] { return missedSounds.has_value(); }, "a missed gate", 60);
        EXPECT_GT(*missedSounds, 0u) << run;
        game.SkiToFinish();
        // One more frame, so that the audio can take up the end of the race.
        game.Step();
        EXPECT_EQ(Audio().GlobalParameter(AudioManager::paramGameState),
                  static_cast<float>(AudioManager::GameState::ENDOFRACE))
            << run;
        // Restarts straight from the finish, which is the starting point of the second round.
        game.Host().GetRaceHandler().RestartRace(HostGameManager::RestartMode::SkipIntro);
        game.WaitForPhase(Phases::Race::CoreLoop);
    }
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

TEST_F(SoundTest, ABigLandingIsHeardOnceThoughTimeStandsStillOnIt) {
    game.LoadTrack("Ravenleap");
    game.WaitForPhase(Phases::Race::PreRace);
    game.StartRace();
    game.SkiUntil([&] { return game.Skier().LandedAfterBigJump; }, "a big landing");
    const std::size_t smallLandings = Audio().CountPlaying(Sounds::LandSmall);
    // With time stopped the skier stays in the moment of landing for all 30 steps. A sound started
    // on each frame of that state would be playing many times over.
    game.GetWorld().SetTimeScale(0);
    game.Step(30);
    EXPECT_EQ(Audio().CountPlaying(Sounds::LandBig), 1u);
    // The big landing must not set off the small one's sound as well.
    EXPECT_LE(Audio().CountPlaying(Sounds::LandSmall), smallLandings);
}

/// A click is a jump: from or to silence at the ends of a one-shot, or across the seam of a loop, which is as steep as
/// the loop's own steepest step near the seam.
TEST(Sounds, BeginEndAndLoopWithoutAClick) {
    // In 16-bit steps, about 0.2 percent of full scale.
    constexpr int Quiet = 64;
    for (const engine::AudioEvent& event : engine::ReadAudioEvents(InstalledDataFolder() / "content/audio")) {
        for (const engine::AudioLayer& layer : event.Layers) {
            const auto [channels, samples] = engine::Synthesize(layer.Recipe);
            const auto step = static_cast<std::size_t>(channels);
            for (std::size_t channel = 0; channel < step; ++channel) {
                // The last sample of this channel: with 1000 samples in two channels that is 998
                // for the first and 999 for the second.
                const std::size_t last = samples.size() - step + channel;
                int steepestNearby = Quiet;
                // Looks through the first and last 400 entries of a loop for its steepest step,
                // going by channel so that left is never compared with right. A loop has to be
                // longer than that. One-shots skip this and keep to Quiet.
                for (std::size_t index = step; layer.Recipe.Loop && index < 400; index += step) {
                    steepestNearby =
                        std::max({steepestNearby, std::abs(samples[channel + index] - samples[channel + index - step]),
                                  std::abs(samples[last - index] - samples[last - index + step])});
                }
                if (layer.Recipe.Loop) {
                    // At the seam the last sample is followed by the first, so this difference is
                    // the step that is heard there.
                    EXPECT_LE(std::abs(samples[channel] - samples[last]), steepestNearby) << event.Name;
                } else {
                    EXPECT_LE(std::abs(samples[channel]), Quiet) << event.Name << " begins";
                    EXPECT_LE(std::abs(samples[last]), Quiet) << event.Name << " ends";
                }
            }
        }
    }
}

} // namespace
} // namespace vellora::test
