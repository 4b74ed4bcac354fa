#pragma once

#include <memory>

struct TutorialInfo;

/// What is saved of the step tutorial (TutorialMgr). The guide keeps its progress elsewhere.
class TutorialModel {
public:
    static std::shared_ptr<TutorialModel> GetTutorial(std::shared_ptr<TutorialInfo> info);
    void Init(std::shared_ptr<TutorialInfo> info) { info_ = std::move(info); }

    bool HasFinishNewIslandTutorial() const;
    /// Saves.
    void SetFinishNewIslandTutorial(bool finished);
    void Save() const;

private:
    std::shared_ptr<TutorialInfo> info_;
};
