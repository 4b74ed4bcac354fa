#include "framework/net/LocalLoadHelper.h"

#include <filesystem>
#include <fstream>

#include "framework/services/Singleton.h"

namespace {

constexpr std::uintmax_t kBlockBytes = 1024 * 1024;

/// Gives the share of the file that has been read by now; nothing when it cannot be read.
std::optional<float> ReadNextBlock(LoadedFile& file) {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file.path, failure);
    const size_t start = file.bytes.size();
    if (failure || size < start) return std::nullopt;

    file.bytes.resize(std::min(size, start + kBlockBytes));
    std::ifstream stream(file.path, std::ios::binary);
    stream.seekg(static_cast<std::streamoff>(start));
    if (!stream.read(file.bytes.data() + start, std::ssize(file.bytes) - static_cast<std::streamoff>(start))) {
        return std::nullopt;
    }
    if (file.bytes.size() == size) return 1;
    return std::min(static_cast<float>(file.bytes.size()) / static_cast<float>(size), std::nextafter(1.0f, 0.0f));
}

}  // namespace

LocalLoadHelper& LocalLoadHelper::Inst() {
    if (!inst_) inst_ = CreateKept<LocalLoadHelper>("LocalLoadHelper");
    return *inst_;
}

void LocalLoadHelper::StartLoad(const std::string& path, Callback<const LoadedFile&> cb, ProgressCallback progressCb,
                                TextCallback errorCb) {
    const auto queued = std::ranges::find(listLocalRequest_, path, [](const auto& other) { return other.file.path; });
    LocalRequest& request = queued != listLocalRequest_.end() ? *queued : listLocalRequest_.emplace_back();
    if (std::ranges::find(request.cb, cb) != request.cb.end()) return;
    request.file.path = path;
    request.cb.push_back(std::move(cb));
    request.progressCb.Add(std::move(progressCb));
    request.errorCb.Add(std::move(errorCb));
}

void LocalLoadHelper::StopLocalLoad(const std::string& path) {
    std::erase_if(listLocalRequest_, [&path](const LocalRequest& request) { return request.file.path == path; });
}

void LocalLoadHelper::OnFixedStep() {
    if (listLocalRequest_.empty()) return;
    const std::optional<float> progress = ReadNextBlock(listLocalRequest_.front().file);
    if (progress && *progress < 1) return listLocalRequest_.front().progressCb(*progress);

    const LocalRequest ended = std::move(listLocalRequest_.front());
    listLocalRequest_.pop_front();
    if (!progress) return ended.errorCb("Cannot read " + ended.file.path);
    for (const auto& cb : ended.cb) cb(ended.file);
}
