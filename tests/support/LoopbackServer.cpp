/*
 * Runs a real HTTP or HTTPS server inside the test process. The constructor binds a port, starts a
 * listening thread and waits until it runs, so the address can be used at once. A request is
 * turned into a plain Request, recorded, passed to the test's handler and answered through Send.
 * The record is shared between the server's threads and the test, and a mutex guards it.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/pem.h>

namespace engine {
namespace {

using Key = std::shared_ptr<EVP_PKEY>;
using Certificate = std::shared_ptr<X509>;

Certificate SelfSigned(const Key& key, const std::string& host) {
    constexpr long kHour = 3600;
    const Certificate certificate(X509_new(), X509_free);
    // Starting an hour back keeps the certificate valid for a clock that is slightly slow.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kHour);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return certificate;
}

LoopbackServer::Request Receive(const httplib::Request& in, const httplib::ContentReader* read) {
    LoopbackServer::Request request{in.method, in.path, in.get_header_value("Content-Type")};
    // Data belongs to the body until a section has begun, and from then on to the latest section.
    // This relies on the reader announcing a section before it delivers its data.
    const auto append = [&](const char* data, size_t size) {
        (request.sections.empty() ? request.body : request.sections.back().data).append(data, size);
        return true;
    };
    const auto beginSection = [&](const httplib::MultipartFormData& part) {
        request.sections.push_back({part.name, part.filename, "", part.content_type});
        return true;
    };
    if (read)
        in.is_multipart_form_data() ? (*read)(beginSection, append) : (*read)(append);
    return request;
}

void Send(const LoopbackServer::Answer& answer, httplib::Response& out) {
    constexpr char kType[] = "application/octet-stream";
    out.status = answer.status;
    for (const auto& [name, value] : answer.headers)
        out.set_header(name, value);
    if (!answer.drop)
        return out.set_content(answer.body, kType);
    // Promises one byte more than the body has, so the answer is incomplete even when the body is
    // empty. For 10 bytes it announces 11, sends 5, and the false then breaks off the connection.
    out.set_content_provider(answer.body.size() + 1, kType,
                             [body = answer.body](size_t, size_t, httplib::DataSink& sink) {
                                 sink.write(body.data(), body.size() / 2);
                                 return false;
                             });
}

} // namespace

struct LoopbackServer::State {
    Certificate certificate;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::mutex mutex;
    std::vector<Request> requests;
    // Declared last so that it is destroyed first: its destructor joins the thread while the
    // server, mutex and requests that the thread uses still exist.
    std::jthread listener;
};

LoopbackServer::LoopbackServer(Handler handler, const std::string& certifiedHost) : state_(std::make_unique<State>()) {
    // Clients that honour this variable then connect directly, as a proxy could not reach this
    // machine's loopback address. It stays set for the rest of the process.
    setenv("no_proxy", "*", true);
    State& state = *state_;
    if (certifiedHost.empty()) {
        state.server = std::make_unique<httplib::Server>();
    } else {
        const Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        state.certificate = SelfSigned(key, certifiedHost);
        // The TLS context holds its own references, so the key may go out of scope here. The
        // certificate is kept for CertificatePem.
        state.server = std::make_unique<httplib::SSLServer>(state.certificate.get(), key.get());
    }

    const auto serve = [&state, handler](const Request& request, httplib::Response& out) {
        {
            // The lock ends before the handler runs, so a handler may call Requests itself.
            // Recording comes first, so a client that has its answer finds the request there.
            const std::lock_guard lock(state.mutex);
            state.requests.push_back(request);
        }
        Send(handler(request), out);
    };
    const httplib::Server::HandlerWithContentReader withBody = [serve](const auto& in, auto& out, const auto& read) {
        serve(Receive(in, &read), out);
    };
    state.server->Post(".*", withBody).Put(".*", withBody);
    state.server->Get(".*", [serve](const auto& in, auto& out) { serve(Receive(in, nullptr), out); });

    state.port = state.server->bind_to_any_port("127.0.0.1");
    if (state.port <= 0)
        throw std::runtime_error("There is no free port on this machine");
    state.listener = std::jthread([&state] { state.server->listen_after_bind(); });
    // Until it runs, it would not hear a request to stop.
    while (!state.server->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Makes the listening call return. Without it, the join in the state's destruction would wait
    // forever.
    state_->server->stop();
}

std::string LoopbackServer::Url() const {
    return (state_->certificate ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(state_->port);
}

std::string LoopbackServer::CertificatePem() const {
    const std::shared_ptr<BIO> memory(BIO_new(BIO_s_mem()), BIO_free);
    // Needs a server that was made with a host name, since a plain one has no certificate.
    PEM_write_bio_X509(memory.get(), state_->certificate.get());
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // `text` points into the BIO's memory, so it is copied before the BIO is freed.
    return {text, static_cast<size_t>(size)};
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

} // namespace engine
