#pragma once

#include <deque>

#include "framework/net/WebloadHandler.h"
#include "framework/services/BaseBehavior.h"
#include "platform/Http.h"

inline namespace CFramework {

/// Runs the queued downloads one at a time, a little of the current one each frame.
class DownloadHelper final : public BaseBehavior {
public:
    /// Empty once the app has begun to quit.
    static Ref<DownloadHelper> Inst();

    /// Null when the address is queued already. The handler lives until its download ends.
    WebloadHandler* StartDownload(const std::string& url, const std::string& savePath);
    void StopDownload(const std::string& url);

private:
    struct Download {
        Download(std::string url, const std::string& savePath) : url(std::move(url)), handler(savePath) {}

        /// False once the transfer has failed.
        bool Advance();

        std::string url;
        WebloadHandler handler;
        std::unique_ptr<platform::HttpTransfer> transfer;
        bool begun = false;
    };

    void OnUpdate() override;
    void OnAppQuit() override;

    static inline Ref<DownloadHelper> inst_;

    std::deque<std::shared_ptr<Download>> listRequest_;
};

}  // namespace CFramework
