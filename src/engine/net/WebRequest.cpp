/*
 * Runs one HTTP exchange on its own thread and hands the reply over through a shared future. The
 * constructor starts the thread, where a Transfer sets up libcurl, drives it in Perform and sums
 * up the outcome in Classify. Destroying the jthread requests a stop, which wakes the loop in
 * Perform, and then joins the thread. The task holds its own request and its own copy of the
 * authorities' path, so a later change to that path does not reach a running exchange.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Log.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

template <class T, auto release> using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

/// The library's side of one exchange. It lives on the worker's thread.
class Transfer {
public:
    Transfer(const HttpRequest& request, const std::filesystem::path& authorities) : request_(request) {
        if (!easy_ || !multi_)
            Fail("The HTTP client could not start");
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!authorities.empty())
            Set(CURLOPT_CAINFO, authorities.c_str());
        // Keeps libcurl from using signals for time-outs, which does not work with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise an abandoned exchange would wait for its name lookup.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // Cut to whole milliseconds; libcurl takes 0 as no limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (!request.sections.empty())
            AttachForm();
        else if (request.method != HttpRequest::Method::Get)
            AttachBody();
    }

    HttpReply Run(const std::stop_token& stop) {
        const CURLcode code = Perform(stop);
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        const HttpResult result = Classify(code, status);
        return {result, static_cast<int>(status), result == HttpResult::Success ? std::move(received_) : ""};
    }

private:
    template <class Value> void Set(CURLoption option, Value value) { curl_easy_setopt(easy_.get(), option, value); }

    void AttachBody() {
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        // libcurl keeps this pointer and makes no copy, so the request must outlive the exchange.
        // Setting it also makes the exchange a POST, whose method name a PUT then replaces.
        Set(CURLOPT_POSTFIELDS, request_.body.data());
        if (request_.method == HttpRequest::Method::Put)
            Set(CURLOPT_CUSTOMREQUEST, "PUT");
        headers_.reset(curl_slist_append(nullptr, ("Content-Type: " + request_.contentType).c_str()));
        Set(CURLOPT_HTTPHEADER, headers_.get());
    }

    void AttachForm() {
        form_.reset(curl_mime_init(easy_.get()));
        for (const FormSection& section : request_.sections) {
            curl_mimepart* part = curl_mime_addpart(form_.get());
            curl_mime_name(part, section.name.c_str());
            curl_mime_filename(part, section.fileName.c_str());
            curl_mime_type(part, section.contentType.c_str());
            curl_mime_data(part, section.data.data(), section.data.size());
        }
        Set(CURLOPT_MIMEPOST, form_.get());
    }

    static size_t Receive(const char* data, size_t, size_t size, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        // received_ never exceeds the limit, so the subtraction cannot wrap. With a limit of 100
        // and 90 received, a piece of 10 fits and one of 11 ends the exchange.
        self.isTooLarge_ = size > self.request_.maxReplyBytes - self.received_.size();
        if (self.isTooLarge_)
            return CURL_WRITEFUNC_ERROR;
        self.received_.append(data, size);
        return size;
    }

    CURLcode Perform(const std::stop_token& stop) {
        constexpr int kLongestSleepMs = 1000;
        // Ends a running poll early. It is called on the thread that requests the stop, or right
        // here if that has already happened.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        curl_multi_add_handle(multi_.get(), easy_.get());
        int running = 0;
        while (curl_multi_perform(multi_.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
            curl_multi_poll(multi_.get(), nullptr, 0, kLongestSleepMs, nullptr);

        int unread = 0;
        const CURLMsg* end = curl_multi_info_read(multi_.get(), &unread);
        // No message means that the loop ended before the exchange did. The result is copied
        // before the handle is removed, since the message does not survive that.
        const CURLcode code = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi_.get(), easy_.get());
        return code;
    }

    HttpResult Classify(CURLcode code, long status) const {
        // The status comes first: a 404 with an oversized page is a ProtocolError. isTooLarge_
        // comes before the code, as libcurl reports that abort as a plain write error, which would
        // end up as ConnectionError.
        if (status >= 300)
            return HttpResult::ProtocolError;
        if (isTooLarge_)
            return HttpResult::TooLarge;
        if (code == CURLE_BAD_CONTENT_ENCODING)
            return HttpResult::DataProcessingError;
        return code == CURLE_OK ? HttpResult::Success : HttpResult::ConnectionError;
    }

    const HttpRequest& request_;
    std::string received_;
    bool isTooLarge_ = false;
    // The exchange refers to these two, so they must outlast it.
    Owned<curl_slist, &curl_slist_free_all> headers_;
    Owned<curl_mime, &curl_mime_free> form_;
    Owned<CURLM, &curl_multi_cleanup> multi_{curl_multi_init()};
    Owned<CURL, &curl_easy_cleanup> easy_{curl_easy_init()};
};

} // namespace

WebRequest::WebRequest(HttpRequest request) {
    std::packaged_task<HttpReply(std::stop_token)> exchange(
        [request = std::move(request), trusted = authorities](const std::stop_token& stop) {
            // Done once for the process; requests that start together wait here until it is
            // finished.
            [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
            return Transfer(request, trusted).Run(stop);
        });
    // The future must be taken before the task moves into the thread.
    reply_ = exchange.get_future();
    worker_ = std::jthread(std::move(exchange));
}

bool WebRequest::IsDone() const {
    return reply_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace engine
