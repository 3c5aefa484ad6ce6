#include "SoundPipeWire.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include <fmt/core.h>

#include "engine/base/Contract.h"
#include "support/engine/TempDir.h"

namespace moonharbor::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Tries until it works, for some seconds.
template <typename Try>
void awaitThat(Try works, std::string_view otherwise) {
    const auto deadline = Clock::now() + 10s;
    while (!works()) {
        require(Clock::now() < deadline, otherwise);
        std::this_thread::sleep_for(20ms);
    }
}

/// The lab's devices are null sinks whose ports are linked to each other, which the graph runs in one cycle:
/// a feed's monitor to the lab and to its microphone, a speaker's monitor to the lab. A microphone is a
/// loopback whose one side is a source, as SDL's PipeWire backend lists no other kind; what it gives is
/// recorded too, so that what it adds is known.
class PipeWireServer final : public SoundServer {
public:
    explicit PipeWireServer(SoundSetup::Backend backend) : backend_(backend) {
        for (const char* folder : {"run", "clients", "home"})
            std::filesystem::create_directories(folder_.path() + folder);
        std::filesystem::permissions(folder_.path() + "run", std::filesystem::perms::owner_all);
        folder_.write("client.conf", "autospawn = no\n");
        bus_ = std::make_unique<Process>(
            std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                     "--address=unix:path=" + folder_.path() + "bus"},
            Process::Setup{.errorsTo = folder_.path() + "bus.err"});
        awaitThat([this] { return std::filesystem::exists(folder_.path() + "bus"); },
                  "cannot start a session bus (package dbus-daemon)");
        start();
        openToClients();
    }

    ~PipeWireServer() override { kill(); }

    Environment utilityEnvironment() const override {
        return {{"PULSE_SERVER", "unix:" + folder_.path() + "run/pulse/native"},
                {"PULSE_CLIENTCONFIG", folder_.path() + "client.conf"},
                {"XDG_RUNTIME_DIR", folder_.path() + "run"},
                {"PIPEWIRE_RUNTIME_DIR", folder_.path() + "run"}};
    }

    /// No shorter than the clients' own buffers: PipeWire runs every device at the shortest cycle that any
    /// stream asks for, and the clients' devices would otherwise run at one that no desktop where the game
    /// plays alone runs them at.
    std::chrono::milliseconds recordingLatency() const override { return std::chrono::milliseconds(20); }

    Environment clientEnvironment(Seat seat) const override;

    void plug(Seat microphone) override {
        if (plugged_.insert(microphone).second) addMicrophone(microphone);
    }

    void unplug(Seat microphone) override {
        plugged_.erase(microphone);
        microphones_.erase(microphone);
    }

    void wireFeedToSpeaker(Seat seat, bool wired) override {
        const std::string from = feedName(seat) + ":monitor_MONO";
        const std::string to = speakerName(seat) + ":playback_FL";
        if (wired) {
            link(from, to);
        } else {
            runToEnd({"pw-link", "--disconnect", from, to}, utilityEnvironment());
        }
    }

    void kill() override {
        for (const char* link : {"pipewire-0", "native"})
            std::filesystem::remove(folder_.path() + "clients/" + link);
        stopRouting();
        microphones_.clear();
        pulse_.reset();
        session_.reset();
        pipewire_.reset();
    }

    void start() override;

    std::chrono::steady_clock::time_point openToClients() const override {
        const std::string& home = folder_.path();
        std::filesystem::create_symlink(home + "run/pipewire-0", home + "clients/pipewire-0");
        std::filesystem::create_symlink(home + "run/pulse/native", home + "clients/native");
        return Clock::now();
    }

    std::size_t logMark() const override { return logSize(pulseLog()); }

    std::optional<int> underrunsSince(std::size_t mark, Seat client) const override;

protected:
    std::string utilityFolder() const override { return folder_.path(); }

private:
    Environment stackEnvironment() const {
        const std::string& home = folder_.path();
        return {{"HOME", home + "home"},
                {"XDG_RUNTIME_DIR", home + "run"},
                {"PIPEWIRE_RUNTIME_DIR", home + "run"},
                {"XDG_CONFIG_HOME", home + "home/config"},
                {"XDG_STATE_HOME", home + "home/state"},
                {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home + "bus"},
                // Its underruns, and nothing else of what it says at the debug level.
                {"PIPEWIRE_DEBUG", "2,mod.protocol-pulse:4"}};
    }

    std::unique_ptr<Process> launch(const std::string& program) const {
        return std::make_unique<Process>(
            std::vector<std::string>{program},
            Process::Setup{.environment = stackEnvironment(),
                           .errorsTo = fmt::format("{}{}-{}.log", folder_.path(), program, starts_)});
    }

    std::string pulseLog() const { return fmt::format("{}pipewire-pulse-{}.log", folder_.path(), starts_); }

    void addNode(const std::string& name, std::string_view kind, std::string_view positions) const;
    void link(const std::string& from, const std::string& to) const;
    void addMicrophone(Seat seat);

    SoundSetup::Backend backend_;
    test::TempDir folder_;
    std::set<Seat> plugged_;
    std::unique_ptr<Process> bus_;
    std::unique_ptr<Process> pipewire_;
    std::unique_ptr<Process> session_;
    std::unique_ptr<Process> pulse_;
    std::map<Seat, std::unique_ptr<Process>> microphones_;
    int starts_ = 0;
};

Environment PipeWireServer::clientEnvironment(Seat seat) const {
    Environment environment{{"SDL_AUDIO_DEVICE_STREAM_NAME", streamName(seat)},
                            {"SDL_AUDIO_DEVICE_APP_NAME", streamName(seat)}};
    if (backend_ == SoundSetup::Backend::PipeWire) {
        environment.insert(environment.end(), {{"SDL_AUDIODRIVER", "pipewire"},
                                               {"PIPEWIRE_RUNTIME_DIR", folder_.path() + "clients"}});
        return environment;
    }
    environment.insert(environment.end(), {{"SDL_AUDIODRIVER", "pulseaudio"},
                                           {"PULSE_SERVER", "unix:" + folder_.path() + "clients/native"},
                                           {"PULSE_CLIENTCONFIG", folder_.path() + "client.conf"},
                                           {"PULSE_SINK", speakerName(seat)}});
    if (seat == Seat::B) environment.emplace_back("PULSE_SOURCE", microphoneName(seat));
    return environment;
}

void PipeWireServer::start() {
    require(!pipewire_, "the sound server is running");
    ++starts_;
    pipewire_ = launch("pipewire");
    awaitThat(
        [this] {
            return run({"pw-cli", "info", "0"}, utilityEnvironment(), 1s).succeeded;
        },
        "cannot start PipeWire (packages pipewire and pipewire-bin)");
    session_ = launch("wireplumber");
    pulse_ = launch("pipewire-pulse");
    awaitThat(
        [this] {
            return run({"pactl", "info"}, utilityEnvironment(), 1s).succeeded;
        },
        "cannot start PipeWire's PulseAudio server (packages wireplumber and pipewire-pulse)");
    addNode("lab", "Audio/Sink", "AUX0 AUX1 AUX2 AUX3 AUX4 AUX5 AUX6 AUX7");
    for (const Seat seat : {Seat::A, Seat::B}) {
        addNode(feedName(seat), "Audio/Sink", "MONO");
        addNode(speakerName(seat), "Audio/Sink", "FL FR");
        link(feedName(seat) + ":monitor_MONO", fmt::format("lab:playback_AUX{}", fedChannel(seat)));
        const int heard = heardChannel(seat);
        link(speakerName(seat) + ":monitor_FL", fmt::format("lab:playback_AUX{}", heard));
        link(speakerName(seat) + ":monitor_FR", fmt::format("lab:playback_AUX{}", heard + 1));
    }
    for (const Seat seat : plugged_)
        addMicrophone(seat);
    pactl({"set-default-sink", speakerName(Seat::A)});
    pactl({"set-default-source", speakerName(Seat::A) + ".monitor"});
    keepAgain();
    startRouting();
}

void PipeWireServer::addNode(const std::string& name, std::string_view kind,
                             std::string_view positions) const {
    runToEnd({"pw-cli", "create-node", "adapter",
              fmt::format("{{ factory.name=support.null-audio-sink node.name={0} node.description={0} "
                          "media.class={1} audio.position=[{2}] audio.rate={3} object.linger=true "
                          "monitor.channel-volumes=true }}",
                          name, kind, positions, kRate)},
             utilityEnvironment());
}

void PipeWireServer::link(const std::string& from, const std::string& to) const {
    // The ports appear once the session manager has set the node up.
    awaitThat(
        [&] {
            return run({"pw-link", from, to}, utilityEnvironment()).succeeded;
        },
        fmt::format("cannot link {} to {}", from, to));
}

void PipeWireServer::addMicrophone(Seat seat) {
    const std::string name = microphoneName(seat);
    // A desktop's microphone is a device of the server, run on its real-time thread. The loopback that stands
    // in for one takes PipeWire's real-time client setup, or under load it misses cycles that no microphone
    // would, and the check would count its holes as the client's.
    Environment environment = utilityEnvironment();
    environment.emplace_back("PIPEWIRE_CONFIG_NAME", "client-rt.conf");
    microphones_[seat] = std::make_unique<Process>(
        std::vector<std::string>{
            "pw-loopback", "-n", name + "-loop", "-c", "1", "-m", "[ MONO ]",
            fmt::format("--capture-props=node.name={}-in node.autoconnect=false", name),
            fmt::format("--playback-props=media.class=Audio/Source node.name={0} node.description={0} "
                        "audio.position=[ MONO ]",
                        name)},
        Process::Setup{.environment = environment, .errorsTo = folder_.path() + name + ".log"});
    link(feedName(seat) + ":monitor_MONO", name + "-in:input_MONO");
    link(name + ":capture_MONO", fmt::format("lab:playback_AUX{}", microphoneChannel(seat)));
}

std::optional<int> PipeWireServer::underrunsSince(std::size_t mark, Seat client) const {
    // SDL's own backend plays through a stream of the graph, whose late cycles nothing logs.
    if (backend_ == SoundSetup::Backend::PipeWire) return std::nullopt;
    // "[NAME] underrun read:N ..." in every cycle that finds the stream empty, with the same N until it is
    // fed again: one underrun for each N.
    std::ifstream log(pulseLog());
    log.seekg(static_cast<std::streamoff>(mark));
    const std::string words = fmt::format("[{}] underrun read:", streamName(client));
    std::set<std::string> positions;
    for (std::string line; std::getline(log, line);) {
        if (const std::size_t at = line.find(words); at != std::string::npos)
            positions.insert(
                line.substr(at + words.size(), line.find(' ', at + words.size()) - at - words.size()));
    }
    return static_cast<int>(positions.size());
}

}  // namespace

std::unique_ptr<SoundServer> startPipeWire(SoundSetup::Backend backend) {
    return std::make_unique<PipeWireServer>(backend);
}

}  // namespace moonharbor::bench
