// SIGKILL in the middle of a flush, a save and a purchase.

#include <chrono>
#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "config/FaceConfig.h"
#include "devserver/store/Accounts.h"
#include "faults/Campaign.h"
#include "modules/face/LookCodec.h"
#include "modules/master/Master.h"
#include "modules/master/Protocol.h"
#include "native/Device.h"
#include "support/engine/Program.h"
#include "support/face/EditorHands.h"
#include "support/server/SocketPlayer.h"

namespace moonharbor::test {
namespace {

namespace fs = std::filesystem;
using devserver::Accounts;
using devserver::Money;
using namespace std::chrono_literals;

/// Sees the files of one directory being made, written and renamed.
class DirectoryWatch {
public:
    explicit DirectoryWatch(const std::string& path) {
        require(inotify_add_watch(events_, path.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO) >= 0, path);
    }
    ~DirectoryWatch() { close(events_); }

    bool awaitChange(int milliseconds) const {
        pollfd request{.fd = events_, .events = POLLIN};
        return poll(&request, 1, milliseconds) > 0;
    }

private:
    int events_ = inotify_init1(IN_CLOEXEC);
};

/// As if the file had last been written two minutes ago.
void age(const fs::path& file) {
    fs::last_write_time(file, fs::file_time_type::clock::now() - 2min);
}

/// The names of the files that writes of the store and the identity leave behind while they run.
std::vector<std::string> draftsIn(const std::string& folder) {
    std::vector<std::string> drafts;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name.find(".damaged") == std::string::npos &&
            (name.starts_with("store.json.") || name.starts_with("weixin-id.")))
            drafts.push_back(name);
    }
    return drafts;
}

using KilledProgramTest = Campaign;

TEST_P(KilledProgramTest, TheClientKilledInAFlushStillHasItsLogin) {
    clientSetup.device = DevicePlatform::Android;
    logInAs();
    stop();

    // Its automatic login stores a new token.
    const DirectoryWatch watch(tempDir().path());
    Program client({"moonharbor", "--device", "android", "--size", "135x240", "--data-dir", tempDir().path(),
                    "--descriptor", web.hostAndPort()});
    for (int waits = 0; !watch.awaitChange(5); ++waits) {
        ASSERT_LT(waits, 20'000) << "the client never wrote its store";
        everyFrame(0);
    }
    client.end(SIGKILL);
    for (const std::string& draft : draftsIn(tempDir().path()))
        age(tempDir().path() + draft);

    start();
    waitForScene("main");
    EXPECT_EQ(Master::getInstance().getName(), "阿月");
    EXPECT_THAT(draftsIn(tempDir().path()), testing::IsEmpty());
}

TEST_P(KilledProgramTest, AStartRemovesTheDraftsThatKilledWritesLeftAndNoOtherFile) {
    logInAs();
    stop();
    struct File {
        const char* name;
        bool old;
        bool held;
        bool removed;
    };
    const File files[] = {
        {"store.json.a1B2c3", true, false, true},      // a flush cut short
        {"weixin-id.Zz09yX", true, false, true},       // the identity's first write cut short
        {"store.json.f4G5h6", false, false, false},    // its writer may not have locked it yet
        {"weixin-id.k7L8m9", true, true, false},       // a slow write of another process
        {"store.json.damaged", true, false, false},    // a damaged store, moved aside
        {"store.json.abc", true, false, false},        // too short for a draft's name
        {"store.json.a-b_c.", true, false, false},     // not letters and digits
        {"settings.json.q1w2e3", true, false, false},  // another file's
    };
    std::vector<int> held;
    for (const File& file : files) {
        const std::string path = tempDir().write(file.name, R"({"token": "secret"})");
        if (file.old) age(path);
        if (!file.held) continue;
        held.push_back(open(path.c_str(), O_RDONLY | O_CLOEXEC));
        flock(held.back(), LOCK_EX);
    }

    // Only a phone logs in again by itself; a desktop stays at the login, and its start has removed them too.
    start();
    waitForScene(Device::getInstance().isPhone() ? "main" : "login");
    for (const File& file : files)
        EXPECT_NE(fs::exists(tempDir().path() + file.name), file.removed) << file.name;
    for (const int file : held)
        close(file);
}

TEST_P(KilledProgramTest, TheServerKilledAmidPurchasesHasChargedForExactlyWhatIsOwned) {
    const Money wealth{1'000'000, 1'000'000};
    const std::string database = tempDir().path() + "accounts.sqlite";
    std::string player;
    {
        TestServer earlier({.dataDir = tempDir().path()});
        SocketPlayer buyer(earlier);
        buyer.enterLobby("buyer");
        player = buyer.id();
        earlier->accounts().addMoney(player, wealth);
    }

    Program program(
        {"moonharbor-devserver", "--http-port", "0", "--game-port", "0", "--data-dir", tempDir().path()});
    const std::string ready = program.awaitLine("listening");
    const int port = std::stoi(ready.substr(ready.rfind('=') + 1));
    transport::Connection buyer(
        transport::Socket::connect(TestServer::kHost, port, std::chrono::seconds(30)).value());
    buyer.send(wire::toPacket(CGAskLogin{.pAccount = "buyer", .deviceId = "device"}));
    for (const FaceItem& item : FaceConfig::items())
        buyer.send(wire::toPacket(CGFaceSaveBuy{.list = {{.id = item.id}, {.id = item.id}}}));

    // It works through the queue meanwhile, and so dies somewhere inside a later purchase.
    const auto confirmed = dice.below(FaceConfig::items().size() / 2) + FaceConfig::items().size() / 4;
    for (std::size_t answers = 0; answers < confirmed;) {
        ASSERT_TRUE(buyer.isOpen());
        const auto packet = buyer.receive();
        if (packet && packet->number == wire::kNumberOf<GCFaceSaveBuy>) ++answers;
    }
    program.end(SIGKILL);

    Accounts accounts(database, 0);
    Money total = accounts.get(player).money;
    for (const int id : accounts.items(player)) {
        const FaceItem& item = *FaceConfig::findById(id);
        (item.coinType == FaceItem::Coin::Diamond ? total.diamonds : total.silver) += item.price;
    }
    EXPECT_EQ(total.diamonds, wealth.diamonds + Accounts::kStartingMoney.diamonds);
    EXPECT_EQ(total.silver, wealth.silver + Accounts::kStartingMoney.silver);
    for (const FaceItem& item : FaceConfig::items().first(confirmed)) {
        if (!item.isPriced()) continue;
        EXPECT_THAT(accounts.items(player), testing::Contains(item.id));
    }
}

INSTANTIATE_CAMPAIGN(KilledProgramTest, 1);

/// The client and the server share the process that dies, so that the moment can be chosen exactly.
class KilledInTheEditorTest : public Campaign {
protected:
    static constexpr int kMoments = 8;

    KilledInTheEditorTest()
        : Campaign([](devserver::Options& options, const TempDir& scratch) {
              options.dataDir = scratch.path() + "server";
          }) {}

    /// Dresses up in a child process and makes the last tap. The seed counts the turns of the server and the
    /// client that may follow before the kill.
    void killAfter(const std::function<std::string_view()>& dressUp) {
        server.stop();
        const auto lastRun = [&] {
            server.restart();
            logInAs();
            hands.open();
            tapAt(centerOf(find(dressUp())));
            const auto serverTurn = std::exchange(everyFrame, nullptr);
            for (int turn = 0; turn < (GetParam() - 1) % kMoments; ++turn)
                turn % 2 == 0 ? serverTurn(kFrameDelay) : stepFrame();
            raise(SIGKILL);
        };
        EXPECT_EXIT(lastRun(), testing::KilledBySignal(SIGKILL), "");

        server.restart();
        logInAs();
        step(0.5);
    }

    Money money() { return server->accounts().get(Master::getInstance().getAccount()).money; }
    FaceLook savedLook() { return fromWire(server->accounts().look(Master::getInstance().getAccount())); }

    EditorHands hands{*this};
};

TEST_P(KilledInTheEditorTest, ASavedLookIsNotLost) {
    killAfter([this] {
        hands.wear("Hat_1");
        return "buy";
    });
    EXPECT_EQ(ownLook()[FacePart::Hat].n, "Hat_1");
    EXPECT_EQ(savedLook(), ownLook());
}

TEST_P(KilledInTheEditorTest, APurchaseMadeAgainIsChargedOnce) {
    const FaceItem& item = *FaceConfig::findByPicture("Mouth_8");
    killAfter([&] {
        hands.wear(item.pic);
        tap("buy");
        return "pay";
    });

    if (savedLook()[FacePart::Mouth].n != item.pic) {
        hands.open();
        hands.wear(item.pic);
        tap("buy");
        if (shown("pay")) tap("pay");
        step(0.5);
    }
    Money left = Accounts::kStartingMoney;
    (item.coinType == FaceItem::Coin::Diamond ? left.diamonds : left.silver) -= item.price;
    EXPECT_EQ(money(), left);
    EXPECT_EQ(savedLook()[FacePart::Mouth].n, item.pic);
}

INSTANTIATE_CAMPAIGN(KilledInTheEditorTest, 3);

}  // namespace
}  // namespace moonharbor::test
