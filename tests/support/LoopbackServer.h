#pragma once

#include "engine/net/HttpRequest.h"

#include <functional>
#include <memory>

namespace engine {

/// A web server on a free port of this machine, for as long as the object lives.
class LoopbackServer {
public:
    struct Request {
        std::string method, path, contentType, body;
        /// In the order they were sent.
        std::vector<FormSection> sections;
    };

    struct Answer {
        std::string body;
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers{};
        /// Hangs up halfway through the body.
        bool drop = false;
    };

    /// It is called on the server's threads.
    using Handler = std::function<Answer(const Request&)>;

    /// With a host name it speaks HTTPS, under a certificate for that name which it has signed itself.
    explicit LoopbackServer(Handler handler, const std::string& certifiedHost = {});
    ~LoopbackServer();

    /// Without a slash at its end. The host is "localhost" for HTTPS.
    std::string Url() const;
    std::string CertificatePem() const;
    /// What it has been asked so far.
    std::vector<Request> Requests() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace engine
