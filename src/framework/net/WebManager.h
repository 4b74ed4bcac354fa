#pragma once

#include "engine/core/Routine.h"
#include "framework/net/LoadManager.h"
#include "platform/Http.h"

inline namespace CFramework {

/// Sends one request. `cb` receives the body of a 200 answer and `errCb` the client's error text; any other answer
/// that is no error calls neither.
class IWebManager : public IMgr {
public:
    virtual void SendWebRequest(const std::string& url, TextCallback cb, TextCallback errCb) = 0;
    virtual void SendWebRequest(const platform::HttpRequest& request, TextCallback cb, TextCallback errCb) = 0;
    virtual void Post(const std::string& url, const platform::HttpRequest::Fields& form, TextCallback postCb,
                      TextCallback errCb) = 0;
};

class WebManager final : public IWebManager {
public:
    bool IsInited() const override;
    bool CanSkip() const override { return true; }
    void Dispose() override { Routine::StopAll(this); }

    void SendWebRequest(const std::string& url, TextCallback cb, TextCallback errCb) override;
    void SendWebRequest(const platform::HttpRequest& request, TextCallback cb, TextCallback errCb) override;
    void Post(const std::string& url, const platform::HttpRequest::Fields& form, TextCallback postCb,
              TextCallback errCb) override;
};

}  // namespace CFramework
