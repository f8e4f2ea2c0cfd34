/*
 * Sends real requests to a server on the same machine and compares what arrives on both sides.
 * Fetch waits for the reply, and the server records each request it was sent, so a test can also
 * prove that none came. Failures are told apart by the result, never by the body, which is empty
 * unless the request succeeded. The list of certificate authorities is global and is cleared by
 * the test that sets it.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Files.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <latch>

namespace engine {
namespace {

using namespace std::string_literals;
using namespace testing;
using enum HttpResult;
using Answer = LoopbackServer::Answer;

LoopbackServer::Handler Always(Answer answer) {
    return [answer](const LoopbackServer::Request&) { return answer; };
}

HttpReply Fetch(HttpRequest request) {
    return WebRequest(std::move(request)).Reply();
}

TEST(WebRequestTest, CarriesAnyBytesBothWays) {
    // These bytes hold what text handling tends to break: a null, a byte that is not valid UTF-8,
    // a line break and something like a multipart boundary. The suffix s keeps what follows the
    // null, where a plain literal would be cut off.
    const std::string bytes = "a\0\xFF\r\n--b"s;
    const LoopbackServer server(Always({bytes}));
    using enum HttpRequest::Method;

    EXPECT_EQ(Fetch({Get, server.Url() + "/get"}).body, bytes);
    Fetch({Post, server.Url() + "/post", "application/json", bytes});
    Fetch({Put, server.Url() + "/put", "image/png", bytes});
    Fetch({.method = Post, .url = server.Url() + "/form", .sections = {{"z", "z.dat", bytes}, {"a", "a.dat", "1"}}});

    const auto section = [](auto... fields) { return FieldsAre(fields..., "application/octet-stream"); };
    EXPECT_THAT(server.Requests(),
                ElementsAre(FieldsAre("GET", "/get", "", "", IsEmpty()),
                            FieldsAre("POST", "/post", "application/json", bytes, IsEmpty()),
                            FieldsAre("PUT", "/put", "image/png", bytes, IsEmpty()),
                            FieldsAre("POST", "/form", StartsWith("multipart/form-data"), "",
                                      ElementsAre(section("z", "z.dat", bytes), section("a", "a.dat", "1")))));
}

TEST(WebRequestTest, TellsFailuresApart) {
    // The limit below is 100 bytes, so exactly 100 still succeeds and 101 is too large. The
    // redirect counts as an error because it is not followed.
    const std::pair<Answer, HttpResult> cases[] = {
        {{std::string(100, 'x')}, Success},
        {{std::string(101, 'x')}, TooLarge},
        {{"gone", 404}, ProtocolError},
        {{"", 307, {{"Location", "/elsewhere"}}}, ProtocolError},
        {{.body = "half of this", .drop = true}, ConnectionError},
        {{"this is no gzip", 200, {{"Content-Encoding", "gzip"}}}, DataProcessingError},
    };
    for (const auto& [answer, result] : cases) {
        SCOPED_TRACE(answer.body);
        const LoopbackServer server(Always(answer));
        const HttpReply reply = Fetch({.url = server.Url(), .maxReplyBytes = 100});
        EXPECT_EQ(reply.result, result);
        EXPECT_EQ(reply.body, result == Success ? answer.body : "");
        // One request for each case: there is no second try and no visit to the redirect's target.
        EXPECT_THAT(server.Requests(), SizeIs(1));
    }
}

TEST(WebRequestTest, ReachesNothingButWebServers) {
    const TempFolder folder;
    WriteFile(folder.Path() / "secret", "mine");
    // The server lives only until the end of this statement, so the address was valid once but
    // nobody listens there now.
    const std::string closedPort = LoopbackServer(Always({})).Url();
    for (const std::string& url : {"file://" + (folder.Path() / "secret").string(), "/AuthL"s, ""s, closedPort})
        EXPECT_EQ(Fetch({.url = url}).result, ConnectionError) << url;
}

TEST(WebRequestTest, NeedsATrustedCertificateForTheRightHost) {
    const LoopbackServer honest(Always({"hello"}), "localhost");
    const LoopbackServer impostor(Always({"hello"}), "example.com");
    // Its certificate comes from no known authority yet, so the connection ends before the request
    // is sent.
    EXPECT_EQ(Fetch({.url = honest.Url()}).result, ConnectionError);
    EXPECT_THAT(honest.Requests(), IsEmpty());

    const TempFolder folder;
    WebRequest::authorities = folder.Path() / "authorities.pem";
    // Both certificates are now trusted, which leaves the host name as the only reason to refuse
    // the second server: it is reached as localhost but certified for example.com.
    WriteFile(WebRequest::authorities, honest.CertificatePem() + impostor.CertificatePem());
    EXPECT_EQ(Fetch({.url = honest.Url()}).body, "hello");
    EXPECT_EQ(Fetch({.url = impostor.Url()}).result, ConnectionError);
    EXPECT_THAT(impostor.Requests(), IsEmpty());
    WebRequest::authorities.clear();
}

TEST(WebRequestTest, ASilentServerHoldsNobodyUp) {
    // The latches are declared before the server, whose handler uses them, and so are destroyed
    // after it.
    std::latch asked(1), released(1);
    const LoopbackServer server([&](const LoopbackServer::Request& request) {
        if (request.path == "/abandoned")
            asked.count_down();
        released.wait();
        return Answer{};
    });
    {
        const WebRequest request({.url = server.Url() + "/abandoned", .timeoutSeconds = 1e6f});
        // Waits until the server has the request, so that it is dropped in mid-flight and not
        // before it was sent.
        asked.wait();
        // Leaving this block must give the request up at once; waiting for its timeout would take
        // a million seconds.
        EXPECT_FALSE(request.IsDone());
    }
    EXPECT_EQ(Fetch({.url = server.Url(), .timeoutSeconds = 0.05f}).result, ConnectionError);
    // Lets the waiting handlers return, without which the server could not finish them.
    released.count_down();
}

} // namespace
} // namespace engine
