#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/services/IMgr.h"

inline namespace CFramework {

struct LoadedFile {
    std::string path;
    std::string bytes;
};

/// Receives a share from 0 to 1.
using ProgressCallback = Callback<float>;
using TextCallback = Callback<const std::string&>;

/// Downloads files and reads local ones over several frames. Callers that ask for the same target share one transfer.
class ILoadManager : public IMgr {
public:
    using Texts = std::vector<std::string>;

    /// `cb` receives the final path. A download that fails calls nobody; asking again resumes it where it broke off.
    virtual void LoadFromWeb(const std::string& url, const std::string& savePath, ProgressCallback progressCb,
                             TextCallback cb) = 0;
    /// Throws unless there is one path for each address.
    virtual void LoadFromWeb(const Texts& urls, const Texts& savePaths, ProgressCallback progressCb,
                             Callback<const Texts&> cb) = 0;
    virtual void StopLoadFromWeb(const std::string& url) = 0;
    virtual void StopLoadFromWeb(const Texts& urls) = 0;

    virtual void LoadFromLocal(const std::string& path, ProgressCallback progressCb, Callback<const LoadedFile&> cb,
                               TextCallback errCb) = 0;
    virtual void LoadFromLocal(const Texts& paths, ProgressCallback progressCb,
                               Callback<const std::vector<LoadedFile>&> cb, TextCallback errCb) = 0;
    virtual void StopLoadFromLocal(const std::string& path) = 0;
    virtual void StopLoadFromLocal(const Texts& paths) = 0;
};

class LoadManager final : public ILoadManager {
public:
    bool IsInited() const override { return true; }
    bool CanSkip() const override { return true; }
    void Dispose() override;

    void LoadFromWeb(const std::string& url, const std::string& savePath, ProgressCallback progressCb,
                     TextCallback cb) override;
    void LoadFromWeb(const Texts& urls, const Texts& savePaths, ProgressCallback progressCb,
                     Callback<const Texts&> cb) override;
    void StopLoadFromWeb(const std::string& url) override;
    void StopLoadFromWeb(const Texts& urls) override;

    void LoadFromLocal(const std::string& path, ProgressCallback progressCb, Callback<const LoadedFile&> cb,
                       TextCallback errCb) override;
    void LoadFromLocal(const Texts& paths, ProgressCallback progressCb, Callback<const std::vector<LoadedFile>&> cb,
                       TextCallback errCb) override;
    void StopLoadFromLocal(const std::string& path) override;
    void StopLoadFromLocal(const Texts& paths) override;

private:
    /// Everyone who waits for one download.
    struct NetReq {
        Signal<float> progressCb;
        Signal<const std::string&> callback;
    };

    std::map<std::string, std::shared_ptr<NetReq>> allWebReqs_;
};

}  // namespace CFramework
