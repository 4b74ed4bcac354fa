#pragma once

#include "progression/model/GuideId.h"
#include "progression/model/GuideModel.h"

class PlayerRecordModel;

/// The tutorial: which steps the player has passed, and the one that is running.
///
/// A screen starts the steps whose targets it holds and calls `NextGuideModel` when the player has done what was
/// asked; the rows say what follows and what is remembered. A chain that was left half-way starts over, because the
/// step that its screen tests is still open.
class GuideManager {
public:
    static GuideManager& Ins();

    /// The gate of every feature. Everything is open until the player's record is loaded.
    static bool isPass(int id);
    /// The player is looking at the HUD, with no step and no other panel over it.
    static bool IsHudFree();
    /// Saves.
    void PassGuide(int id);
    /// Skips the whole tutorial.
    void PassGuide();

    /// Shows the step at once, in place of any other.
    void StartGuide(std::shared_ptr<GuideModel> step);
    void StartGuide(int id, Ref<SceneObject> target = {}, bool targetIsShow = false);
    /// The running step is done. When that ends its chain, `send` has the open screens look for their next one.
    void NextGuideModel(bool send);
    /// The same for a screen that cannot tell which step runs: nothing happens unless it is that one, still open.
    void CompleteStep(int id);
    /// Remembers the running step as passed.
    void SaveGuide();
    /// Closes the overlay. `send` raises Events::InspectGuide.
    void FinishGuide(bool send);
    /// The step that was started last, even after it has finished; null before the first.
    const std::shared_ptr<GuideModel>& CurrentGuideModel() const { return guideModel_; }

    /// Starts one of the yard's and the village's steps, 68 to 95, or closes the overlay when it is passed. The screen
    /// that asks gives the widget to point at:
    ///
    ///     69, 71  the first yard row's build and complete buttons   83      the first house's ring
    ///     75, 76  the construction screen's accept and close        85      the house screen's upgrade button
    ///     77      the HUD's order button                            87, 89  the HUD's shop and manager buttons
    ///     78, 79  accept on the village order, the first new order  88      the second village chest's coin button
    ///     80      the side menu's village row                       90, 95  the level-up button, the first card
    void InspectGuide(int id, Ref<SceneObject> target = {});
    /// The stock has changed, which the first order's step may be waiting for.
    void InspectOrderGuide();

private:
    void PassImpliedSteps();
    void InspectConstructionSite();

    std::shared_ptr<GuideModel> guideModel_;
    /// A cloud load brings another record, which may be just as old.
    std::weak_ptr<PlayerRecordModel> caughtUp_;
};
