/*
 * Carries a download from its first answer to the finished file. The constructor measures the
 * temporary file; after that the order is `Begin`, `Receive` for the blocks, then `Complete` or
 * `Fail`. `downedLength_` counts the bytes kept from before plus those received, so progress
 * covers the whole file.
 */
#include "framework/net/WebloadHandler.h"

#include "engine/core/Log.h"
#include "framework/utils/Extend.h"
#include "platform/Http.h"

using platform::HttpTransfer;

WebloadHandler::WebloadHandler(const std::string& savePath) : savePath_(ReplaceAll(savePath, "\\", "/")) {
    if (savePath_.has_parent_path()) std::filesystem::create_directories(savePath_.parent_path());
    if (std::filesystem::exists(TempPath())) downedLength_ = static_cast<std::int64_t>(file_size(TempPath()));
}

bool WebloadHandler::Begin(int status, std::optional<std::int64_t> announcedLength) {
    if (status == HttpTransfer::kRangeNotSatisfiable) {
        std::error_code ignored;
        std::filesystem::remove(TempPath(), ignored);
    }
    if (status != HttpTransfer::kOk && status != HttpTransfer::kPartialContent) return false;

    // A server may ignore the range and send the whole file.
    if (status == HttpTransfer::kOk) downedLength_ = 0;
    file_.open(TempPath(), std::ios::binary | (status == HttpTransfer::kOk ? std::ios::trunc : std::ios::app));
    if (announcedLength) {
        // With 300 bytes kept and a partial answer that announces 700, the total is 1000. A full
        // answer has just reset the count, so its announced length is the total by itself.
        contentLength_ = downedLength_ + *announcedLength;
        eventTotalLength_(contentLength_);
    }
    return file_.is_open();
}

bool WebloadHandler::Receive(std::string_view block) {
    if (block.empty()) return true;
    // The flush makes a disk failure show here, before the block is counted.
    if (!(file_ << block << std::flush)) return false;
    downedLength_ += std::ssize(block);
    if (contentLength_ > 0) eventProgress_(static_cast<float>(downedLength_) / static_cast<float>(contentLength_));
    return true;
}

void WebloadHandler::Complete() {
    file_.close();
    std::error_code failure;
    std::filesystem::rename(TempPath(), savePath_, failure);
    if (failure) {
        Log::Info("生成文件失败=>下载的文件不存在！");
        Fail();
    } else {
        eventComplete_(CompleteFilePath());
    }
}

void WebloadHandler::Fail() {
    file_.close();
    eventFailed_();
}
