#include "framework/net/LoadManager.h"

#include "engine/core/Log.h"
#include "framework/net/DownloadHelper.h"
#include "framework/net/LocalLoadHelper.h"

namespace {

/// The progress of several transfers as one.
template <class Result>
ProgressCallback ShareOf(std::shared_ptr<std::vector<Result>> finished, size_t count, ProgressCallback whole) {
    return Unowned([=](float progress) { whole((static_cast<float>(finished->size()) + progress) / count); });
}

}  // namespace

void LoadManager::Dispose() {
    while (!allWebReqs_.empty()) StopLoadFromWeb(std::string(allWebReqs_.begin()->first));
}

void LoadManager::LoadFromWeb(const std::string& url, const std::string& savePath, ProgressCallback progressCb,
                              TextCallback cb) {
    if (!allWebReqs_.contains(url)) {
        const auto runner = DownloadHelper::Inst();
        WebloadHandler* handler = runner ? runner->StartDownload(url, savePath) : nullptr;
        if (!handler) return;

        const auto request = allWebReqs_[url] = std::make_shared<NetReq>();
        handler->RegisteProgressBack(Closure(this, [request](float progress) { request->progressCb(progress); }));
        handler->RegisteFailedBack(Closure(this, [=, this] { allWebReqs_.erase(url); }));
        handler->RegisteCompleteBack(Closure(this, [=, this](const std::string& path) {
            allWebReqs_.erase(url);
            request->callback(path);
        }));
    }
    allWebReqs_[url]->progressCb.Add(std::move(progressCb));
    allWebReqs_[url]->callback.Add(std::move(cb));
}

void LoadManager::LoadFromWeb(const Texts& urls, const Texts& savePaths, ProgressCallback progressCb,
                              Callback<const Texts&> cb) {
    if (urls.size() != savePaths.size()) throw std::invalid_argument("LoadFromWeb url.Length!=savePath.Length!");
    const auto finished = std::make_shared<Texts>();
    for (size_t i = 0; i < urls.size(); ++i) {
        LoadFromWeb(urls[i], savePaths[i], ShareOf(finished, urls.size(), progressCb),
                    Unowned([=](const std::string& path) {
                        finished->push_back(path);
                        if (finished->size() == savePaths.size()) cb(savePaths);
                    }));
    }
}

void LoadManager::StopLoadFromWeb(const std::string& url) {
    allWebReqs_.erase(url);
    if (const auto runner = DownloadHelper::Inst()) runner->StopDownload(url);
}

void LoadManager::StopLoadFromWeb(const Texts& urls) {
    for (const std::string& url : urls) StopLoadFromWeb(url);
}

void LoadManager::LoadFromLocal(const std::string& path, ProgressCallback progressCb, Callback<const LoadedFile&> cb,
                                TextCallback errCb) {
    Log::Info(path);
    LocalLoadHelper::Inst().StartLoad(path, std::move(cb), std::move(progressCb), std::move(errCb));
}

void LoadManager::LoadFromLocal(const Texts& paths, ProgressCallback progressCb,
                                Callback<const std::vector<LoadedFile>&> cb, TextCallback errCb) {
    const auto finished = std::make_shared<std::vector<LoadedFile>>();
    const size_t count = paths.size();
    for (const std::string& path : paths) {
        const auto collect = [=](const LoadedFile& file) {
            finished->push_back(file);
            if (finished->size() == count) cb(*finished);
        };
        LoadFromLocal(path, ShareOf(finished, count, progressCb), Unowned(collect), errCb);
    }
}

void LoadManager::StopLoadFromLocal(const std::string& path) { LocalLoadHelper::Inst().StopLocalLoad(path); }

void LoadManager::StopLoadFromLocal(const Texts& paths) {
    for (const std::string& path : paths) StopLoadFromLocal(path);
}
