/*
 * Checks the sound clips that SoundLibrary synthesises and the ways it hands them out. The effect
 * tests measure the samples themselves: loudness by RMS and peak, then the first and last moments
 * for clicks. The music test looks at the point where the loop closes instead. The remaining tests
 * cover lookup: Get blocks until the clip exists, GetWhenReady returns null until a worker has
 * made it, and both must end up with the same shared clip.
 */
#include "engine/audio/SoundLibrary.h"

#include "engine/audio/AudioClip.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace Korvel::Engine {
namespace {

// Covers the half-open range [from, to) and gives 0 when it is empty; the caller keeps `to` within
// the vector.
float PeakOf(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float peak = 0;
    for (std::size_t i = from; i < to; ++i) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    return peak;
}

// Adds up in double, because a float total over a long clip would lose the small squares. It needs
// at least one sample: an empty vector gives 0/0, which is NaN.
float RmsOf(const std::vector<float>& samples) {
    double sum = 0;
    for (float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

class SynthesisedSound : public ::testing::TestWithParam<const char*> {};

TEST_P(SynthesisedSound, IsAudibleGentleAndFreeOfEdgeClicks) {
    SoundLibrary library;
    auto clip = library.Get(GetParam());
    ASSERT_NE(nullptr, clip);
    const auto& samples = clip->Samples();
    // An ASSERT, because front(), back() and the step back from the end below need a clip longer
    // than two milliseconds.
    ASSERT_GT(clip->Length(), 0.05f);
    EXPECT_LT(clip->Length(), 2.0f);

    const float peak = PeakOf(samples, 0, samples.size());
    EXPECT_GT(RmsOf(samples), 0.02f) << "too quiet";
    EXPECT_LE(peak, 0.6f) << "too loud, close to clipping";

    // Starting or stopping at a non-zero level is heard as a click; so is a jump to full level at once.
    const std::size_t halfMs = static_cast<std::size_t>(clip->SampleRate() / 2000);
    // At 22050 Hz the two windows come to 11 and 44 samples.
    const std::size_t twoMs = static_cast<std::size_t>(clip->SampleRate() / 500);
    EXPECT_LT(std::abs(samples.front()), 1e-3f);
    EXPECT_LT(std::abs(samples.back()), 1e-3f);
    // The limits are relative to the clip's own peak: with a peak of 0.6, both edges must stay
    // below 0.3.
    EXPECT_LT(PeakOf(samples, 0, halfMs), 0.5f * peak);
    EXPECT_LT(PeakOf(samples, samples.size() - twoMs, samples.size()), 0.5f * peak);
}

INSTANTIATE_TEST_SUITE_P(Effects, SynthesisedSound,
                         ::testing::Values("tap", "merge", "merge_fail", "victory", "popup_show",
                                           "popup_close", "star"));

TEST(SoundLibrary, NamesEachEffectAndSharesItsClip) {
    EXPECT_EQ(9u, SoundLibrary::Names().size());
    SoundLibrary library;
    auto first = library.Get("merge");
    // Compares pointers, so equality means the very same clip and not merely equal samples.
    EXPECT_EQ(first, library.Get("merge"));
    EXPECT_NE(first, library.Get("victory"));
}

TEST(SoundLibrary, TheMusicIsAQuietLoopWithoutASeam) {
    SoundLibrary library;
    auto clip = library.Get("music");
    ASSERT_NE(nullptr, clip);
    const auto& samples = clip->Samples();
    EXPECT_GT(clip->Length(), 8.0f);
    EXPECT_GT(RmsOf(samples), 0.02f) << "too quiet";
    EXPECT_LE(PeakOf(samples, 0, samples.size()), 0.25f) << "louder than background music should be";
    // Looped, the last sample is followed by the first: that step must be no jump, no larger than the
    // steps between neighbours inside the clip.
    float largestStep = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
}

TEST(SoundLibrary, AClipAskedForWhenReadyComesFromTheWorkerAndIsTheSharedOne) {
    SoundLibrary library;
    EXPECT_EQ(nullptr, library.GetWhenReady("music")) << "the first ask only starts the synthesis";
    std::shared_ptr<const AudioClip> clip;
    // Gives up after 2000 waits of 5 ms, about ten seconds, so a stuck worker fails the ASSERT
    // below instead of hanging the run.
    for (int attempt = 0; attempt < 2000 && clip == nullptr; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        clip = library.GetWhenReady("music");
    }
    ASSERT_NE(nullptr, clip);
    EXPECT_GT(clip->Length(), 8.0f);
    EXPECT_EQ(clip, library.Get("music"));
}

TEST(SoundLibrary, GetWaitsForASynthesisAlreadyUnderWay) {
    SoundLibrary library;
    EXPECT_EQ(nullptr, library.GetWhenReady("music"));
    // Called with no pause after the first ask, so Get has to deliver the clip even if the worker
    // is still busy with it.
    auto clip = library.Get("music");
    ASSERT_NE(nullptr, clip);
    EXPECT_EQ(clip, library.GetWhenReady("music"));
}

TEST(SoundLibrary, UnknownNameGivesNoClipAndAWarning) {
    SoundLibrary library;
    LogCapture capture;
    EXPECT_EQ(nullptr, library.Get("explosion"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "No sound named 'explosion'"));
    // The same null also means "not ready yet", so a caller that polls cannot tell an unknown name
    // by the result alone.
    EXPECT_EQ(nullptr, library.GetWhenReady("explosion"));
}

}  // namespace
}  // namespace Korvel::Engine
