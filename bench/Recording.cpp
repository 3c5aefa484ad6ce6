/*
 * A parec process writes raw samples into a pipe, and a thread of the recording's own moves them
 * into samples_, where the other methods look them up by frame. The mutex guards samples_, start_
 * and ended_, which both sides use. Times rest on start_, the estimated moment of frame 0, which
 * is refined with each piece that arrives.
 */
#include "Recording.h"

#include <array>
#include <csignal>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/base/Contract.h"

namespace moonharbor::bench {
namespace {

using namespace std::chrono_literals;

// One sample for each channel. Positions are counted in such frames throughout, not in samples or
// bytes.
constexpr std::size_t kFrameBytes = kLabChannels * sizeof(std::int16_t);

std::vector<std::string> recorderCommand(const SoundServer& server) {
    return {"parec", "--device=lab.monitor", "--raw", "--format=s16le", fmt::format("--rate={}", kRate),
            fmt::format("--channels={}", kLabChannels), "--channel-map=" + labChannelMap(),
            // Small pieces, for their times of arrival; the server holds seconds for a slow reader.
            fmt::format("--latency-msec={}", server.recordingLatency().count())};
}

}  // namespace

Recording::Recording(const SoundServer& server)
    : recorder_(recorderCommand(server), {.environment = server.utilityEnvironment(), .readsOutput = true}) {
    // A second of slack, should the bench's thread be held up by the load it makes.
    fcntl(recorder_.output(), F_SETPIPE_SZ, 1 << 20);
    // Started last, as the thread uses the pipe and the other members at once.
    reader_ = std::thread(&Recording::read, this);
}

Recording::~Recording() {
    // Killing the recorder closes its end of the pipe, which ends the thread's loop; joining first
    // would wait for as long as the recorder runs. The pipe itself is closed after the join, with
    // recorder_.
    recorder_.end(SIGKILL);
    reader_.join();
}

void Recording::read() {
    std::vector<char> pending;
    for (std::array<char, 1 << 16> bytes{};;) {
        const ssize_t length = ::read(recorder_.output(), bytes.data(), bytes.size());
        if (length <= 0) break;
        // Taken before the lock, so that waiting for a reader of the samples does not pass for a
        // late arrival.
        const Clock::time_point arrived = Clock::now();
        pending.insert(pending.end(), bytes.begin(), bytes.begin() + length);
        // A read may end inside a frame. Were a frame 8 bytes, 21 pending bytes would give 16 to
        // store and leave 5 for the next piece.
        const std::size_t whole = pending.size() / kFrameBytes * kFrameBytes;
        const std::lock_guard lock(mutex_);
        const std::size_t before = samples_.size();
        samples_.resize(before + whole / sizeof(std::int16_t));
        std::memcpy(samples_.data() + before, pending.data(), whole);
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(whole));
        const std::size_t frames = samples_.size() / kLabChannels;
        const auto played = std::chrono::duration<double>(static_cast<double>(frames) / kRate);
        // If one second of sound is in at 12.30 s, frame 0 was at 11.30 at the latest; if two
        // seconds are in at 13.25, that becomes 11.25.
        start_ = std::min(start_, arrived - std::chrono::duration_cast<Clock::duration>(played));
    }
    const std::lock_guard lock(mutex_);
    ended_ = true;
}

std::size_t Recording::frames() const {
    const std::lock_guard lock(mutex_);
    return samples_.size() / kLabChannels;
}

void Recording::awaitFrame(std::size_t frame) const {
    const auto deadline = Clock::now() + 10s;
    for (;;) {
        {
            const std::lock_guard lock(mutex_);
            // Frame n is there once n + 1 frames are. After an early end the caller may return
            // without it, and channel then gives fewer samples.
            if (ended_ || samples_.size() / kLabChannels > frame) return;
        }
        require(Clock::now() < deadline, "the sound server records nothing");
        std::this_thread::sleep_for(10ms);
    }
}

Pcm Recording::channel(int channel, std::size_t begin, std::size_t end) const {
    const std::lock_guard lock(mutex_);
    // A begin at or past the clamped end yields an empty result.
    end = std::min(end, samples_.size() / kLabChannels);
    Pcm samples;
    for (std::size_t frame = begin; frame < end; ++frame)
        samples.push_back(samples_[frame * kLabChannels + static_cast<std::size_t>(channel)]);
    return samples;
}

std::size_t Recording::frameAt(Clock::time_point moment) const {
    const std::lock_guard lock(mutex_);
    // Also the answer to every moment before the first piece, while start_ is still the maximum.
    // Later moments may give a frame not yet recorded.
    if (moment <= start_) return 0;
    return static_cast<std::size_t>(std::chrono::duration<double>(moment - start_).count() * kRate);
}

Recording::Clock::time_point Recording::timeOf(std::size_t frame) const {
    const std::lock_guard lock(mutex_);
    // Needs a first piece to have arrived. The same frame may get a slightly earlier time later
    // on, as start_ moves back.
    return start_ + std::chrono::duration_cast<Clock::duration>(
                        std::chrono::duration<double>(static_cast<double>(frame) / kRate));
}

}  // namespace moonharbor::bench
