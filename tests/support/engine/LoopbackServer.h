#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace twofold {

// A real HTTP server on a loopback address for the length of a test. Paths without a handler answer 404.
class LoopbackServer {
public:
    static constexpr const char* kHost = "127.0.0.1";
    // Another host on the same machine, as far as a client can tell.
    static constexpr const char* kOtherHost = "127.0.0.2";

    struct Request {
        std::string Method;
        std::string Path;
        // Exactly as sent, also when it is deflated.
        std::string Body;
        std::map<std::string, std::string> Headers;
        // The decoded fields of the query and of a form.
        std::map<std::string, std::string> Fields;
    };
    // For `Reply::Streamed`: bytes for as long as the client reads them and the server lives.
    static constexpr size_t kEndless = SIZE_MAX;

    struct Reply {
        std::string Body;
        int Status = 200;
        std::map<std::string, std::string> Headers = {};
        // When set, the body is sent over and over, in chunks and without a length, until this many bytes have gone.
        size_t Streamed = 0;
    };
    // Runs on one of the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackServer(std::string host = kHost);
    ~LoopbackServer();

    // "http://<host>:<port>" followed by the path.
    std::string Url(const std::string& path = "") const;
    // Each of these replaces what the path did before.
    void On(const std::string& path, Handler handler);
    void Serve(const std::string& path, std::string body, int status = 200);
    // Requests to the path get no answer while the server lives.
    void Stall(const std::string& path);
    // While set, answers every request ahead of the paths' own handlers; an empty one ends that.
    void Intercept(Handler handler);

    // What has arrived so far, in order: everything, or what went to one path.
    std::vector<Request> Requests(const std::string& path = "") const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace twofold
