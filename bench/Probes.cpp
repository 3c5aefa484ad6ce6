#include "Probes.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include <fmt/core.h>
#include <unistd.h>

#include "NamesProbe.h"
#include "Session.h"
#include "StrangersProbe.h"
#include "engine/render/Canvas.h"

namespace moonharbor::bench {
namespace {

using engine::Director;

/// From the beginning of the frame in which `scene` takes over to the end of the first that shows it
/// complete. A frame before that one lasts a sixtieth of a second at least, as in the window.
void timeEntry(void (Session::*tap)(), std::string_view scene, bool (*isComplete)()) {
    Session session;
    double seconds = 0;
    bool complete = false;
    session.onFrame = [&](const Session::Frame& frame) {
        if (complete || !session.stage().isScene(scene)) return;
        complete = isComplete();
        seconds += std::max(frame.updating + frame.drawing, complete ? 0 : test::kFrameDelay);
    };
    (session.*tap)();
    session.waitUntil([&] { return complete; });
    reportFigure("entry", seconds);
}

/// Every frame is shown, so the percentile is over all of them; one in which nothing changed costs its step.
/// The median is over the frames that draw, as the others cost next to nothing and would be it.
void playGame() {
    Session session;
    Samples shown, drawn, batching;
    engine::Canvas canvas{Size{}};
    session.onFrame = [&](const Session::Frame& frame) {
        if (!session.stage().isScene("room")) return;
        shown.add(frame.updating + frame.drawing);
        if (!frame.drawn) return;
        drawn.add(frame.updating + frame.drawing);

        // The renderer's walk cannot be told from its drawing, so the scene is walked once more.
        Director& director = Director::getInstance();
        const Stopwatch walk;
        canvas.reset(director.getFrameSize());
        director.draw(canvas);
        canvas.reset({});
        batching.add(frame.updating + walk.seconds());
    };
    session.startMatching();
    session.waitUntil(Session::showsTwelveAvatars);
    session.me.playToResult();
    session.step(3);

    reportFigure("drawn", drawn.count());
    reportFigure("median", drawn.median());
    reportFigure("shown", shown.count());
    reportFigure("99th", shown.percentile(99));
    reportFigure("99th drawn", drawn.percentile(99));
    reportFigure("batching", batching.median());
    reportFigure("peak", peakMegabytes(getpid()));
}

/// Remembers the nodes it has seen in a scene for as long as they live.
class NodeCensus {
public:
    void take() {
        std::erase_if(seen_, [](const auto& node) { return node.expired(); });
        shown_ = 0;
        note(Director::getInstance().getRunningScene());
    }

    /// Those that had outlived their place in a scene at the latest take().
    double strays() const { return static_cast<double>(seen_.size() - shown_); }

private:
    void note(const engine::NodePtr& node) {
        seen_.insert(node);
        ++shown_;
        for (const engine::NodePtr& child : node->getChildren())
            note(child);
    }

    std::set<std::weak_ptr<engine::Node>, std::owner_less<>> seen_;
    std::size_t shown_ = 0;
};

/// Six changes of scene: from the lobby to the editor, the shop and a room, and back from each.
void tour(Session& session, NodeCensus& census) {
    const auto arrive = [&](const std::function<bool()>& isThere) {
        session.waitUntil(isThere);
        session.step(0.1);
        census.take();
    };
    const auto leaveBy = [&](std::string_view button) {
        session.tap(button);
        arrive([&] { return session.stage().isScene("main"); });
        if (session.shown("MainTip")) session.tap("MainTip.close");
    };
    session.openEditor();
    arrive(Session::showsEditor);
    leaveBy("back");
    session.openShop();
    arrive([&] { return session.stage().isScene("recharge"); });
    leaveBy("back");
    session.startMatching();
    arrive(Session::showsTwelveAvatars);
    session.tap("more");
    leaveBy("QuitRoom.btnCancel");
}

/// Bytes a scene change, from a straight line fitted to the readings in megabytes taken after each tour.
double bytesPerChange(const std::vector<double>& megabytes) {
    const auto n = static_cast<double>(megabytes.size());
    const double meanTour = (n - 1) / 2;
    const double mean = std::accumulate(megabytes.begin(), megabytes.end(), 0.0) / n;
    double covariance = 0, variance = 0;
    for (std::size_t tour = 0; tour < megabytes.size(); ++tour) {
        covariance += (static_cast<double>(tour) - meanTour) * (megabytes[tour] - mean);
        variance += (static_cast<double>(tour) - meanTour) * (static_cast<double>(tour) - meanTour);
    }
    return covariance / variance * 1024 * 1024 / kChangesPerTour;
}

/// Both ends are taken in the lobby after a tour, so that what is loaded once and kept is in both. From the
/// tour numbered kGrowthTours on, a single reading would drown in the allocator's swings of a megabyte or so,
/// so the trend of all is reported.
void changeScenesAndRestart(int tours) {
    constexpr int kRestarts = 20;
    Session session;
    NodeCensus census;
    tour(session, census);
    session.enterLobby();
    tour(session, census);
    const double memory = residentMegabytes(getpid());
    const double textures = session.renderer().getLoadedTextureCount();

    // A restart would free what scenes have left behind, so the two are looked at one after the other.
    double growth = 0, texturesLeft = 0, nodesLeft = 0;
    const auto takeStock = [&] {
        growth = std::max(growth, residentMegabytes(getpid()) - memory);
        texturesLeft = std::max(texturesLeft, session.renderer().getLoadedTextureCount() - textures);
        nodesLeft = std::max(nodesLeft, census.strays());
    };
    std::vector<double> resident, heap;
    for (int i = 1; i <= tours; ++i) {
        tour(session, census);
        const double megabytes = residentMegabytes(getpid()), inUse = heapMegabytes();
        fmt::print("tour {}: resident {:.2f} MB, heap in use {:.2f} MB\n", i, megabytes, inUse);
        if (i < kGrowthTours) continue;
        resident.push_back(megabytes);
        heap.push_back(inUse);
    }
    if (resident.size() > 1) {
        reportFigure("late growth", bytesPerChange(resident));
        reportFigure("late heap growth", bytesPerChange(heap));
    }
    takeStock();
    for (int i = 0; i < kRestarts; ++i) {
        session.enterLobby();
        census.take();
    }
    tour(session, census);
    takeStock();

    reportFigure("growth", growth);
    reportFigure("textures", texturesLeft);
    reportFigure("nodes", nodesLeft);
}

/// Each probe, with what `--help` says it measures; "growth" alone takes the tours.
struct Probe {
    std::string_view name;
    std::string_view measures;
    void (*run)(int tours);
};

constexpr Probe kProbes[] = {
    {"room", "lobby to a drawn twelve-seat room",
     [](int) { timeEntry(&Session::startMatching, "room", Session::showsTwelveAvatars); }},
    {"editor", "lobby to a drawn editor",
     [](int) { timeEntry(&Session::openEditor, "face", Session::showsEditor); }},
    {"game", "a whole twelve-player game: its frames, their batching and peak memory",
     [](int) { playGame(); }},
    {"names", "twelve seats renamed at once with 300 KB hostile names", [](int) { renameSeatsHostilely(); }},
    {"growth", "memory and leftovers over scene changes and restarts", changeScenesAndRestart},
    {"strangers", "2,000 records of new players without a seat, each with a 240 KB name",
     [](int) { nameStrangers("strangers"); }},
    {"online", "1,000 online notices of new players", [](int) { nameStrangers("online"); }},
    {"ready", "1,000 ready flags of new players", [](int) { nameStrangers("ready"); }},
    {"looks", "1,000 looks of new players", [](int) { nameStrangers("looks"); }},
    {"ballots", "300 nights, each with a ballot of 2,900 votes between new players",
     [](int) { nameStrangers("ballots"); }},
};

}  // namespace

void runProbe(std::string_view name, int tours) {
    const auto* probe = std::ranges::find(kProbes, name, &Probe::name);
    require(probe != std::end(kProbes), "no such probe");
    probe->run(tours);
}

void printProbes() {
    for (const Probe& probe : kProbes)
        fmt::print("      {:<10}{}\n", probe.name, probe.measures);
}

}  // namespace moonharbor::bench
