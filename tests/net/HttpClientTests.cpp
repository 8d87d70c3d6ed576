/*
 * Checks how HttpClient reports answers and failures, against real servers on the loopback
 * address. Each test starts a LocalServer with its own routes, sends a GET through the client, and
 * looks either at the HttpResponse or at the message FailureOf caught. An HTTP error status counts
 * as an answer; a refused scheme, a bad certificate, a timeout or an oversized body arrives as a
 * std::runtime_error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include "net/LocalServer.h"
#include "net/TestCertificate.h"
#include "platform/net/HttpClient.h"

namespace grue {
namespace {

using ::testing::HasSubstr;
using testing::LocalServer;
using ::testing::Optional;

// Runs the request and returns the message it failed with ("" when it did not fail).
std::string FailureOf(HttpClient& client, const std::string& url) {
    try {
        client.Get(url);
    } catch (const std::runtime_error& e) {
        // Other exception types pass through and fail the test.
        return e.what();
    }
    // An unexpected success gives an empty message, which fails the callers' substring checks.
    return "";
}

TEST(HttpClient, ReturnsStatusBodyAndHeadersWhateverTheirCase) {
    LocalServer server([](httplib::Server& s) {
        s.Get("/", [](const httplib::Request&, httplib::Response& res) {
            // Not 200, so the test shows that the real code is passed on and that IsSuccess
            // accepts other 2xx codes.
            res.status = 202;
            res.set_header("X-Hop-Count", "7");
            res.set_content("hop", "text/plain");
        });
    });
    HttpClient client;
    const HttpResponse response = client.Get(server.Url());

    EXPECT_EQ(response.statusCode, 202);
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.body, "hop");
    EXPECT_THAT(response.Header("x-hop-count"), Optional(std::string("7")));
    EXPECT_THAT(response.Header("X-HOP-COUNT"), Optional(std::string("7")));
    // A prefix of the header that was sent: names must match in full.
    EXPECT_EQ(response.Header("X-Hop"), std::nullopt);
}

TEST(HttpClient, FollowsRedirectsAndReportsTheFinalAnswer) {
    LocalServer server([](httplib::Server& s) {
        s.Get("/old", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/new", 302);
            // Both answers set this header, so a value left over from the redirect would be
            // noticed.
            res.set_header("X-Where", "old");
        });
        s.Get("/new", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_header("X-Where", "new");
        });
    });
    HttpClient client;
    const HttpResponse response = client.Get(server.Url("/old"));

    EXPECT_EQ(response.statusCode, 404);
    EXPECT_THAT(response.Header("X-Where"), Optional(std::string("new")));
}

TEST(HttpClient, SpeaksOnlyHttpAndHttpsEvenWhenRedirected) {
    LocalServer server([](httplib::Server& s) {
        // ftp is one of the schemes curl would follow by default.
        s.Get("/to-ftp", [](const httplib::Request& req, httplib::Response& res) {
            // Points back at this server's own port, where something does listen, so the failure
            // comes from the scheme and not from a refused connection.
            res.set_redirect("ftp://127.0.0.1:" + std::to_string(req.local_port) + "/", 302);
        });
    });
    HttpClient client;
    for (const std::string& url :
         {std::string("file:///etc/hostname"), "ftp://127.0.0.1:" + std::to_string(server.port()) + "/",
          server.Url("/to-ftp")}) {
        // The wording is curl's for a protocol it will not use; a missing file or a failed
        // connection reads differently.
        EXPECT_THAT(FailureOf(client, url), HasSubstr("not supported or disabled")) << url;
    }
}

TEST(HttpClient, RefusesAServerWhoseCertificateIsNotTrusted) {
    const auto dir = std::filesystem::path(::testing::TempDir());
    const auto cert =
        testing::WriteTextFile(dir / "grue-untrusted-cert.pem", testing::kUntrustedCertificatePem);
    const auto key = testing::WriteTextFile(dir / "grue-untrusted-key.pem", testing::kUntrustedKeyPem);
    auto server = LocalServer::Https(cert, key, [](httplib::Server& s) {
        s.Get("/",
              [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    });

    // The server itself works: a client that skips verification gets its answer.
    httplib::SSLClient trusting("127.0.0.1", server->port());
    trusting.enable_server_certificate_verification(false);
    auto answer = trusting.Get("/");
    // The result is empty when the request failed, so it must be checked before it is
    // dereferenced.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);

    HttpClient client;
    EXPECT_THAT(FailureOf(client, server->Url()), HasSubstr("certificate"));
}

TEST(HttpClient, GivesUpOnAServerThatDoesNotAnswerInTime) {
    std::promise<void> release;
    // Shared because the handlers are stored in std::function, which needs copyable captures; a
    // plain future can only be moved.
    std::shared_future<void> released = release.get_future().share();
    LocalServer server([released](httplib::Server& s) {
        s.Get("/", [released](const httplib::Request&, httplib::Response&) {
            // Bounded, so a client that never gave up would still let the test end.
            released.wait_for(std::chrono::seconds(5));
        });
    });
    // Both limits are far below the handler's five seconds, so the client must give up first.
    HttpClient client(std::chrono::milliseconds(500), std::chrono::milliseconds(200));

    EXPECT_THAT(FailureOf(client, server.Url()), HasSubstr("HTTP request failed"));
    // Frees the handler before the server's destructor joins its thread, which would otherwise
    // wait out the rest of the five seconds.
    release.set_value();
}

TEST(HttpClient, RefusesABodyLargerThanTheGameEverNeeds) {
    LocalServer server([](httplib::Server& s) {
        s.Get("/", [](const httplib::Request&, httplib::Response& res) {
            // One byte over the limit, the smallest body that must be refused.
            res.set_content(std::string(HttpClient::kMaxBodyBytes + 1, 'x'), "text/plain");
        });
    });
    HttpClient client;
    EXPECT_EQ(FailureOf(client, server.Url()), "HTTP response too large");
}

}  // namespace
}  // namespace grue
