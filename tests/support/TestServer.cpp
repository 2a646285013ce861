/*
 * Answers GET and POST requests from a table of replies and keeps a copy of each request it
 * receives. The server works on threads of its own while the test fills the table and reads the
 * log, so both sides take the one mutex. The constructor returns once the server runs; the
 * destructor frees hanging replies, stops the server and joins its thread, in that order.
 */
#include "tests/support/TestServer.h"

#include <httplib.h>

#include <csignal>

#include "engine/base/Text.h"
#include "engine/scene/Engine.h"
#include "tests/support/Environment.h"

using namespace std::chrono_literals;

namespace {

// The server ignores a broken pipe for as long as it lives, and the process then takes it as it did before.
class PipeSignal {
public:
    PipeSignal() { sigaction(SIGPIPE, nullptr, &mBefore); }
    ~PipeSignal() { sigaction(SIGPIPE, &mBefore, nullptr); }
    PipeSignal(const PipeSignal&) = delete;
    PipeSignal& operator=(const PipeSignal&) = delete;

private:
    struct sigaction mBefore {};
};

}  // namespace

struct TestServer::State {
    // The requests to it go past any proxy.
    EnvironmentVariable noProxy{"no_proxy", "127.0.0.1"};
    // Stands before the server, because it must read the process's own action before the server
    // changes it, and give it back after the server is gone.
    PipeSignal pipeSignal;
    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable closing;
    bool isClosing = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;

    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        Headers headers;
        for (const auto& [name, value] : request.headers) headers[ToLower(name)] = value;
        requests.push_back({request.method, request.path, headers, request.body});

        // A copy, since a waiting reply lets go of the mutex and Serve may then replace the entry.
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{"", 404};
        // The wait releases the mutex, so other requests are still answered while this one hangs.
        if (reply.hang) closing.wait(lock, [this] { return isClosing; });
        response.status = reply.status;
        response.body = reply.body;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    }
};

TestServer::TestServer() : mState(std::make_unique<State>()) {
    const auto answer = std::bind_front(&State::Answer, mState.get());
    httplib::Server& server = mState->server;
    server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer)).set_keep_alive_max_count(1);
    mState->port = server.bind_to_any_port("127.0.0.1");
    if (mState->port < 0) throw std::runtime_error("No port is free.");
    mState->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
}

TestServer::~TestServer() {
    {
        // Setting the flag under the mutex keeps a handler that is just about to wait from missing
        // the wake-up. A handler left hanging would hold up the join.
        const std::lock_guard lock(mState->mutex);
        mState->isClosing = true;
    }
    mState->closing.notify_all();
    mState->server.stop();
    mState->thread.join();
}

std::string TestServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(mState->port) + path;
}

std::string TestServer::Serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(mState->mutex);
    mState->replies[path] = std::move(reply);
    return Url(path);
}

std::vector<TestServer::Request> TestServer::Requests() const {
    const std::lock_guard lock(mState->mutex);
    return mState->requests;
}

void AwaitNetwork(const std::function<bool()>& condition) {
    // The limit is in real time, as the frames below advance the game's clock by nothing.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The network did not answer.");
        std::this_thread::sleep_for(1ms);
        Engine::Step(0);
    }
}
