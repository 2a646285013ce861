/*
 * Sends requests through the queue of HttpManager to a local server and checks their order,
 * status, cookies and form. Callbacks made by Record append status and body to two parallel lists,
 * which therefore show the order of completion. The manager's node exists while there is work, so
 * Drain waits for it to disappear. Timeouts are measured on the wall clock, which the test moves
 * by hand.
 */
#include "services/web/HttpManager.h"

#include <gmock/gmock.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "tests/support/TestServer.h"

using testing::ElementsAre;
using testing::HasSubstr;
using enum HttpManager::HttpStatus;

namespace {

class HttpQueue : public testing::Test {
protected:
    // The callback keeps a pointer to the fixture, so a test has to drain the queue before it
    // ends. A missing body is recorded as "none", which sets it apart from an empty one.
    HttpManager::CallbackByte Record() {
        return [this](HttpManager::HttpStatus status, const std::optional<std::string>& data) {
            mStatuses.push_back(status);
            mBodies.push_back(data.value_or("none"));
        };
    }

    void Post(const std::string& url) { HttpManager::Post(url, "body", Record()); }
    static void Drain() {
        AwaitNetwork([] { return !Node::Root().Find("HttpManager"); });
    }

    TestServer mServer;
    std::vector<HttpManager::HttpStatus> mStatuses;
    std::vector<std::string> mBodies;
};

TEST_F(HttpQueue, SendsOneAtATimeAndGivesUpAfterFortySeconds) {
    WallClock::Set(DateTime::From(2031, 3, 5).value());
    Post(mServer.Serve("/slow", {.body = "", .hang = true}));
    Post(mServer.Serve("/first", {"1"}));
    Post(mServer.Serve("/second", {"2"}));
    // The clock may move only after the slow request has reached the server, so that the 40
    // seconds count against a request under way.
    AwaitNetwork([this] { return !mServer.Requests().empty(); });
    WallClock::Advance(TimeSpan::FromSeconds(40));
    // Lets the manager look at the clock without adding time. Exactly 40 seconds is still in time,
    // and the second request must not have been sent; a hundredth more ends the first.
    Engine::Step(0);
    EXPECT_EQ(mServer.Requests().size(), 1);
    EXPECT_THAT(mStatuses, testing::IsEmpty());

    WallClock::Advance(TimeSpan::FromSeconds(0.01));
    Drain();
    EXPECT_THAT(mStatuses, ElementsAre(Timeout, Ok, Ok));
    EXPECT_THAT(mBodies, ElementsAre("none", "1", "2"));
}

TEST_F(HttpQueue, TheStatusIsTheResponseCode) {
    // Every path contains 404, so a status guessed from the text of the URL would come out wrong.
    // 503 has no value of its own and becomes Unknown, as do the refused connection, the file URL
    // and the redirect to a file.
    for (const int code : {400, 403, 404, 500, 503}) Post(mServer.Serve("/404/" + std::to_string(code), {"", code}));
    Post("http://127.0.0.1:1/");
    Post("file:///etc/passwd");
    Post(mServer.Serve("/away", {"", 302, {{"Location", "file:///etc/passwd"}}}));
    Drain();
    EXPECT_THAT(mStatuses,
                ElementsAre(BadRequest, Forbidden, NotFound, ServerException, Unknown, Unknown, Unknown, Unknown));
}

TEST_F(HttpQueue, TheCookieGoesOnlyToTheOriginThatSetIt) {
    TestServer stranger;
    Post(mServer.Serve("/login", {"", 200, {{"Set-Cookie", "id=7"}}}));
    Post(stranger.Serve("/", {""}));
    // This request carries the cookie to its own server and is then redirected; the redirected one
    // must arrive at the stranger without it.
    Post(mServer.Serve("/moved", {"", 307, {{"Location", stranger.Url("/")}}}));
    Drain();
    EXPECT_EQ(mServer.Requests().at(1).headers["cookie"], "id=7");
    ASSERT_EQ(stranger.Requests().size(), 2);
    for (const auto& request : stranger.Requests()) EXPECT_FALSE(request.headers.contains("cookie"));
}

TEST_F(HttpQueue, WhatARequestCarriesDecidesHowItIsSent) {
    const std::string url = mServer.Serve("/", {""});
    // Parameters turn a Get into a POST with an encoded body, where the & inside a value becomes
    // %26. An empty body turns a Post into a GET, and byte parameters lead to a multipart body.
    HttpManager::Get(url, {{"a", "1&2"}, {"b", "x"}}, Record());
    HttpManager::Post(url, std::string(), Record());
    HttpManager::Enqueue({.url = url, .param = {{"a", "1"}}, .paramBytes = {{"file", "bytes"}}});
    Drain();
    // A copy that is not const, because looking up a header with [] needs a map that can be
    // changed.
    auto requests = mServer.Requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].method + " " + requests[0].body, "POST a=1%262&b=x");
    EXPECT_EQ(requests[0].headers["content-type"], "application/json");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_FALSE(requests[1].headers.contains("content-type"));
    EXPECT_THAT(requests[2].body, HasSubstr("name=\"a\"\r\n\r\n1\r\n"));
    EXPECT_THAT(requests[2].body, HasSubstr("\r\n\r\nbytes\r\n"));
}

}  // namespace
