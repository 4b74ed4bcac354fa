/*
 * Carries out HTTP requests with libcurl without blocking the caller. Each transfer owns an easy
 * handle and a multi handle of its own, set up in the constructor, and advances only inside
 * `Poll`. There libcurl calls `Receive`, which gathers the body in `received_`, and `Pump` notes
 * the end in `result_`, on which `IsDone` and `Error` rely.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cmath>

namespace platform {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr long kMaxRedirects = 32;
/// Bounds the work of one frame on a fast line.
constexpr size_t kMaxBytesPerPoll = 204800;

// Makes a deleter type out of a C release function, so that the `unique_ptr` need not store a
// function pointer.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

// The fields "a" = "1 2" and "b" = "3" give "a=1%202&b=3".
std::string EncodeForm(const HttpRequest::Fields& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeUrlValue(name), EscapeUrlValue(value));
    }
    return body;
}

class CurlTransfer final : public HttpTransfer {
public:
    explicit CurlTransfer(const HttpRequest& request) {
        if (!easy_ || !multi_) throw std::runtime_error("The HTTP client could not be started");
        for (const auto& [name, value] : request.headers) {
            // Appending returns the head of the list, so ownership is given up before the call and
            // taken back after it. libcurl copies the text, so the temporary may go.
            headers_.reset(curl_slist_append(headers_.release(), fmt::format("{}: {}", name, value).c_str()));
        }
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // libcurl does not copy this list. `headers_` is declared before `easy_` and is therefore
        // freed after it.
        Set(CURLOPT_HTTPHEADER, headers_.get());
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise aborting waits for a name look-up that is still under way.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // 1.5 seconds become 1500; 0 sets no limit.
        Set(CURLOPT_TIMEOUT_MS, std::lround(request.timeoutSeconds * 1000));
        Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
        // libcurl keeps this pointer, so the object must stay at its address while the transfer
        // lives.
        Set(CURLOPT_WRITEDATA, this);
        // Makes the request a POST and copies the body, which is a temporary here.
        if (request.form) Set(CURLOPT_COPYPOSTFIELDS, EncodeForm(*request.form).c_str());
        curl_multi_add_handle(multi_.get(), easy_.get());
    }

    // The easy handle must leave the multi handle before the members clean up either of them.
    ~CurlTransfer() override { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    std::string Poll() override {
        size_t before = 0;
        do {
            before = received_.size();
            Pump();
        } while (!result_ && received_.size() > before && received_.size() < kMaxBytesPerPoll);
        return std::exchange(received_, {});
    }

    bool IsDone() const override { return result_.has_value(); }

    std::string Error() const override {
        // A broken transfer comes before the status: a connection lost after a 200 is still an
        // error. While the transfer runs, a missing result counts as no error.
        if (result_.value_or(CURLE_OK) != CURLE_OK) return curl_easy_strerror(*result_);
        return Status() >= kFirstErrorStatus ? fmt::format("HTTP status {}", Status()) : "";
    }

    int Status() const override { return static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE)); }

    std::optional<std::int64_t> AnnouncedLength() const override {
        // libcurl reports -1 when the length is unknown.
        const auto length = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        return length < 0 ? std::nullopt : std::optional<std::int64_t>(length);
    }

private:
    static size_t Receive(char* bytes, size_t size, size_t count, void* transfer) {
        static_cast<CurlTransfer*>(transfer)->received_.append(bytes, size * count);
        // Any other count would make libcurl abort the transfer.
        return size * count;
    }

    // The value goes through C variable arguments, which convert nothing: numeric options need a
    // `long`, hence the 1L above.
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

    // `T` must be the exact type that libcurl writes for `info`, as it stores through an untyped
    // pointer.
    template <class T>
    T Info(CURLINFO info) const {
        T value{};
        curl_easy_getinfo(easy_.get(), info, &value);
        return value;
    }

    void Pump() {
        int count = 0;
        // A failure of the multi handle itself brings no message, so it is recorded here;
        // otherwise `IsDone` might never become true.
        if (curl_multi_perform(multi_.get(), &count) != CURLM_OK) result_ = CURLE_FAILED_INIT;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            if (message->msg == CURLMSG_DONE) result_ = message->data.result;
        }
    }

    std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> headers_;
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> easy_{curl_easy_init()};
    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> multi_{curl_multi_init()};
    std::string received_;
    std::optional<CURLcode> result_;
};

}  // namespace

std::unique_ptr<HttpTransfer> CurlHttp::Send(const HttpRequest& request) {
    return std::make_unique<CurlTransfer>(request);
}

}  // namespace platform
