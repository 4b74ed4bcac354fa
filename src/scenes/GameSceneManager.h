#pragma once

#include "framework/assets/SceneManager.h"

class ChapterModel;

/// Every change of chapter: loads the scene and binds the game to it. `cb` runs once the chapter is bound, before
/// offline earnings are looked at.
class GameSceneManager final : public SceneManager {
public:
    using SceneManager::SceneManager;

    /// The first load of a run, behind the loading panel.
    void ChangeToS1(Action cb);
    /// Loads the current chapter. The caller covers the screen.
    void ChangeToS1(Action cb, int nextLevel);
    /// Loads that chapter. The caller covers the screen.
    void ChangeToScence(Action cb, const std::shared_ptr<ChapterModel>& target);

    /// Tells analytics that the player has entered the current chapter.
    static void ReportChapterStart();

    /// From the start of a change until the chapter is bound and `cb` has run.
    bool isLoading = false;

private:
    void Finish(const Action& cb);
};
