#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/Callback.h"

inline namespace CFramework {

/// Writes one download into a temporary file beside its target, and moves it into place when it is whole.
class WebloadHandler {
public:
    /// Makes the target's folder, and takes up whatever an earlier attempt left in the temporary file.
    explicit WebloadHandler(const std::string& savePath);

    std::int64_t ContentLength() const { return contentLength_; }
    std::int64_t DownedLength() const { return downedLength_; }
    std::string FileName() const { return savePath_.filename(); }
    std::string FileNameTemp() const { return FileName() + ".temp"; }
    std::string DirectoryPath() const { return savePath_.parent_path(); }
    std::string CompleteFilePath() const { return savePath_; }

    // An empty callback leaves the old one in place.
    void RegisteReceiveTotalLengthBack(const Callback<std::int64_t>& cb) { Replace(eventTotalLength_, cb); }
    void RegisteProgressBack(const Callback<float>& cb) { Replace(eventProgress_, cb); }
    void RegisteCompleteBack(const Callback<const std::string&>& cb) { Replace(eventComplete_, cb); }
    void RegisteFailedBack(const Action& cb) { Replace(eventFailed_, cb); }

    /// Whether a body with this status belongs in the file: the rest of it, or all of it afresh.
    bool Begin(int status, std::optional<std::int64_t> announcedLength);
    /// False when the disk does not take it.
    bool Receive(std::string_view block);
    void Complete();
    void Fail();

private:
    static void Replace(auto& slot, const auto& cb) {
        if (cb) slot = cb;
    }
    std::filesystem::path TempPath() const { return savePath_.parent_path() / FileNameTemp(); }

    std::filesystem::path savePath_;
    std::ofstream file_;
    std::int64_t contentLength_ = 0;
    std::int64_t downedLength_ = 0;
    Callback<std::int64_t> eventTotalLength_;
    Callback<float> eventProgress_;
    Callback<const std::string&> eventComplete_;
    Action eventFailed_;
};

}  // namespace CFramework
