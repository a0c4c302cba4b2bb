/*
 * Runs the HTTP client against a small server on the local machine and checks what a request
 * reports once it is done. A test sets up routes, starts a request and calls poll() until it
 * finishes, since transfers are driven by polling. A finished request is either ok, with status
 * and body, or failed, with an error text whose wording the tests fix. The server's counts of
 * requests and connections show what really went over the network, which the request alone could
 * not tell.
 */
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "unit/support/LocalHttpServer.h"

namespace wl {
namespace {

using namespace std::chrono_literals;
using test::LocalHttpServer;

class HttpClientTest : public ::testing::Test {
protected:
    // Polls the way the game's frame loop does until every request is done; the limit only
    // keeps a broken client from hanging the test run.
    bool pollUntilDone(const std::vector<std::shared_ptr<HttpRequest>>& requests) {
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < giveUp) {
            // Polling comes before the check, so a request that ends in this round is noticed
            // without another sleep.
            client.poll();
            bool allDone = true;
            for (const auto& request : requests) allDone = allDone && request->done();
            if (allDone) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    std::shared_ptr<HttpRequest> fetch(const std::string& url, HttpRequestOptions options = {}) {
        auto request = client.get(url, options);
        // EXPECT, because the ASSERT macros cannot be used in a function that returns a value; a
        // request that did not finish is still handed back to the test.
        EXPECT_TRUE(pollUntilDone({request})) << url;
        return request;
    }

    // Members are destroyed in reverse order, so the client goes first and drops its requests
    // while the server still exists.
    LocalHttpServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, FetchesTextBody) {
    server.route("/desc.json", 200, R"({"boats":25})");

    const auto request = fetch(server.url("/desc.json"));

    EXPECT_TRUE(request->ok()) << request->error();
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->text(), R"({"boats":25})");
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->url(), server.url("/desc.json"));
    EXPECT_EQ(server.requestCount("/desc.json"), 1);
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(HttpClientTest, KeepsBinaryBodyByteForByte) {
    // The length has to be given: built from the literal alone, the string would end at the first
    // zero byte, after 4 of its 16 bytes.
    const std::string image("\x89PNG\0\0\0\r\n\x1a\n\xff\0end", 16);
    server.route("/icon.png", 200, image);

    const auto request = fetch(server.url("/icon.png"));

    ASSERT_TRUE(request->ok()) << request->error();
    EXPECT_EQ(request->body(), std::vector<unsigned char>(image.begin(), image.end()));
}

TEST_F(HttpClientTest, AcceptsSchemeInAnyCase) {
    server.route("/desc.json", 200, "ok");

    const auto request = fetch("HTTP://127.0.0.1:" + std::to_string(server.port()) + "/desc.json");

    EXPECT_TRUE(request->ok()) << request->error();
}

TEST_F(HttpClientTest, ErrorStatusFailsWithItsCode) {
    for (const int status : {400, 404, 500, 503}) {
        // The same path is given a new answer in each round, so the status seen must come from the
        // latest route.
        server.route("/broken", status, "server says no");

        const auto request = fetch(server.url("/broken"));

        EXPECT_FALSE(request->ok()) << status;
        EXPECT_EQ(request->status(), status);
        EXPECT_EQ(request->error(), "HTTP " + std::to_string(status));
        EXPECT_EQ(request->text(), "server says no") << "the error page stays readable";
    }
}

TEST_F(HttpClientTest, ClosedPortFailsAsConnectionRefused) {
    const std::string url = server.url("/desc.json");
    server.stop();

    const auto request = fetch(url);

    EXPECT_FALSE(request->ok());
    // Status 0 means that no HTTP answer arrived, which sets this failure apart from an error
    // status sent by a server.
    EXPECT_EQ(request->status(), 0);
    EXPECT_NE(request->error().find("connect"), std::string::npos) << request->error();
}

TEST_F(HttpClientTest, NonHttpAddressFailsAtOnceWithoutNetwork) {
    const std::string hostAndPort = "127.0.0.1:" + std::to_string(server.port());
    const struct {
        std::string url;
        std::string error;
    } cases[] = {
        {"ftp://" + hostAndPort + "/desc.json", "unsupported URL scheme: ftp"},
        {"file:///etc/passwd", "unsupported URL scheme: file"},
        {"gopher://" + hostAndPort + "/", "unsupported URL scheme: gopher"},
        {"no address at all", "invalid URL: "},
    };
    for (const auto& c : cases) {
        // The request is done on return from get(), before any poll(). It is still a normal
        // request object carrying an error, so callers need no separate path for a bad address.
        const auto request = client.get(c.url);

        EXPECT_TRUE(request->done()) << c.url;
        EXPECT_FALSE(request->ok()) << c.url;
        // rfind with position 0 matches only at the start, so this is a prefix test; it leaves
        // open what follows "invalid URL: ".
        EXPECT_EQ(request->error().rfind(c.error, 0), 0u) << c.url << ": " << request->error();
    }
    EXPECT_EQ(client.pendingCount(), 0u);
    client.poll();
    // Two of the addresses point at this very server, so an attempt to connect to it would be
    // counted here, even one put off until the poll() above.
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(HttpClientTest, FollowsUpToFiveRedirects) {
    // /hop1 -> /hop2 -> ... -> /hop6 -> /final
    for (int hop = 1; hop <= 6; ++hop) {
        const std::string next = hop == 6 ? "/final" : "/hop" + std::to_string(hop + 1);
        server.redirect("/hop" + std::to_string(hop), next);
    }
    server.route("/final", 200, "arrived");

    // Starting at /hop2 takes the redirects to /hop3, /hop4, /hop5, /hop6 and /final, exactly
    // five. Starting at /hop1 adds a sixth, which is one too many, so /final is not asked for a
    // second time.
    const auto fiveHops = fetch(server.url("/hop2"));
    EXPECT_TRUE(fiveHops->ok()) << fiveHops->error();
    EXPECT_EQ(fiveHops->status(), 200);
    EXPECT_EQ(fiveHops->text(), "arrived");

    const auto sixHops = fetch(server.url("/hop1"));
    EXPECT_FALSE(sixHops->ok());
    EXPECT_EQ(sixHops->error(), "too many redirects");
    EXPECT_EQ(server.requestCount("/final"), 1) << "only the five-hop chain got there";
}

TEST_F(HttpClientTest, RedirectLoopStopsAfterFiveRedirects) {
    server.redirect("/loop", server.url("/loop"), 301);

    const auto request = fetch(server.url("/loop"));

    EXPECT_FALSE(request->ok());
    EXPECT_EQ(request->error(), "too many redirects");
    // The first request plus five followed redirects make six; the sixth redirect answer ends the
    // chain.
    EXPECT_EQ(server.requestCount("/loop"), 6);
}

TEST_F(HttpClientTest, RedirectToNonHttpSchemeIsRefused) {
    server.redirect("/to-ftp", "ftp://127.0.0.1:" + std::to_string(server.port()) + "/x");
    server.redirect("/to-file", "file:///etc/passwd");

    for (const char* path : {"/to-ftp", "/to-file"}) {
        const auto request = fetch(server.url(path));

        EXPECT_FALSE(request->ok()) << path;
        EXPECT_EQ(request->error(), "redirect to an unsupported URL scheme") << path;
        EXPECT_TRUE(request->body().empty()) << path;
    }
    // One connection for each of the two starting paths. The ftp target uses the server's own
    // port, so following it would have made a third.
    EXPECT_EQ(server.connectionCount(), 2) << "no connection was made for the ftp address";
}

// The cap is inclusive: 1000 bytes pass a cap of 1000 and 1001 do not. Without a declared length
// the size is known only as the data comes in, so the client has to stop during the transfer. A
// body over the cap is dropped entirely instead of being handed out in part. The last row shows
// that the default cap lies below 8 MiB.
TEST_F(HttpClientTest, BodyCapIsEnforcedWithOrWithoutDeclaredLength) {
    const struct {
        std::size_t bodyBytes;
        bool declareLength;
        std::size_t cap;
        bool fits;
    } cases[] = {
        {1000, true, 1000, true},
        {1000, false, 1000, true},
        {1001, true, 1000, false},
        {1001, false, 1000, false},
        {8 * 1024 * 1024, false, HttpRequestOptions{}.maxBodyBytes, false},
    };
    for (const auto& c : cases) {
        LocalHttpServer::Response response;
        response.body = std::string(c.bodyBytes, 'w');
        response.declareLength = c.declareLength;
        server.route("/big", response);
        HttpRequestOptions options;
        options.maxBodyBytes = c.cap;
        const std::string label = std::to_string(c.bodyBytes) + " bytes, length " +
                                  (c.declareLength ? "declared" : "undeclared");

        const auto request = fetch(server.url("/big"), options);

        EXPECT_EQ(request->ok(), c.fits) << label << ": " << request->error();
        if (c.fits) {
            EXPECT_EQ(request->body().size(), c.bodyBytes) << label;
        } else {
            EXPECT_EQ(request->error(), "body larger than " + std::to_string(c.cap) + " bytes")
                << label;
            EXPECT_TRUE(request->body().empty()) << label;
        }
    }
}

TEST_F(HttpClientTest, SlowServerRunsIntoTotalTimeout) {
    LocalHttpServer::Response slow;
    slow.body = "too late";
    // Longer than both timeouts but well under the 10 seconds of pollUntilDone, so a client that
    // ignored its timeout would get the answer and fail the ok() check.
    slow.delay = 3s;
    server.route("/slow", slow);
    // Zero must stay a limit, not turn into "wait forever".
    for (const auto timeout : {300ms, 0ms}) {
        HttpRequestOptions options;
        options.totalTimeout = timeout;

        const auto request = fetch(server.url("/slow"), options);

        EXPECT_FALSE(request->ok()) << timeout.count() << " ms";
        EXPECT_EQ(request->status(), 0);
        EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
    }
}

TEST_F(HttpClientTest, ConcurrentRequestsAllCompleteThroughPolling) {
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int i = 0; i < 5; ++i) {
        LocalHttpServer::Response response;
        response.body = "file " + std::to_string(i);
        // The delays run from 250 ms for the first file down to 50 ms for the last, so answers
        // come due in the reverse of the order of asking. The text check below then shows that no
        // request got another one's body.
        response.delay = 50ms * (5 - i);
        const std::string path = "/file" + std::to_string(i);
        server.route(path, response);
        requests.push_back(client.get(server.url(path)));
    }
    // Requests count as pending from get() on, before the first poll().
    EXPECT_EQ(client.pendingCount(), 5u);

    ASSERT_TRUE(pollUntilDone(requests));

    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(requests[i]->ok()) << i << ": " << requests[i]->error();
        EXPECT_EQ(requests[i]->text(), "file " + std::to_string(i));
    }
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(HttpClientTest, CancelFinishesAPendingRequestAtOnce) {
    LocalHttpServer::Response slow;
    slow.delay = 5s;
    server.route("/slow", slow);
    server.route("/quick", 200, "done");
    const auto pending = client.get(server.url("/slow"));
    const auto finished = fetch(server.url("/quick"));

    // The slow answer is still seconds away, so this request is certainly unfinished. cancel()
    // settles it on the spot: the checks below run without a poll() in between, and the later
    // poll() must not overwrite the error.
    pending->cancel();
    finished->cancel();

    EXPECT_TRUE(pending->done());
    EXPECT_TRUE(pending->cancelled());
    EXPECT_EQ(pending->error(), "cancelled");
    EXPECT_EQ(client.pendingCount(), 0u);
    EXPECT_TRUE(finished->ok()) << "cancelling a finished request changes nothing";
    EXPECT_EQ(finished->text(), "done");
    client.poll();
    EXPECT_EQ(pending->error(), "cancelled");
}

TEST_F(HttpClientTest, DestroyingTheClientCancelsPendingRequests) {
    LocalHttpServer::Response slow;
    slow.delay = 5s;
    server.route("/slow", slow);
    std::shared_ptr<HttpRequest> request;
    {
        // The request is shared and outlives its client, after which nobody could poll it any
        // more. The destructor therefore has to finish it, or its holder would wait forever.
        HttpClient shortLived;
        request = shortLived.get(server.url("/slow"));
        shortLived.poll();
    }

    EXPECT_TRUE(request->done());
    EXPECT_FALSE(request->ok());
    EXPECT_EQ(request->error(), "cancelled");
}

}  // namespace
}  // namespace wl
