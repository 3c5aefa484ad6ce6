// Which capture device a press opens, on a real PulseAudio of the test's own: a sound server without a
// microphone makes the monitor of its output the default source, which must never be taken for one.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioStream.h"
#include "support/engine/TempDir.h"

namespace moonharbor::engine {
namespace {

using namespace std::chrono_literals;

/// A daemon with one speaker and no microphone, reached by this process through the environment.
class PulseServer {
public:
    PulseServer() {
        folder_.write("client.conf", "autospawn = no\n");
        const std::string script = folder_.write(
            "devices.pa",
            "load-module module-native-protocol-unix socket=" + socket() +
                " auth-anonymous=1\nload-module module-null-sink sink_name=speaker rate=48000\n");
        // Daemonising, it answers once it takes clients; idle for long, as after a crash of the test, it
        // ends.
        const pid_t starter = fork();
        if (starter == 0) {
            for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "PULSE_RUNTIME_PATH"})
                setenv(name, folder_.path().c_str(), 1);
            execlp("pulseaudio", "pulseaudio", "--daemonize=yes", "--system=no", "-n",
                   ("--file=" + script).c_str(), "--exit-idle-time=5", "--use-pid-file=no",
                   ("--log-target=file:" + folder_.path() + "daemon.log").c_str(), nullptr);
            std::_Exit(EXIT_FAILURE);
        }
        int status = 0;
        waitpid(starter, &status, 0);
        isRunning_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        setenv("PULSE_SERVER", ("unix:" + socket()).c_str(), 1);
        setenv("PULSE_CLIENTCONFIG", (folder_.path() + "client.conf").c_str(), 1);
    }

    /// Whether the daemon started (packages pulseaudio and pulseaudio-utils).
    bool isRunning() const { return isRunning_; }

    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    ~PulseServer() {
        pactl("exit");
        unsetenv("PULSE_SERVER");
    }

    /// What `pactl WORDS` printed; empty when it failed.
    static std::string pactl(const std::string& words) {
        std::string output;
        std::FILE* pipe = popen(("pactl " + words + " 2>/dev/null").c_str(), "r");
        if (!pipe) return output;
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe))
            output += buffer.data();
        return pclose(pipe) == 0 ? output : std::string();
    }

    /// The sources that clients record from, by name; a module's own streams are left out.
    static std::vector<std::string> recordedSources() {
        std::vector<std::string> names;
        std::istringstream outputs(pactl("list short source-outputs"));
        std::string index;
        std::string source;
        std::string client;
        for (std::string line; std::getline(outputs, line);) {
            std::istringstream(line) >> index >> source >> client;
            if (client != "-") names.push_back(sourceNamed(source));
        }
        return names;
    }

private:
    std::string socket() const { return folder_.path() + "native"; }

    static std::string sourceNamed(const std::string& wanted) {
        std::istringstream sources(pactl("list short sources"));
        std::string index;
        std::string name;
        for (std::string line; std::getline(sources, line);) {
            std::istringstream(line) >> index >> name;
            if (index == wanted) return name;
        }
        return "";
    }

    test::TempDir folder_;
    bool isRunning_ = false;
};

class Heard final : public AudioSink {
public:
    void write(std::span<const std::int16_t>) override { ++calls; }
    std::atomic<int> calls = 0;
};

class MicrophoneTest : public ::testing::Test {
protected:
    MicrophoneTest() { setenv("SDL_AUDIODRIVER", "pulseaudio", 1); }
    ~MicrophoneTest() override {
        unsetenv("PULSE_SOURCE");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    /// SDL hears of a new source on a thread of its own, a moment after the server has it.
    static bool startsWithin(Audio& audio, const std::shared_ptr<Heard>& sink) {
        const auto giveUp = std::chrono::steady_clock::now() + 5s;
        while (!audio.startCapture(sink)) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::yield();
        }
        return true;
    }

    PulseServer server;
};

TEST_F(MicrophoneTest, AMonitorIsNoMicrophoneUnlessItIsNamed) {
    ASSERT_TRUE(server.isRunning());
    ASSERT_THAT(PulseServer::pactl("info"), ::testing::HasSubstr("Default Source: speaker.monitor"));
    Audio audio(AudioOutput::Device);
    ASSERT_TRUE(audio.hasDevice());
    const auto heard = std::make_shared<Heard>();

    EXPECT_FALSE(audio.startCapture(heard));
    EXPECT_THAT(PulseServer::recordedSources(), ::testing::IsEmpty());
    audio.stopCapture();

    // The server's own setting is taken as it stands, so that a check can route a virtual microphone.
    setenv("PULSE_SOURCE", "speaker.monitor", 1);
    EXPECT_TRUE(audio.startCapture(heard));
    EXPECT_THAT(PulseServer::recordedSources(), ::testing::ElementsAre("speaker.monitor"));
    audio.stopCapture();
    unsetenv("PULSE_SOURCE");

    // A real one is taken once there is one, though the default stays the monitor.
    PulseServer::pactl("load-module module-null-sink sink_name=room rate=48000");
    PulseServer::pactl("load-module module-remap-source source_name=microphone master=room.monitor");
    PulseServer::pactl("set-default-source speaker.monitor");
    ASSERT_TRUE(startsWithin(audio, heard));
    EXPECT_THAT(PulseServer::recordedSources(), ::testing::ElementsAre("microphone"));
    audio.stopCapture();
    EXPECT_THAT(PulseServer::recordedSources(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace moonharbor::engine
