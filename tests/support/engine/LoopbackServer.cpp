/*
 * Runs a real HTTP server on its own thread, so that tests can exercise network code without
 * leaving the machine. Each GET or POST is recorded, then answered by the interceptor if one is
 * set, else by the handler of its path, else with 404. The test's thread and the server's threads
 * share the handlers and requests under one mutex. A shared future tells stalled and streamed
 * answers that the server is closing.
 */
#include "support/engine/LoopbackServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

namespace twofold {

struct LoopbackServer::State {
    void Answer(const httplib::Request& incoming, httplib::Response& response) {
        Request request{incoming.method,
                        incoming.path,
                        incoming.body,
                        {incoming.headers.begin(), incoming.headers.end()},
                        {incoming.params.begin(), incoming.params.end()}};
        // Gives the header its real name back, so that handlers and recorded requests never see
        // the hidden one.
        if (auto encoding = request.Headers.extract(kHiddenEncoding)) request.Headers[kEncoding] = encoding.mapped();
        Handler handler;
        {
            // Held only to record the request and copy the handler. The handler runs unlocked,
            // because it may block, as in Stall, or call On or Requests, which take the same
            // mutex.
            const std::lock_guard lock(mutex);
            requests.push_back(request);
            handler = interceptor ? interceptor : handlers[request.Path];
        }
        const Reply reply = handler ? handler(request) : Reply{"", 404};
        response.status = reply.Status;
        for (const auto& [name, value] : reply.Headers) response.set_header(name, value);
        // An empty body cannot be streamed: each write would send nothing and `left` would never
        // reach 0.
        if (reply.Streamed == 0 || reply.Body.empty()) {
            response.body = reply.Body;
            return;
        }
        response.set_chunked_content_provider(
            "application/octet-stream",
            [body = reply.Body, left = reply.Streamed, stopped = stopped](size_t, httplib::DataSink& sink) mutable {
                using namespace std::chrono_literals;
                if (left == 0 || stopped.wait_for(0s) == std::future_status::ready) {
                    sink.done();
                    return true;
                }
                // The body is repeated until `Streamed` bytes have gone out. A body of 4 bytes
                // with 10 to stream goes out as 4, 4 and 2.
                const size_t count = std::min(left, body.size());
                left -= count;
                return sink.write(body.data(), count);
            });
    }

    // The library would try to unpack a "deflate" body as a zlib stream, and refuse a raw one.
    static httplib::Server::HandlerResponse HideEncoding(const httplib::Request& incoming, httplib::Response&) {
        if (auto header = const_cast<httplib::Request&>(incoming).headers.extract(kEncoding)) {
            header.key() = kHiddenEncoding;
            const_cast<httplib::Request&>(incoming).headers.insert(std::move(header));
        }
        return httplib::Server::HandlerResponse::Unhandled;
    }

    static constexpr const char* kEncoding = "Content-Encoding";
    static constexpr const char* kHiddenEncoding = "X-Hidden-Encoding";

    httplib::Server server;
    std::string host;
    int port = 0;
    std::thread thread;
    std::promise<void> stopping;
    // Must be declared after `stopping`, from which it is initialised. Handlers hold copies of it,
    // so that many can wait for the one signal.
    std::shared_future<void> stopped = stopping.get_future();
    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    Handler interceptor;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(std::string host) : state_(std::make_unique<State>()) {
    // Whatever proxy the machine names, the loopback servers are reached directly.
    setenv("no_proxy", (std::string(kHost) + "," + kOtherHost).c_str(), 1);
    State* state = state_.get();
    state->host = std::move(host);
    const auto answer = [state](const httplib::Request& request, httplib::Response& response) {
        state->Answer(request, response);
    };
    state->server.Get(".*", answer).Post(".*", answer).set_pre_routing_handler(State::HideEncoding);
    // An idle connection kept alive would hold up the end of the test.
    state->server.set_keep_alive_max_count(1);
    // The system picks a free port, so servers of parallel tests do not collide; Url reports the
    // one chosen.
    state->port = state->server.bind_to_any_port(state->host);
    if (state->port < 0) throw std::runtime_error("Cannot listen on the loopback address");
    // The constructor returns only once the server is running, so a test can send its first
    // request at once.
    state->thread = std::thread([state] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // The signal comes before the join, since a stalled handler would otherwise keep the server's
    // thread from ending.
    state_->stopping.set_value();
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://" + state_->host + ":" + std::to_string(state_->port) + path;
}

void LoopbackServer::On(const std::string& path, Handler handler) {
    const std::lock_guard lock(state_->mutex);
    state_->handlers[path] = std::move(handler);
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    On(path, [reply = Reply{std::move(body), status}](const Request&) { return reply; });
}

void LoopbackServer::Stall(const std::string& path) {
    // Holds the request open until the server closes, and only then answers with 503.
    On(path, [stopped = state_->stopped](const Request&) {
        stopped.wait();
        return Reply{"", 503};
    });
}

void LoopbackServer::Intercept(Handler handler) {
    const std::lock_guard lock(state_->mutex);
    state_->interceptor = std::move(handler);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    const std::lock_guard lock(state_->mutex);
    std::vector<Request> requests = state_->requests;
    // An empty path keeps all requests. The filter works on a copy, so the record itself stays
    // complete.
    std::erase_if(requests, [&](const Request& request) { return !path.empty() && request.Path != path; });
    return requests;
}

}  // namespace twofold
