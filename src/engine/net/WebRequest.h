#pragma once

#include "engine/net/HttpRequest.h"

#include <filesystem>
#include <future>
#include <thread>

namespace engine {

/// One HTTP or HTTPS exchange. It begins as the object is made and runs on a thread of its own, so that no frame waits
/// for a name, a handshake or a server. Destroying the object abandons it. Certificates are always checked.
class WebRequest {
public:
    /// A PEM file of the authorities to trust; the system's own when empty.
    static inline std::filesystem::path authorities;

    explicit WebRequest(HttpRequest request);

    bool IsDone() const;
    /// Waits for it when it is not there yet.
    const HttpReply& Reply() const { return reply_.get(); }

private:
    std::shared_future<HttpReply> reply_;
    std::jthread worker_;
};

} // namespace engine
