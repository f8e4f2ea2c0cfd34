#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One file of a multipart form.
struct FormSection {
    std::string name;
    std::string fileName;
    std::string data;
    std::string contentType = "application/octet-stream";
};

/// What to ask of a web server. Bodies are bytes, and need not be text.
struct HttpRequest {
    enum class Method { Get, Post, Put };

    Method method = Method::Get;
    std::string url;
    std::string contentType;
    std::string body;
    /// When there are any, they are posted as a multipart form in place of the body.
    std::vector<FormSection> sections;
    /// Counted after decompression.
    size_t maxReplyBytes = 1 << 20;
    /// For the whole exchange, in real time.
    float timeoutSeconds = 30;
};

enum class HttpResult {
    Success,
    /// No whole answer came: no such server, a dropped connection, a time-out, or a certificate that is not trusted.
    ConnectionError,
    /// The status is not 2xx. A redirection is never followed, since it would take the request's secrets elsewhere.
    ProtocolError,
    /// The body could not be decoded.
    DataProcessingError,
    TooLarge,
};

struct HttpReply {
    HttpResult result = HttpResult::ConnectionError;
    int status = 0;
    /// Empty unless the request succeeded.
    std::string body;
};

/// Percent-encodes everything but letters, digits and "-._".
std::string EscapeUrl(std::string_view text);

} // namespace engine
