#include "SoundServer.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/core.h>

#include "engine/base/Contract.h"

namespace moonharbor::bench {
namespace {

using namespace std::chrono_literals;

std::string letterOf(Seat seat) {
    return seat == Seat::A ? "A" : "B";
}

std::string feedName(Seat seat) {
    return "feed" + letterOf(seat);
}

std::string speakerName(Seat seat) {
    return "speaker" + letterOf(seat);
}

/// Mono, 16 bits, 48 kHz, as libsndfile reads it for the daemon's cache.
std::string waveOf(const Pcm& samples) {
    const auto put = [](std::string& bytes, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    const auto length = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    std::string bytes = "RIFF";
    put(bytes, 36 + length, 4);
    bytes += "WAVEfmt ";
    put(bytes, 16, 4);
    put(bytes, 1, 2);  // integers
    put(bytes, 1, 2);  // one channel
    put(bytes, kRate, 4);
    put(bytes, kRate * 2, 4);
    put(bytes, 2, 2);
    put(bytes, 16, 2);
    bytes += "data";
    put(bytes, length, 4);
    for (const std::int16_t sample : samples)
        put(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

/// The arguments of its module-remap-source.
std::string microphoneArguments(Seat seat) {
    return fmt::format(
        "source_name={} master=lab.monitor channels=1 master_channel_map=aux{} channel_map=mono remix=no",
        SoundServer::microphoneName(seat), fedChannel(seat));
}

}  // namespace

SoundServer::SoundServer(std::set<Seat> plugged) : plugged_(std::move(plugged)) {
    folder_.write("client.conf", "autospawn = no\n");
    start();
    openToClients();
}

SoundServer::~SoundServer() = default;

Environment SoundServer::utilityEnvironment() const {
    return {{"PULSE_SERVER", "unix:" + folder_.path() + "bench"},
            {"PULSE_CLIENTCONFIG", folder_.path() + "client.conf"}};
}

Environment SoundServer::clientEnvironment(Seat seat) const {
    return {{"PULSE_SERVER", "unix:" + folder_.path() + "clients"},
            {"PULSE_CLIENTCONFIG", folder_.path() + "client.conf"},
            {"PULSE_SINK", speakerName(seat)},
            {"PULSE_SOURCE", microphoneName(seat)},
            {"SDL_AUDIODRIVER", "pulseaudio"},
            {"SDL_AUDIO_DEVICE_STREAM_NAME", streamName(seat)}};
}

std::string SoundServer::streamName(Seat seat) {
    return "moonharbor " + letterOf(seat);
}

std::string SoundServer::microphoneName(Seat seat) {
    return "microphone" + letterOf(seat);
}

void SoundServer::plug(Seat microphone) {
    if (plugged_.insert(microphone).second)
        pactl({"load-module", "module-remap-source", microphoneArguments(microphone)});
}

void SoundServer::kill() {
    daemon_.reset();
}

void SoundServer::start() {
    require(!daemon_, "the sound server is running");
    ++starts_;
    const std::string& home = folder_.path();
    const std::string script = folder_.write(fmt::format("devices-{}.pa", starts_), devices());
    daemon_ = std::make_unique<Process>(
        std::vector<std::string>{"pulseaudio", "--daemonize=no", "--system=no", "-n", "--file=" + script,
                                 "--exit-idle-time=-1", "--use-pid-file=no", "--realtime=yes",
                                 "--high-priority=yes",
                                 // Underruns are logged at the debug level.
                                 "--log-level=debug", "--log-target=file:" + logFile()},
        Process::Setup{.environment = {{"HOME", home},
                                       {"XDG_RUNTIME_DIR", home},
                                       {"XDG_CONFIG_HOME", home},
                                       {"PULSE_RUNTIME_PATH", home},
                                       {"PULSE_STATE_PATH", home}},
                       .errorsTo = home + "daemon.err"});
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!run({"pactl", "info"}, utilityEnvironment(), 1s).succeeded) {
        require(std::chrono::steady_clock::now() < deadline,
                "cannot start a sound server (packages pulseaudio and pulseaudio-utils)");
        std::this_thread::sleep_for(20ms);
    }
}

std::chrono::steady_clock::time_point SoundServer::openToClients() const {
    pactl({"load-module", "module-native-protocol-unix", fmt::format("socket={}clients", folder_.path()),
           "auth-anonymous=1"});
    return std::chrono::steady_clock::now();
}

void SoundServer::keep(const std::string& name, const Pcm& samples) const {
    pactl({"upload-sample", folder_.write(name + ".wav", waveOf(samples)), name});
}

void SoundServer::play(const std::string& name, Seat microphone) const {
    pactl({"play-sample", name, feedName(microphone)});
}

std::size_t SoundServer::logMark() const {
    std::error_code unknown;
    const auto size = std::filesystem::file_size(logFile(), unknown);
    return unknown ? 0 : static_cast<std::size_t>(size);
}

int SoundServer::underrunsSince(std::size_t mark, Seat client) const {
    std::ifstream log(logFile());
    log.seekg(static_cast<std::streamoff>(mark));
    // "Actual underrun of 'NAME'" when the sink found the stream empty, "Implicit underrun" when it ran dry
    // while the sink read ahead: either way the stream had nothing left to play.
    const std::string words = fmt::format("underrun of '{}'", streamName(client));
    int count = 0;
    for (std::string line; std::getline(log, line);)
        count += line.find(words) != std::string::npos;
    return count;
}

bool SoundServer::hasPlaybackStream(Seat client) const {
    return pactl({"list", "sink-inputs"}).find(fmt::format("media.name = \"{}\"", streamName(client))) !=
           std::string::npos;
}

std::string SoundServer::devices() const {
    std::string script = fmt::format(
        "load-module module-native-protocol-unix socket={}bench auth-anonymous=1\n"
        "load-module module-null-sink sink_name=lab format=s16le rate={} channels={} "
        "channel_map=aux0,aux1,aux2,aux3,aux4,aux5\n",
        folder_.path(), kRate, kLabChannels);
    for (const Seat seat : {Seat::A, Seat::B}) {
        const int heard = heardChannel(seat);
        script += fmt::format(
            "load-module module-remap-sink sink_name={} master=lab channels=1 master_channel_map=aux{} "
            "channel_map=mono remix=no\n"
            "load-module module-remap-sink sink_name={} master=lab channels=2 master_channel_map=aux{},aux{} "
            "channel_map=front-left,front-right remix=no\n",
            feedName(seat), fedChannel(seat), speakerName(seat), heard, heard + 1);
        if (plugged_.contains(seat))
            script += "load-module module-remap-source " + microphoneArguments(seat) + "\n";
    }
    return script;
}

std::string SoundServer::pactl(std::initializer_list<std::string_view> words) const {
    std::vector<std::string> command{"pactl"};
    command.insert(command.end(), words.begin(), words.end());
    return runToEnd(command, utilityEnvironment());
}

std::string SoundServer::logFile() const {
    return fmt::format("{}daemon-{}.log", folder_.path(), starts_);
}

}  // namespace moonharbor::bench
