/*
 * Runs a PulseAudio daemon for the bench and holds what both kinds of server share: the cache of
 * signals, playing and hushing them, and questions about streams, all asked through pactl. Signals
 * go into feeds, which the microphones give on to the clients, and speakers end up in channels of
 * the one lab sink that is recorded. What must outlast a restart, the plugged seats and the names
 * and files of the kept signals, lives outside the daemon, and start() puts it back. The router
 * runs between start() and kill(). Clients have a way in of their own, which openToClients() opens
 * separately after a start.
 */
#include "SoundServer.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include <fmt/core.h>

#include "SoundPipeWire.h"
#include "SoundRouter.h"
#include "engine/base/Contract.h"
#include "support/engine/TempDir.h"

namespace moonharbor::bench {
namespace {

using namespace std::chrono_literals;

/// A PulseAudio daemon. The lab's devices are remaps of its channels, which cost no delay of their own.
class PulseAudioServer final : public SoundServer {
public:
    PulseAudioServer() {
        folder_.write("client.conf", "autospawn = no\n");
        start();
        openToClients();
    }

    ~PulseAudioServer() override { kill(); }

    Environment utilityEnvironment() const override {
        // The bench's own socket, apart from the clients', so that its tools can work before the
        // clients are let in.
        return {{"PULSE_SERVER", "unix:" + folder_.path() + "bench"},
                {"PULSE_CLIENTCONFIG", folder_.path() + "client.conf"}};
    }

    std::chrono::milliseconds recordingLatency() const override { return std::chrono::milliseconds(10); }

    Environment clientEnvironment(Seat seat) const override {
        Environment environment{{"PULSE_SERVER", "unix:" + folder_.path() + "clients"},
                                {"PULSE_CLIENTCONFIG", folder_.path() + "client.conf"},
                                {"PULSE_SINK", speakerName(seat)},
                                {"SDL_AUDIODRIVER", "pulseaudio"},
                                {"SDL_AUDIO_DEVICE_STREAM_NAME", streamName(seat)},
                                {"SDL_AUDIO_DEVICE_APP_NAME", streamName(seat)}};
        // A's client is told of no microphone and so asks for the server's default source; the
        // router moves its recording once A's microphone is there.
        if (seat == Seat::B) environment.emplace_back("PULSE_SOURCE", microphoneName(seat));
        return environment;
    }

    void plug(Seat microphone) override {
        // A second plug of the same seat loads nothing. The set outlives the daemon, and start()
        // loads its microphones again.
        if (plugged_.insert(microphone).second) loadMicrophone(microphone);
    }

    void unplug(Seat microphone) override {
        if (plugged_.erase(microphone) > 0) pactl({"unload-module", modules_[microphone]});
    }

    /// Its paths are remaps of one sink's channels, which add nothing.
    void wireFeedToSpeaker(Seat /*seat*/, bool /*wired*/) override {}

    void kill() override {
        // The router goes first, as its thread runs pactl against the daemon.
        stopRouting();
        daemon_.reset();
    }

    void start() override;

    std::chrono::steady_clock::time_point openToClients() const override {
        // The socket is a module of the running daemon and goes with it, so it has to be opened
        // again after every start.
        pactl({"load-module", "module-native-protocol-unix", fmt::format("socket={}clients", folder_.path()),
               "auth-anonymous=1"});
        return std::chrono::steady_clock::now();
    }

    // A byte offset in the log of the present run. Each start has a log file of its own, so a mark
    // means nothing after a restart.
    std::size_t logMark() const override { return logSize(logFile()); }

    std::optional<int> underrunsSince(std::size_t mark, Seat client) const override {
        // "Actual underrun of 'NAME'" when the sink found the stream empty, "Implicit underrun" when it ran
        // dry while the sink read ahead: either way the stream had nothing left to play.
        return linesSince(logFile(), mark, fmt::format("underrun of '{}'", streamName(client)));
    }

protected:
    std::string utilityFolder() const override { return folder_.path(); }

private:
    void loadMicrophone(Seat seat) {
        // pactl prints the new module's index and a line end; the bare index is what unload-module
        // takes later.
        std::string module = pactl({"load-module", "module-remap-source", microphoneArguments(seat)});
        modules_[seat] = module.substr(0, module.find('\n'));
    }

    static std::string microphoneArguments(Seat seat) {
        // A microphone is the lab monitor's channel that the seat's feed plays into, so what is
        // played into the feed comes out of it. With remix=no no other channel is mixed in.
        return fmt::format(
            "source_name={} master=lab.monitor channels=1 master_channel_map=aux{} channel_map=mono remix=no",
            microphoneName(seat), fedChannel(seat));
    }

    /// For it to load as it starts, so that it takes clients with every device in place.
    std::string devices() const;

    std::string logFile() const { return fmt::format("{}daemon-{}.log", folder_.path(), starts_); }

    test::TempDir folder_;
    std::set<Seat> plugged_;
    std::map<Seat, std::string> modules_;  // of the microphones loaded since it started
    std::unique_ptr<Process> daemon_;
    int starts_ = 0;
};

void PulseAudioServer::start() {
    require(!daemon_, "the sound server is running");
    // Counted before anything is named, as the log and the script carry this number.
    ++starts_;
    // The indexes belonged to the daemon that is gone, and mean nothing to the new one.
    modules_.clear();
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
    // Asks through the bench's socket, which the script opens, until the daemon answers or 10 s
    // have passed.
    while (!run({"pactl", "info"}, utilityEnvironment(), 1s).succeeded) {
        require(std::chrono::steady_clock::now() < deadline,
                "cannot start a sound server (packages pulseaudio and pulseaudio-utils)");
        std::this_thread::sleep_for(20ms);
    }
    for (const Seat seat : plugged_)
        loadMicrophone(seat);
    // The new daemon's cache is empty, so the signals are uploaded again.
    keepAgain();
    startRouting();
}

std::string PulseAudioServer::devices() const {
    std::string script = fmt::format(
        "load-module module-native-protocol-unix socket={}bench auth-anonymous=1\n"
        "load-module module-null-sink sink_name=lab format=s16le rate={} channels={} channel_map={}\n",
        folder_.path(), kRate, kLabChannels, labChannelMap());
    for (const Seat seat : {Seat::A, Seat::B}) {
        // A speaker takes two neighbouring channels of the lab: were heardChannel 2, its left
        // would be aux2 and its right aux3. A feed takes one.
        const int heard = heardChannel(seat);
        script += fmt::format(
            "load-module module-remap-sink sink_name={} master=lab channels=1 master_channel_map=aux{} "
            "channel_map=mono remix=no\n"
            "load-module module-remap-sink sink_name={} master=lab channels=2 master_channel_map=aux{},aux{} "
            "channel_map=front-left,front-right remix=no\n",
            feedName(seat), fedChannel(seat), speakerName(seat), heard, heard + 1);
    }
    // With A's speaker monitor as the default source, a client that asks for the default finds
    // something to record even with no microphone plugged.
    return script +
           fmt::format("set-default-sink {0}\nset-default-source {0}.monitor\n", speakerName(Seat::A));
}

}  // namespace

std::string SoundSetup::name() const {
    if (server == Server::PulseAudio) return "PulseAudio";
    return backend == Backend::PipeWire ? "PipeWire, SDL's pipewire backend"
                                        : "PipeWire, SDL's pulseaudio backend";
}

std::unique_ptr<SoundServer> startSoundServer(SoundSetup setup) {
    if (setup.server == SoundSetup::Server::PulseAudio) return std::make_unique<PulseAudioServer>();
    return startPipeWire(setup.backend);
}

std::size_t logSize(const std::string& file) {
    std::error_code unknown;
    const auto size = std::filesystem::file_size(file, unknown);
    // A log that is not there yet counts as empty, so a mark taken then covers all that is written
    // later.
    return unknown ? 0 : static_cast<std::size_t>(size);
}

// Counts lines and not occurrences: a line that has the words twice adds one. A file that cannot
// be opened gives 0.
int linesSince(const std::string& file, std::size_t mark, std::string_view words) {
    std::ifstream log(file);
    log.seekg(static_cast<std::streamoff>(mark));
    int count = 0;
    for (std::string line; std::getline(log, line);)
        count += line.find(words) != std::string::npos;
    return count;
}

std::string labChannelMap() {
    std::string names;
    // Three channels would give "aux0,aux1,aux2".
    for (int channel = 0; channel < kLabChannels; ++channel)
        names += fmt::format("{}aux{}", channel == 0 ? "" : ",", channel);
    return names;
}

std::string letterOf(Seat seat) {
    return seat == Seat::A ? "A" : "B";
}

std::string feedName(Seat seat) {
    return "feed" + letterOf(seat);
}

std::string SoundServer::speakerName(Seat seat) {
    return "speaker" + letterOf(seat);
}

std::string SoundServer::streamName(Seat seat) {
    // The name that ties a client to its seat: its environment sets it, and the router,
    // hasStream() and the search for underruns look for it.
    return "moonharbor " + letterOf(seat);
}

std::string SoundServer::microphoneName(Seat seat) {
    return "microphone" + letterOf(seat);
}

std::string waveOf(const Pcm& samples) {
    // Lowest byte first, as WAV has it, whatever the machine's own order: 0x0102 in two bytes goes
    // out as 02 01.
    const auto put = [](std::string& bytes, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    const auto length = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    std::string bytes = "RIFF";
    // The size of all that follows this field: 36 bytes of header and the samples. 100 samples are
    // 200 bytes, so it says 236, and the whole file has 244.
    put(bytes, 36 + length, 4);
    bytes += "WAVEfmt ";
    put(bytes, 16, 4);
    put(bytes, 1, 2);  // integers
    put(bytes, 1, 2);  // one channel
    put(bytes, kRate, 4);
    // Bytes in a second, then bytes in a frame, then bits in a sample, all for one channel of 16
    // bits.
    put(bytes, kRate * 2, 4);
    put(bytes, 2, 2);
    put(bytes, 16, 2);
    bytes += "data";
    put(bytes, length, 4);
    for (const std::int16_t sample : samples)
        put(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

void SoundServer::keep(const std::string& name, const Pcm& samples) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when pactl reads it.
    std::ofstream(utilityFolder() + name + ".wav", std::ios::binary) << waveOf(samples);
    upload(name);
    // From here on hush() knows the signal by this name and keepAgain() brings it back after a
    // restart.
    kept_.insert(name);
}

void SoundServer::keepAgain() const {
    for (const std::string& name : kept_)
        upload(name);
}

void SoundServer::play(const std::string& name, Seat microphone) const {
    playInto(name, feedName(microphone));
}

void SoundServer::playInto(const std::string& name, const std::string& sink) const {
    // The server plays from its cache, so the signal must have been kept before.
    pactl({"play-sample", name, sink});
}

void SoundServer::upload(const std::string& name) const {
    // A signal plays under the name of the client that put it in the cache, and PipeWire's session manager
    // keeps a stream's mute for the next stream of that name: each upload has a name of its own.
    pactl({fmt::format("--client-name=signal {}", ++uploads_), "upload-sample",
           utilityFolder() + name + ".wav", name});
}

// Mutes the signals that are playing instead of ending them, then uploads each again, so that its
// next play comes under a new client name that no mute is remembered for.
void SoundServer::hush() const {
    // A set, as one signal may play in several sinks and needs a single upload.
    std::set<std::string> hushed;
    for (const SoundStream& stream : listStreams(utilityEnvironment())) {
        // A signal's stream bears the sample's name as its media name, which tells it from the
        // clients' playback.
        if (stream.playback && kept_.contains(stream.media)) {
            // The result is not looked at: a signal may have ended since the listing.
            run({"pactl", "set-sink-input-mute", std::to_string(stream.index), "1"}, utilityEnvironment());
            hushed.insert(stream.media);
        }
    }
    for (const std::string& name : hushed)
        upload(name);
}

void SoundServer::playInSpeaker(const std::string& name, Seat speaker) const {
    playInto(name, speakerName(speaker));
}

bool SoundServer::hasStream(Seat client, bool playback) const {
    // Lists afresh on each call, so the answer holds for that moment.
    return std::ranges::any_of(listStreams(utilityEnvironment()), [&](const SoundStream& stream) {
        return stream.playback == playback && stream.application == streamName(client);
    });
}

std::string SoundServer::defaultSource() const {
    const std::string info = pactl({"info"});
    const std::string key = "Default Source: ";
    const std::size_t at = info.find(key);
    // "Default Source: speakerA.monitor" gives speakerA.monitor; the name runs to the end of its
    // line.
    return at == std::string::npos ? "none"
                                   : info.substr(at + key.size(), info.find('\n', at) - at - key.size());
}

std::string SoundServer::libraryOf(pid_t client) {
    // Lists the files mapped into the client's process, among them its shared libraries. When it
    // cannot be read, as after the client has ended, the text is empty and the answer is "no sound
    // library".
    std::ifstream maps(fmt::format("/proc/{}/maps", client));
    const std::string text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    const bool pulse = text.find("libpulse.so.0") != std::string::npos;
    const bool pipewire = text.find("libpipewire-0.3.so") != std::string::npos;
    if (pulse && pipewire) return "libpulse.so.0 and libpipewire-0.3.so";
    if (pulse || pipewire) return pulse ? "libpulse.so.0" : "libpipewire-0.3.so";
    return "no sound library";
}

std::string SoundServer::pactl(std::initializer_list<std::string_view> words) const {
    // The words follow the program's name directly, so options such as the client name that
    // upload() gives must come first.
    std::vector<std::string> command{"pactl"};
    command.insert(command.end(), words.begin(), words.end());
    return runToEnd(command, utilityEnvironment());
}

void SoundServer::startRouting() {
    router_ = std::make_unique<SoundRouter>(
        utilityEnvironment(), [](const std::string& application) -> std::optional<SoundRouter::Place> {
            for (const Seat seat : {Seat::A, Seat::B}) {
                // The whole name must match: "moonharbor A" belongs to speakerA and microphoneA. A
                // signal's "signal 3" has no place, so it stays in the sink that it was played
                // into.
                if (application == streamName(seat))
                    return SoundRouter::Place{speakerName(seat), microphoneName(seat)};
            }
            return std::nullopt;
        });
}

void SoundServer::stopRouting() {
    // Destroying the router waits for its thread, so no move is under way once this returns.
    router_.reset();
}

}  // namespace moonharbor::bench
