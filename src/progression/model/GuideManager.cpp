/*
 * Keeps the step being shown and records passed steps in the player's record. StartGuide announces
 * a step by event, NextGuideModel saves it if it is a save point and then ends the guide or starts
 * the next, and InspectGuide decides whether a given step should start now. Passed ids, including
 * flags that are never shown, are what the tests rely on.
 */
#include "progression/model/GuideManager.h"

#include "data/Const.h"
#include "engine/core/Format.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/MachineModel.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/services/Mgr.h"
#include "framework/ui/IUIManager.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr int kLastVillageStep = 91;
constexpr int kFirstHouseId = 1;

/// Whoever has passed the first of a pair needs no lesson on the second, even if their save has never heard of it.
constexpr std::pair<int, int> kImpliedSteps[] = {
    {GuideId::FirstOrderClaim, GuideId::WarehouseIntro}, {GuideId::FirstOrderClaim, GuideId::WatchFirstOrder},
    {GuideId::FirstManager, GuideId::ChestOpened},       {GuideId::FirstManager, GuideId::ShopButton},
    {GuideId::FirstManager, GuideId::FirstChest},        {GuideId::SupermarketCollect, GuideId::SupermarketSale},
};

}  // namespace

GuideManager& GuideManager::Ins() {
    static GuideManager instance;
    // Runs on each access, because the player's record may have been replaced since the last one.
    instance.PassImpliedSteps();
    return instance;
}

void GuideManager::PassImpliedSteps() {
    // Works once per record. The weak pointer remembers which record was handled without keeping
    // it alive.
    if (caughtUp_.lock() == DataStatic::playerRecord || !DataStatic::playerRecord) return;
    // Must be set before the loop: isPass calls back into this method, which would otherwise
    // recurse without end.
    caughtUp_ = DataStatic::playerRecord;
    for (const auto& [passed, implied] : kImpliedSteps) {
        if (isPass(passed)) PassGuide(implied);
    }
}

bool GuideManager::isPass(int id) {
    // Without a record every step counts as passed, so no lesson starts.
    if (!DataStatic::playerRecord) return true;
    Ins().PassImpliedSteps();
    return std::ranges::any_of(DataStatic::playerRecord->GetGuidePass(),
                               [id](int passed) { return passed == id || passed == GuideId::Everything; });
}

// The guide's panel is the only one on its layer.
bool GuideManager::IsHudFree() { return !Mgr::uiMgr->IsAnyOpen(eUILayer::Guide) && Mgr::uiMgr->IsHudTop(); }

void GuideManager::PassGuide(int id) {
    // Looks for the id itself, not through isPass, so a step is still recorded after Everything
    // has been passed.
    if (std::ranges::count(DataStatic::playerRecord->GetGuidePass(), id) > 0) return;
    // What the step bought or earned first: were that lost, a passed step could never be done again.
    DataStatic::player->Save();
    DataStatic::playerRecord->SetGuidePass(id);
}

void GuideManager::PassGuide() {
    PassGuide(GuideId::Everything);
    FinishGuide(true);
}

void GuideManager::StartGuide(std::shared_ptr<GuideModel> step) {
    // Stored before the event goes out, so that a listener that asks for the current step finds
    // this one.
    guideModel_ = step;
    Mgr::analyMgr->Event(Format(Const::STEP, step->GuideId()));
    EvtDispatcher::Trigger(Events::ShowGuideStep, {std::move(step)});
}

void GuideManager::StartGuide(int id, Ref<SceneObject> target, bool targetIsShow) {
    StartGuide(std::make_shared<GuideModel>(id, std::move(target), targetIsShow));
}

void GuideManager::NextGuideModel(bool send) {
    // A copy of the pointer keeps the step alive while StartGuide replaces guideModel_.
    const auto step = guideModel_;
    if (!step) return;
    // Has to come first, since SaveGuide records whatever step guideModel_ holds. A negative next
    // id on a step that doesn't complete the guide starts nothing.
    if (step->IsSavePoint()) SaveGuide();
    if (step->IsCompeleter()) {
        FinishGuide(send);
    } else if (step->NextGuideId() >= 0) {
        StartGuide(step->NextGuideId());
    }
}

void GuideManager::CompleteStep(int id) {
    // Ignored unless that very step is the current one and hasn't been passed, so game code may
    // report an action at any time.
    if (guideModel_ && guideModel_->GuideId() == id && !isPass(id)) NextGuideModel(true);
}

void GuideManager::SaveGuide() {
    if (guideModel_) PassGuide(guideModel_->GuideId());
}

void GuideManager::FinishGuide(bool send) {
    EvtDispatcher::Trigger(Events::DismissGuide);
    if (send) EvtDispatcher::Trigger(Events::InspectGuide);
}

void GuideManager::InspectGuide(int id, Ref<SceneObject> target) {
    // Dismisses the guide without asking for another inspection.
    if (isPass(id)) return FinishGuide(false);
    if (id == GuideId::TapConstructionSite) return InspectConstructionSite();
    // Steps 69 to 91 and 95 may start from here; 67 or 92, for example, does nothing.
    if (id < GuideId::TapConstructionSite || (id > kLastVillageStep && id != GuideId::VillageManagerCard)) return;

    // Reaching one of these proves the step before it done: 76 passes 75, and 77 passes 76.
    if (id == GuideId::CloseYard || id == GuideId::OpenVillageOrders) PassGuide(id - 1);
    if (id == GuideId::CollectHouseIncome) EvtDispatcher::Trigger(Events::LookAtVillageHouse, {kFirstHouseId});
    StartGuide(id, std::move(target), id == GuideId::UpgradeHouse);
}

// Works over two calls. The first to find the second washer unlocked passes the ConstructionSite
// flag and has the site refreshed; a later one finds the flag and starts the lesson, until
// BuildYard is passed.
void GuideManager::InspectConstructionSite() {
    const auto chapter = DataStatic::player->GetCurrentNormalChapter();
    if (chapter->GetChapterType() != eChapterType::Normal) return;
    if (isPass(GuideId::ConstructionSite) && !isPass(GuideId::BuildYard))
        return StartGuide(GuideId::TapConstructionSite);
    if (!chapter->GetMachineModelById(Const::WashMachine2Id)->IsUnlocked()) return;
    PassGuide(GuideId::ConstructionSite);
    EvtDispatcher::Trigger(Events::RefreshConstruction);
}

void GuideManager::InspectOrderGuide() {
    // Asks for an inspection only between VipVisitor and WarehouseIntro, and not while a guide or
    // another panel covers the HUD.
    if (isPass(GuideId::VipVisitor) && !isPass(GuideId::WarehouseIntro) && IsHudFree()) {
        EvtDispatcher::Trigger(Events::InspectGuide);
    }
}
