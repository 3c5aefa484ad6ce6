/*
 * Keeps streams on their seats' devices by listing what the server has and moving what is
 * elsewhere. A thread reads the events of `pactl subscribe` and calls route() when a stream or a
 * device may need it; route() then lists everything afresh and takes nothing from the event
 * itself. The listing joins two outputs of pactl, as a stream's block gives its device by index
 * and the placing gives it by name. One mutex covers a whole pass and the count of moves.
 */
#include "SoundRouter.h"

#include <array>
#include <charconv>
#include <csignal>
#include <map>
#include <sstream>
#include <utility>

#include <unistd.h>

namespace moonharbor::bench {
namespace {

/// The whole number that the text begins with, or -1.
int numberIn(std::string_view text) {
    // from_chars leaves the number as it was when the text begins with no digits, so the -1 stays;
    // "7 and more" gives 7.
    int number = -1;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// Index to name, from `pactl list short sinks` or `sources`.
std::map<int, std::string> devicesByIndex(const Environment& utilities, const std::string& kind) {
    std::map<int, std::string> names;
    std::istringstream lines(run({"pactl", "list", "short", kind}, utilities).output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        int index = 0;
        std::string name;
        if (words >> index >> name) names.emplace(index, name);
    }
    return names;
}

/// The text between the first quotes after `key`, or between it and the line's end.
std::string valueAfter(const std::string& line, std::string_view key) {
    // The key must be in the line, which the callers check first. `application.name = "moonharbor
    // A"` gives moonharbor A, and "Sink: 3", which has no quotes, gives 3.
    std::string value = line.substr(line.find(key) + key.size());
    const std::size_t open = value.find('"');
    if (open == std::string::npos) return value;
    return value.substr(open + 1, value.find('"', open + 1) - open - 1);
}

/// The streams of one kind, from the long listing, whose blocks begin "Sink Input #7" or "Source Output #7".
void addStreams(std::vector<SoundStream>& streams, const Environment& utilities, bool playback) {
    const std::map<int, std::string> devices = devicesByIndex(utilities, playback ? "sinks" : "sources");
    const std::string heading = playback ? "Sink Input #" : "Source Output #";
    const std::string deviceKey = playback ? "Sink: " : "Source: ";
    std::istringstream lines(
        run({"pactl", "list", playback ? "sink-inputs" : "source-outputs"}, utilities).output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(heading)) {
            streams.push_back({.playback = playback, .index = numberIn(line.substr(heading.size()))});
        } else if (streams.empty() || streams.back().playback != playback) {
            // Skips what comes before the first heading of this kind. In the second call the last
            // stream may still be a playback one from the first call, and lines of the recording
            // listing must not change it.
            continue;
        } else if (line.starts_with("\t" + deviceKey)) {
            // A device that is gone from the short list gives an empty name, which matches no
            // named place, so route() tries to move the stream.
            const auto found = devices.find(numberIn(valueAfter(line, deviceKey)));
            streams.back().device = found == devices.end() ? "" : found->second;
        } else if (line.find("application.name = ") != std::string::npos) {
            streams.back().application = valueAfter(line, "application.name = ");
        } else if (line.find("media.name = ") != std::string::npos) {
            streams.back().media = valueAfter(line, "media.name = ");
        }
    }
}

}  // namespace

std::vector<SoundStream> listStreams(const Environment& utilities) {
    std::vector<SoundStream> streams;
    addStreams(streams, utilities, true);
    addStreams(streams, utilities, false);
    return streams;
}

SoundRouter::SoundRouter(Environment utilities, Placing placing)
    : utilities_(std::move(utilities)),
      placing_(std::move(placing)),
      events_({"pactl", "subscribe"}, {.environment = utilities_, .readsOutput = true}) {
    watcher_ = std::thread(&SoundRouter::watch, this);
    // Streams that were there before the subscription cause no event, so they are placed here.
    route();
}

SoundRouter::~SoundRouter() {
    // The kill comes first: it closes the pipe, which ends the read that the thread waits in. A
    // join before it would not return.
    events_.end(SIGKILL);
    watcher_.join();
}

void SoundRouter::route() {
    // Held through the listing and the moves, as the constructor and the watcher may both route at
    // once; moves() waits for the pass to end.
    const std::lock_guard lock(mutex_);
    for (const SoundStream& stream : listStreams(utilities_)) {
        const std::optional<Place> place = placing_(stream.application);
        if (!place) continue;
        const std::string& device = stream.playback ? place->speaker : place->microphone;
        // Ends the chain of events: a move causes a change event, whose pass finds the stream in
        // place and moves nothing. Without this, moves would go on causing moves.
        if (stream.device == device) continue;
        // A device that is not there yet leaves the stream where it is, until the device's own event.
        moves_ += run({"pactl", stream.playback ? "move-sink-input" : "move-source-output",
                       std::to_string(stream.index), device},
                      utilities_)
                      .succeeded;
    }
}

int SoundRouter::moves() const {
    const std::lock_guard lock(mutex_);
    return moves_;
}

void SoundRouter::watch() {
    std::string pending;
    for (std::array<char, 4096> bytes{};;) {
        const ssize_t length = ::read(events_.output(), bytes.data(), bytes.size());
        // Zero is the end of the pipe and a negative length a failed read; both end the thread.
        if (length <= 0) return;
        pending.append(bytes.data(), static_cast<std::size_t>(length));
        bool changed = false;
        // A read may end in the middle of a line, whose beginning stays in `pending` for the next
        // read. However many whole lines one read brings, they lead to one pass.
        for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            // A move of its own is a change too, which finds everything in place.
            const bool stream = line.find("sink-input") != std::string::npos ||
                                line.find("source-output") != std::string::npos;
            const bool device = line.find("'new' on source #") != std::string::npos ||
                                line.find("'new' on sink #") != std::string::npos;
            // A stream counts unless it was removed, as nothing is left to move then. A device
            // counts when it is new, as streams may be waiting for it.
            changed |= device || (stream && line.find("'remove'") == std::string::npos);
        }
        if (changed) route();
    }
}

}  // namespace moonharbor::bench
