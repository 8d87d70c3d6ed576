/*
 * Checks what the sound device really mixes by sending it to SDL's disk driver and reading the
 * samples back. The fixture points SDL at a temporary file through environment variables, and
 * MixedPeak plays, waits, closes the device and returns the file's loudest sample. The last test
 * uses no file: it names an unknown driver and looks at which one is opened instead.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "audio/AudioTestKit.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Globals.h"

namespace grue {
namespace {

// Sets an environment variable for the scope of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // The old value is copied because the setenv below may invalidate the pointer.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// The real mixer on SDL's disk driver, which writes what it mixes to a file.
struct DiskMix : ::testing::Test {
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("grue_mix_" + std::to_string(getpid()) + ".raw");
    ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
    // Declared after `file`, whose path it reads when it is built.
    ScopedEnv output{"SDL_DISKAUDIOFILE", file.string()};

    ~DiskMix() override {
        ResetGlobals();
        std::filesystem::remove(file);
    }

    // The loudest sample the card mixed while `play` had its sounds going for a moment; -1 when
    // the disk driver is not available here.
    template <typename Play>
    int MixedPeak(std::unique_ptr<AudioDevice> device, Play play) {
        play(*device);
        // A device opened in the background has its driver settled only after this wait, so the
        // check below must follow it.
        device->WaitForCard();
        if (device->driver() != "disk") return -1;
        // The disk driver mixes in real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        // Closing the device ends the writing before the file is read.
        device.reset();

        std::ifstream in(file, std::ios::binary);
        int peak = 0;
        std::int16_t sample;
        // Reads raw 16-bit samples; the + 0 widens each to int, so the absolute value of -32768
        // fits.
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample))
            peak = std::max(peak, std::abs(sample + 0));
        return peak;
    }

    int MixedPeak(float listenerVolume) {
        AudioListener::SetVolume(listenerVolume);
        return MixedPeak(AudioDevice::Open(), [](AudioDevice& device) { device.Start(Tone(), false, 1.0f); });
    }

    static std::shared_ptr<AudioClip> Tone() { return testing::TestClip("tone", 0.3f); }
};

TEST_F(DiskMix, ClipsAreMixedAtTheListenersVolume) {
    int loud = MixedPeak(1.0f);
    if (loud < 0) GTEST_SKIP() << "SDL's disk audio driver is not available";
    // The tone swings to half of full scale, about 16383, so a quarter leaves room for losses in
    // the mix.
    EXPECT_GT(loud, 32767 / 4);
    EXPECT_EQ(MixedPeak(0.0f), 0) << "a zero master volume silences the mix";
}

TEST_F(DiskMix, SoundsStartedWhileTheCardOpensAreHeardOnceItIsUpUnlessStoppedBefore) {
    int kept = MixedPeak(AudioDevice::OpenInBackground(), [](AudioDevice& device) {
        EXPECT_TRUE(device.silent());
        // Looped, because the 0.3 second tone could otherwise end within the 0.4 seconds of
        // mixing.
        device.Start(Tone(), true, 1.0f);
    });
    if (kept < 0) GTEST_SKIP() << "SDL's disk audio driver is not available";
    EXPECT_GT(kept, 32767 / 4);
    int stopped = MixedPeak(AudioDevice::OpenInBackground(),
                            [](AudioDevice& device) { device.Stop(device.Start(Tone(), true, 1.0f)); });
    // A start still waiting for the card must be dropped by the stop, or the tone would show up
    // here.
    EXPECT_EQ(stopped, 0);
}

TEST(SoundCard, ADriverThatCannotOpenGivesWayToTheDummyOne) {
    ScopedEnv driver{"SDL_AUDIODRIVER", "no-such-driver"};
    auto device = AudioDevice::Open();
    EXPECT_EQ(device->driver(), "dummy");
    EXPECT_FALSE(device->silent());
}

}  // namespace
}  // namespace grue
