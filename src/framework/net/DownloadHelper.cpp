#include "framework/net/DownloadHelper.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/services/Singleton.h"

Ref<DownloadHelper> DownloadHelper::Inst() {
    if (APP_QUIT) return nullptr;
    if (!inst_) inst_ = CreateKept<DownloadHelper>("DownloadHelper");
    return inst_;
}

WebloadHandler* DownloadHelper::StartDownload(const std::string& url, const std::string& savePath) {
    if (std::ranges::any_of(listRequest_, [&url](const auto& queued) { return queued->url == url; })) {
        Log::Info("下载列表已经存在路径=>" + url);
        return nullptr;
    }
    return &listRequest_.emplace_back(std::make_shared<Download>(url, savePath))->handler;
}

void DownloadHelper::StopDownload(const std::string& url) {
    if (std::erase_if(listRequest_, [&url](const auto& queued) { return queued->url == url; }) == 0) {
        Log::Info("不存在下载的请求=>" + url);
    }
}

bool DownloadHelper::Download::Advance() {
    if (!transfer) {
        const std::string range = fmt::format("bytes={}-", handler.DownedLength());
        transfer = platform::Get<platform::Http>().Send({.url = url, .headers = {{"Range", range}}});
    }
    const std::string block = transfer->Poll();
    if (block.empty() && !transfer->IsDone()) return true;
    if (!std::exchange(begun, true) && !handler.Begin(transfer->Status(), transfer->AnnouncedLength())) return false;
    return handler.Receive(block) && transfer->Error().empty();
}

void DownloadHelper::OnUpdate() {
    if (listRequest_.empty()) return;
    const std::shared_ptr<Download> current = listRequest_.front();
    const bool sound = current->Advance();
    if (sound && !current->transfer->IsDone()) return;

    const bool stoppedByItsCallback = std::erase(listRequest_, current) == 0;
    if (stoppedByItsCallback) return;
    if (sound) {
        current->handler.Complete();
    } else {
        current->handler.Fail();
    }
}

void DownloadHelper::OnAppQuit() {
    BaseBehavior::OnAppQuit();
    listRequest_.clear();
}
