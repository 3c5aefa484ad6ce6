// A disk without room, and a directory that may not be written. Both must hold against root too.

#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/resource.h>

#include "engine/io/PrivateFile.h"
#include "faults/Campaign.h"
#include "faults/CapturedLog.h"
#include "support/engine/Program.h"
#include "support/face/EditorHands.h"

namespace moonharbor::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// While it exists, no file of this process takes a byte beyond its first ten.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit drops. The hard one stays, so that the destructor may raise the soft
        // limit again without privileges.
        const rlimit full{10, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit goes up before the old handler returns; the other way round, a write in
        // between could end the process by SIGXFSZ.
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
    }

private:
    rlimit usual_{};
    // As a member initializer this runs before the constructor lowers the limit. With the signal
    // ignored, a write past the tenth byte fails with EFBIG instead of killing the process.
    sighandler_t usualHandler_ = std::signal(SIGXFSZ, SIG_IGN);
};

class DataDirectoryTest : public Campaign {
protected:
    DataDirectoryTest()
        : Campaign([](devserver::Options& options, const TempDir& scratch) {
              options.dataDir = scratch.path() + "server";
          }) {}
};

TEST_P(DataDirectoryTest, OnAFullDiskClientAndServerPlayOnAndKeepWhatTheyHad) {
    clientSetup.device = DevicePlatform::Android;
    logInAs();
    {
        // Declared before the full disk and so destroyed after it: the log is passed on to the
        // real stdout once the limit is gone. Until then it grows in memory, which the limit does
        // not touch.
        const CapturedLog log;
        const FullDisk full;
        EditorHands hands(*this);
        hands.open();
        hands.wear("Hat_1");
        tap("buy");
        findLobby();
        startMatching();
        me.frameDelay = 1;
        me.playToResult();
        findLobby();
        EXPECT_THAT(log.text(), HasSubstr("cannot write " + tempDir().path() + "store.json"));
    }
    // A failed save may not leave partial files beside store.json.
    for (const auto& entry : fs::directory_iterator(tempDir().path()))
        EXPECT_THAT(entry.path().string(), testing::Not(HasSubstr("store.json.")));
    // The client then has to reach the main scene from what the directory still holds.
    start();
    waitForScene("main");
}

TEST_P(DataDirectoryTest, TheProgramRefusesAReadOnlyDirectoryInOneLineOfItsErrors) {
    const std::string directory = tempDir().path() + "sealed";
    fs::create_directory(directory);
    fs::permissions(directory, fs::perms::owner_read | fs::perms::owner_exec);

    const std::string errors = tempDir().path() + "errors";
    const auto obeyPermissions = [&] {
        dup2(open(errors.c_str(), O_WRONLY | O_CREAT, 0600), STDERR_FILENO);
        // With SECBIT_NOROOT, a program executed as root gains no capabilities from being root, so
        // the directory's mode binds it too. For an ordinary user the call fails, which does not
        // matter, as the mode binds him anyway.
        prctl(PR_SET_SECUREBITS, SECBIT_NOROOT);
    };
    Program client(
        {"moonharbor", "--size", "135x240", "--data-dir", directory, "--descriptor", web.hostAndPort()},
        obeyPermissions);
    EXPECT_THROW(client.awaitLine(""), ContractError) << "it wrote to its log";
    EXPECT_FALSE(client.end(SIGKILL)) << "it ended well";
    EXPECT_EQ(engine::readFile(errors), "moonharbor: cannot write to the data directory " + directory + "\n");
}

INSTANTIATE_CAMPAIGN(DataDirectoryTest, 1);

}  // namespace
}  // namespace moonharbor::test
