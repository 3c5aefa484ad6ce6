/*
 * Measures one burst of renames against a baseline taken after the room has been drawn once. Seats
 * get the hostile names, the figures are read, then short names follow and frames pass until
 * memory settles. Reporting waits until the last reading, so that it adds nothing to the figures.
 */
#include "NamesProbe.h"

#include <unistd.h>

#include "Figures.h"
#include "ProbeRoom.h"
#include "faults/CapturedLog.h"
#include "support/room/HostileNames.h"

namespace moonharbor::bench {
namespace {

constexpr int kFramesToSettle = 60;

struct Table : ProbeRoom {
    void rename(const std::function<std::string(int)>& nameOf) {
        // All twelve messages go out before the one frame, so their cost falls together.
        for (int pos = 1; pos <= 12; ++pos)
            send(GCRoomPlayerInfo{{.id = id(pos), .name = nameOf(pos)}});
        drawFrame();
    }
};

}  // namespace

void renameSeatsHostilely() {
    Table table;
    table.sit();
    const double before = residentMegabytes(getpid());
    const double cpu = cpuSeconds(getpid());
    double logged = 0;
    {
        const test::CapturedLog log;
        table.rename(test::hostileName);
        // Read while the capture still lives, as it ends with this block.
        logged = static_cast<double>(log.text().size());
    }
    const double spent = cpuSeconds(getpid()) - cpu;
    const double shown = residentMegabytes(getpid()) - before;
    table.rename([](int pos) { return "海豹" + std::to_string(pos); });
    // The renderer gives back what a frame held once several frames in a row needed far less.
    for (int frame = 0; frame < kFramesToSettle; ++frame) {
        // Without this a frame in which nothing changed need not be drawn, and the renderer would
        // have nothing to count.
        engine::Director::getInstance().requestRedraw();
        table.drawFrame();
    }
    const double after = residentMegabytes(getpid()) - before;

    reportFigure("cpu", spent);
    reportFigure("shown", shown);
    reportFigure("after", after);
    reportFigure("log", logged);
}

}  // namespace moonharbor::bench
