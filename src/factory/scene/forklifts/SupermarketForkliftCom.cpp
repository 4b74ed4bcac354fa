/*
 * Fetches the goods the supermarket wants and hands them over case by case. UpdateSupermarketOrder
 * fills produceProps_, GoToTakeProps starts a take state for one wanted good, and the give state
 * starts the next trip until nothing is wanted. OnCaseGiven shortens the list and passes the case
 * on to SupermarketManager. Until SupermarketCollect is passed, StockForTutorial provides for a
 * trip that would find nothing.
 */
#include "factory/scene/forklifts/SupermarketForkliftCom.h"

#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/AnimCom.h"
#include "factory/scene/BoundChapter.h"
#include "factory/scene/EmojiCom.h"
#include "factory/scene/WareHousePileCom.h"
#include "features/supermarket/model/SupermarketManager.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "progression/model/GuideId.h"
#include "progression/model/GuideManager.h"

QUELLAN_COMPONENT(SupermarketForkliftCom);

namespace {

bool IsInTutorial() { return !GuideManager::isPass(GuideId::SupermarketCollect); }

/// The tutorial's delivery must find a case, even in an empty warehouse. A scene that runs on after the player has
/// moved to another chapter leaves that chapter's stock alone.
void StockForTutorial() {
    if (!BoundChapter::IsCurrent()) return;
    const PropList ordered = SupermarketManager::Inst().GetOrderProps();
    if (ordered.empty()) return;
    const int kind = ordered.front()->GetPropId();
    const PropPtr stock = PropModel::Find(DataStatic::player->GetWareHouseProps(), kind);
    // Passes on the present stock, but at least 1: no entry or 0 gives 1, and 4 stays 4. Only the
    // first ordered good is looked after.
    DataStatic::player->AddWarehouseProp(kind, std::max(stock ? stock->GetPropNumToInt() : 0, 1));
}

class SupermarketForkliftComTakeState final : public SupplyForkliftState {
public:
    // The state holds the good itself, so it stays valid when produceProps_ is cleared during the
    // trip.
    SupermarketForkliftComTakeState(SupermarketForkliftCom& forklift, PropPtr wanted)
        : SupplyForkliftState(forklift), forklift_(forklift), produceProp_(std::move(wanted)) {}

    void Enter() override {
        constexpr size_t kRoutesFromShop = 3;
        const std::optional<size_t> pile = FullestPile(produceProp_->GetPropId());
        if (!pile) return Return(forklift_.FinieshSpline);
        // The routes from the parking place come first and those from elsewhere 3 places later:
        // pile 1 uses route 1 or route 4.
        const Ref<Spline> route = RouteAt(forklift_.takeSplines, *pile + (forklift_.InStarPos() ? 0 : kRoutesFromShop));
        GoToPile(*pile, route, Bind(this, &SupermarketForkliftComTakeState::ReachPile));
    }

private:
    void ReachPile() {
        const bool isEmpty = !targetPile->CanTake(produceProp_->GetPropId(), 1);
        if (isEmpty && !IsInTutorial()) {
            ShowEmoji();
            return Return(forklift_.FinieshSpline2);
        }
        // During the tutorial an empty pile is no reason to turn back; the stock is topped up
        // before TakeWanted needs it.
        if (isEmpty) StockForTutorial();
        TakeWanted();
    }

    SupermarketForkliftCom& forklift_;
    PropPtr produceProp_;
};

class SupermarketForkliftComGiveState final : public SupplyForkliftState {
public:
    explicit SupermarketForkliftComGiveState(SupermarketForkliftCom& forklift)
        : SupplyForkliftState(forklift), forklift_(forklift) {}

    void Enter() override {
        Ride(forklift_.giveSplines.at(0), Closure(this, [this] {
                 Give(Closure(this, [this] { forklift_.Give(forklift_.GetCurrentCaseNum()); }),
                      Bind(this, &SupermarketForkliftComGiveState::Finish));
             }));
    }

private:
    void Finish() {
        if (forklift_.Wanted()) return forklift_.GoToTakeProps();
        GotoStarPos(forklift_.FinieshSpline, Bind(&forklift_, &SupplyForkliftCom::BackStarPos));
    }

    SupermarketForkliftCom& forklift_;
};

}  // namespace

void SupermarketForkliftCom::Init(std::shared_ptr<ForkliftModel> forkliftModel) {
    SupplyForkliftCom::Init(std::move(forkliftModel));
    UpdateSupermarketOrder();
}

void SupermarketForkliftCom::UpdateSupermarketOrder() {
    produceProps_.clear();
    for (const PropPtr& good : SupermarketManager::Inst().GetInStockProps()) {
        // Copied, because OnCaseGiven lowers these counts and must not touch the manager's own.
        if (good->GetPropNumToInt() > 0) produceProps_.push_back(good->Copy());
    }
    // A wanted good starts a new trip even in the middle of another; with nothing wanted the
    // current state carries on.
    GoToTakeProps();
}

void SupermarketForkliftCom::GoToTakeProps() {
    if (!Wanted()) return;
    // Comes before ChangeState, as the new state's Enter already looks for a pile that holds the
    // good.
    if (IsInTutorial()) StockForTutorial();
    ChangeState<SupermarketForkliftComTakeState>(*this, Wanted());
}

void SupermarketForkliftCom::GoToGive() { ChangeState<SupermarketForkliftComGiveState>(*this); }

void SupermarketForkliftCom::ChangeWareHouseProps(int cur, int tar) {
    for (const PropPtr& good : produceProps_) {
        // OnCaseGiven finds the good by currentCaseType, so the list and the load have to change
        // kind together.
        if (good->GetPropId() == cur) good->SetPropId(tar);
    }
    SupplyForkliftCom::ChangeWareHouseProps(cur, tar);
}

void SupermarketForkliftCom::OnCreate() {
    SupplyForkliftCom::OnCreate();
    Listen(Events::AcceptSupermarketOrder, Bind(this, &SupermarketForkliftCom::UpdateSupermarketOrder));
    Listen(Events::CancelSupermarketOrder, Bind(this, &SupermarketForkliftCom::UpdateSupermarketOrder));
}

void SupermarketForkliftCom::OnCaseGiven() {
    // Cases given after the player has moved to another chapter are not counted.
    if (!BoundChapter::IsCurrent()) return;
    // A load that is no longer wanted has no entry here, but its cases still go to the manager
    // below.
    if (const PropPtr good = PropModel::Find(produceProps_, currentCaseType))
        good->SetPropNum(good->GetPropNumToInt() - 1);
    std::erase_if(produceProps_, [](const PropPtr& good) { return good->GetPropNumToInt() <= 0; });
    SupermarketManager::Inst().AddCapacityProp(PropModel::New(currentCaseType, 1));
}
