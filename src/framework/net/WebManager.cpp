/*
 * Turns a request into a routine that polls its transfer once a frame and reports the result
 * through callbacks. The URL and form overloads only build a request, so both end in the
 * `HttpRequest` overload. Routines start with `this` as their owner, which lets `Dispose` stop
 * them.
 */
#include "framework/net/WebManager.h"

#include "framework/time/SupportBehavior.h"

namespace {

// The parameters are taken by value so that the routine owns them across `co_await`; references
// could dangle once the caller has returned.
Routine Await(std::unique_ptr<platform::HttpTransfer> transfer, TextCallback cb, TextCallback errCb) {
    std::string body;
    while (!transfer->IsDone()) {
        co_await NextFrame();
        body += transfer->Poll();
    }
    if (const std::string error = transfer->Error(); !error.empty()) {
        errCb(error);
    } else if (transfer->Status() == platform::HttpTransfer::kOk) {
        cb(body);
    }
}

}  // namespace

bool WebManager::IsInited() const { return static_cast<bool>(SupportBehavior::Inst()); }

void WebManager::SendWebRequest(const std::string& url, TextCallback cb, TextCallback errCb) {
    SendWebRequest(platform::HttpRequest{.url = url}, std::move(cb), std::move(errCb));
}

void WebManager::SendWebRequest(const platform::HttpRequest& request, TextCallback cb, TextCallback errCb) {
    Routine::Start(Await(platform::Get<platform::Http>().Send(request), std::move(cb), std::move(errCb)), this);
}

void WebManager::Post(const std::string& url, const platform::HttpRequest::Fields& form, TextCallback postCb,
                      TextCallback errCb) {
    SendWebRequest(platform::HttpRequest{.url = url, .form = form}, std::move(postCb), std::move(errCb));
}
