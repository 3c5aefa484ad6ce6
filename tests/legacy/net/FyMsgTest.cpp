/*
 * Sends game requests over real HTTP to a server inside the test process and checks signing,
 * logging, retries and the reading of replies. ApiServer answers on its own threads with whatever
 * answer last set and records what it received. The client side advances by frames, so
 * awaitAnswers keeps stepping until no request is under way. The fixture fixes the key and the
 * wall time, which makes every signature predictable. Failures surface as dialogs that the tests
 * answer with tap.
 */
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/io/Files.h"
#include "legacy/net/FyMsg.h"
#include "legacy/ports/ScenePrompts.h"
#include "native/Util.h"
#include "support/ui/UiTest.h"
#include "ui/WaittingUI.h"

namespace moonharbor::legacy {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr int kBuy = 7;
constexpr const char* kRetryText = "连接服务器超时，是否重试?";

/// A real server on loopback that answers with the status and body it is told to.
class ApiServer {
public:
    ApiServer() {
        // Runs on the server's threads while the test thread changes the answer or reads the
        // requests, hence the lock here and in those methods.
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(mutex_);
            requests_.push_back(request);
            response.status = status_;
            response.set_content(body_, "text/plain");
        };
        server_.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
        // Binding before the thread starts makes the free port known, so host_ is complete when
        // the constructor returns.
        host_ = "127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        // Waits until the server really runs, since the destructor's stop() is meant for a running
        // server.
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }

    // stop() makes the listening call return. Without it, joining the thread would wait forever,
    // as that call does not look at the thread's stop token.
    ~ApiServer() { server_.stop(); }

    const std::string& host() const { return host_; }

    void answer(int status, std::string body = {}) {
        const std::scoped_lock lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }

    // Returns a copy, so callers can inspect it without holding the lock.
    std::vector<httplib::Request> requests() {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

private:
    std::mutex mutex_;
    int status_ = 200;
    std::string body_;
    std::vector<httplib::Request> requests_;
    std::string host_;
    httplib::Server server_;
    // Declared last and so destroyed first: the thread is joined before the server and the data it
    // uses go away.
    std::jthread thread_;
};

struct AccountScene : Scene, RegisterPanelHost {
    AccountScene() : Scene("account") {}
    void showRegisterPanel() override { ++panelsShown; }

    int panelsShown = 0;
};

class FyMsgTest : public test::UiTest {
protected:
    FyMsgTest() {
        Config::getInstance().settings.apiKey = "KEY";
        setWallTime(1700000000);
        api.setHost(server.host());
    }

    void awaitAnswers() {
        while (engine::Http::getInstance().isBusy()) {
            // Frames of zero length let replies come in without moving game time.
            stepFrame(0);
        }
    }

    // By default the waiting panel is shown; passing true suppresses it.
    Completion keep(bool noWaiting = false) {
        return {[this](const engine::HttpResponse& response) { responses.push_back(response); }, noWaiting};
    }

    void buy(const Completion& completion) {
        Record msg;
        api.get(kBuy, msg, completion);
        awaitAnswers();
    }

    engine::HttpResponse replyOf(int status, std::string body = {}) {
        // The reply must be in place before the request goes out.
        server.answer(status, std::move(body));
        // With noWaiting set, a failing status reaches the callback directly instead of raising
        // the retry question, so back() has an entry to return.
        buy(keep(true));
        return responses.back();
    }

    static bool isWaiting() { return !scene().getChildrenByType<WaittingUI>().empty(); }

    ApiServer server;
    // Must precede http, which is constructed from it.
    ScenePrompts prompts;
    HttpClient http{prompts};
    FyMsg api{{{"Shop", {{"buyItem", kBuy}}}}, [] { return "SecretToken"; }};
    std::vector<engine::HttpResponse> responses;
};

TEST_F(FyMsgTest, TheServerReceivesExactlyWhatWasSigned) {
    for (const bool isPost : {false, true}) {
        // Keys and values mix case, separators, a line break and non-ASCII text to test escaping.
        // The numbers test formatting: 0.1 + 0.2 goes out as 0.3 and 3.0 as 3.
        Record msg{{"a&b", "X=1&Y #é+%\n"},
                   {"Z", 0.1 + 0.2},
                   {"n", 3.0},
                   {"cart", Record{{"Id", 5}, {"of", "A\"B"}}}};
        api.send(kBuy, msg, isPost, keep());
        awaitAnswers();

        // The values stand in byte order of their keys, where the capital Z comes before a&b, and
        // are in lower case, the token included.
        const std::string values =
            "0.3"
            "x=1&y #é+%\n"
            R"({"id":5,"of":"a\"b"})"
            "3"
            "1700000000"
            "secrettoken";
        // The signed text starts with the method and the path in lower case, but the key is
        // appended unchanged. The request path itself keeps its capitals.
        const std::string sig =
            TZ::Util::_MD5((isPost ? "post" : "get") + ("&shop/buyitem&" + values + "KEY"));
        const httplib::Request request = server.requests().back();
        EXPECT_EQ(request.method, isPost ? "POST" : "GET");
        EXPECT_EQ(request.path, "/Shop/buyItem");
        EXPECT_EQ(request.params, (httplib::Params{{"Z", "0.3"},
                                                   {"a&b", "x=1&y #é+%\n"},
                                                   {"cart", R"({"id":5,"of":"a\"b"})"},
                                                   {"n", "3"},
                                                   {"time", "1700000000"},
                                                   {"token", "secrettoken"},
                                                   {"sig", sig}}));
    }
    Record msg;
    EXPECT_THROW(api.get(kBuy + 1, msg, keep()), ContractError);
    // Guards against a bool slipping into a message as a number.
    static_assert(!std::is_constructible_v<Value, bool>);
}

TEST_F(FyMsgTest, NoTokenReachesTheLog) {
    ::testing::internal::CaptureStdout();
    // The reply repeats the session token under a harmless key and brings a new one in a nested
    // object; both must be missing from the log.
    const auto body =
        api.decode(replyOf(200, R"({"echo":"secrettoken","user":{"token":"SecretNext","lv":42}})"));
    // A body that is not JSON takes another way through decoding and must hide the token as well.
    api.decode(replyOf(200, "token=secrettoken"));
    const std::string log = ::testing::internal::GetCapturedStdout();
    // Only the log is masked; the caller still gets the real token.
    EXPECT_EQ(body.value()["user"]["token"], "SecretNext");
    // Leaving out the first letter catches both spellings, "Secret" and "secret".
    EXPECT_THAT(log, AllOf(HasSubstr("Shop/buyItem"), HasSubstr("\"lv\":42"), Not(HasSubstr("ecret"))));
}

TEST_F(FyMsgTest, AFailedRequestIsRepeatedOrGivenUpAsThePlayerChooses) {
    server.answer(500);
    Record msg;
    api.get(kBuy, msg, keep());
    EXPECT_TRUE(isWaiting());
    awaitAnswers();
    // While the question is open, the waiting panel is gone and the caller has heard nothing yet.
    EXPECT_TRUE(isShowing(kRetryText) && !isWaiting() && responses.empty());

    step(2);
    server.answer(504);
    tap("yes");
    awaitAnswers();
    // The repeat sends the same parameters, including the time and signature of the first attempt.
    EXPECT_EQ(server.requests().at(1).params, server.requests().at(0).params);
    tap("no");
    EXPECT_EQ(responses.at(0).status, 504);

    // Nothing is expected to listen on this port, so the connection fails and the status is -1
    // instead of an HTTP code.
    api.setHost("127.0.0.1:1");
    std::vector<int> cancelled;
    Completion cancellable = keep();
    cancellable.cancleCallback = [&](int status) { cancelled.push_back(status); };
    buy(cancellable);
    buy(cancellable);
    // Each of the two failed requests asks its own question. Declining calls cancleCallback in
    // place of the normal callback, so responses keeps its single entry.
    tap("no");
    tap("no");
    EXPECT_THAT(cancelled, ElementsAre(-1, -1));
    EXPECT_EQ(responses.size(), 1);
}

TEST_F(FyMsgTest, RepliesAreReadByStatusAndBody) {
    const struct {
        int status;
        std::string body;
        bool ok;
        std::optional<int> code;
        std::string errorText;
    } cases[] = {
        {200, "[1]", true, std::nullopt, ""},
        {200, "", true, 1, ""},
        {200, "<html>", false, 200, "error code:200"},
        {200, std::string(30000, '[') + std::string(30000, ']'), false, 200, "error code:200"},
        {500, "[1]", false, 500, "error code:500"},
        {634, "", false, 634, "error code:634"},
        {604, "", false, 604, "元宝不足,去商店看看吧"},
    };
    for (const auto& expected : cases) {
        const ApiReply reply = api.getCodeData(replyOf(expected.status, expected.body), true);
        EXPECT_EQ(std::tie(reply.ok, reply.code, reply.errorText),
                  std::tie(expected.ok, expected.code, expected.errorText));
    }
    // The true passed to getCodeData keeps error texts off the screen; they are only returned.
    EXPECT_TRUE(texts().empty());
}

TEST_F(FyMsgTest, OnlyALostLoginLeadsToTheRegisterPanel) {
    const auto account = make<AccountScene>();
    stage().replaceScene(account);
    // Each status raises a dialog that is answered with the button beside it, and two of the three
    // answers end at the register panel.
    for (const auto& [status, button] : {std::pair{601, "yes"}, {600, "no"}, {603, "yes"}}) {
        EXPECT_FALSE(api.decode(replyOf(status)));
        tap(button);
    }
    EXPECT_EQ(account->panelsShown, 2);
}

TEST_F(FyMsgTest, ADownloadLandsInTheWritableDirectory) {
    server.answer(200, "pixels");
    http.downloadGet("face.png", "http://" + server.host() + "/face.png");
    awaitAnswers();
    const auto& files = engine::Files::getInstance();
    // Reading the file back through the writable path shows both where it was stored and that its
    // content is unchanged.
    EXPECT_EQ(files.read(files.getWritablePath() + "face.png"), "pixels");
}

}  // namespace
}  // namespace moonharbor::legacy
