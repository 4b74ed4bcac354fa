/*
 * Asks the model once a second, and on Init, whether a build or a set of offers has fallen due,
 * and turns purchases, prizes and finished builds into entries of the collection. The model holds
 * the workshop's state; kept here are the clock's remainder, the subscriptions, the tutorial wait
 * and two maps of bonuses. Those maps are derived from the collection, so a change to the owned
 * levels has to be followed by UpdateAddition, or readers go on getting the old sums. A box
 * travels from BuyItem through OpenBox to the OpenRandomBox event, which brings up the panel.
 */
#include "features/workshop/model/WorkshopManager.h"

#include "engine/core/Clock.h"
#include "features/workshop/model/WorkShopModel.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/services/Mgr.h"
#include "framework/time/SupportBehavior.h"
#include "framework/ui/IUIManager.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"

namespace {

/// A kind of bonus: what it is with no items, and the skill that adds to it.
struct Bonus {
    AdditionType type;
    float start;
    SkillType skill;
};

// An item adds its parameter to the start: with 0.2, OrderMoney goes from 1 to 1.2, while Money
// goes from 0 to 0.2. UpdateAddition takes the first row that has the skill, so a second row for
// the same skill would have no effect.
constexpr Bonus kBonuses[] = {
    {AdditionType::Money, 0, SkillType::GlobalMoneyAdd},
    {AdditionType::Star, 0, SkillType::OrderStarPlus},
    {AdditionType::Gem, 0, SkillType::GemAdd},
    {AdditionType::ConstructionPoints, 0, SkillType::CPointOutputAdd},
    {AdditionType::OrderMoney, 1, SkillType::OrderRewardPlus},
    {AdditionType::VendingMachineMaxNum, 1, SkillType::VendingMachineNumAdd},
    {AdditionType::ForkliftSpeed, 1, SkillType::ForkliftsSpeed},
    {AdditionType::Manager, 1, SkillType::ManagerAdd},
    {AdditionType::SalesManager, 1, SkillType::SalesManagerAdd},
};

// Looked up at each call, because a move to another chapter can put the other workshop's model in
// its place.
WorkShopModel& Model() { return *DataStatic::player->WSModel(); }

bool HasWeight(const std::vector<float>& weights) {
    return std::ranges::any_of(weights, [](float weight) { return weight > 0; });
}

/// A box avoids what is on offer while it can, since it would make that offer's level worthless.
WorkItemPtr DrawFromBox() {
    std::vector<float> weights = Model().GetWorkItemProbability(true);
    std::vector<float> notOnOffer = weights;
    // Ids count from 1 and weights from 0, so the offer with id 3 clears weights[2]. An id beyond
    // the table throws here.
    for (const WorkItemPtr& offer : Model().GetShowWorkShopItems()) notOnOffer.at(offer->GetId() - 1) = 0;
    // When everything that can still be drawn is also on offer, the full weights stay in use and
    // the box is not empty.
    if (HasWeight(notOnOffer)) weights = std::move(notOnOffer);

    // A pick comes up empty once in a great while.
    while (HasWeight(weights)) {
        // The draw takes its item out of the weights, so an empty pick is not repeated and the
        // loop comes to an end.
        if (auto record = Model().GetRadomItem(weights, 1)) return std::make_shared<WorkShopItemModel>(record);
    }
    return nullptr;
}

}  // namespace

WorkshopManager& WorkshopManager::Inst() {
    static WorkshopManager inst;
    return inst;
}

// The order matters: the building and its offers are brought up to date first, then useless offers
// go, and the sums are made before any event can ask for them anew.
void WorkshopManager::Init() {
    InitUnlocked();
    // The record still holds the offers that were withdrawn before.
    InspectShowItem();
    UpdateAddition();
    InitEvents();
    Model().ClearAllItemNew();
}

void WorkshopManager::InitUnlocked() {
    if (IsUnlocked()) {
        // A countdown that was due has already changed the offers inside the query, so 0 here
        // means that nothing was counting.
        if (GetRefreshhTime() <= 0) RefreshWSItems();
    } else if (GetUnlockCompleteTime() == 0) {
        UnlockWorkShop();
    }
}

void WorkshopManager::InitEvents() {
    subscriptions_.EveryFrame(Bind(this, &WorkshopManager::OnUpdate));
    // Some skills grow with these.
    for (const Events event : {Events::OnMachineLvChange, Events::UpdateCenterMachineInfo,
                               Events::OnUpdateTransportTruckLv, Events::OnFieldUnlocked}) {
        subscriptions_.Listen(event, Bind(this, &WorkshopManager::UpdateAddition));
    }
}

void WorkshopManager::OnUpdate() {
    // The remainder is carried over, so 0.9 plus a frame of 0.3 leaves 0.2. After a frame of 3.5
    // seconds, the check runs in that frame and in the next two as well.
    time_ += Clock::DeltaTime();
    if (time_ < 1) return;
    time_ -= 1;
    UpdateInfo();
}

void WorkshopManager::UpdateInfo() {
    if (Model().Stage() == MachineStage::Unlock) {
        // Called for its side effect: the query itself replaces the offers when they are due.
        Model().GetRefreshTime();
    } else if (GetUnlockCompleteTime() == 0) {
        UnlockWorkShop();
    }
}

// Until the first UpdateAddition this gives 0 even for the kinds that start at 1.
float WorkshopManager::GetAdditionByType(AdditionType type) const {
    const auto found = additionInfos_.find(type);
    return found == additionInfos_.end() ? 0 : found->second;
}

float WorkshopManager::GetAdditionByType(eMachineType type) const {
    const auto found = machineAdds_.find(type);
    return found == machineAdds_.end() ? 1 : found->second;
}

// Starts from nothing each time, so it can be run as often as needed without counting an item
// twice.
void WorkshopManager::UpdateAddition() {
    machineAdds_.clear();
    for (const Bonus& bonus : kBonuses) additionInfos_[bonus.type] = bonus.start;

    for (const WorkItemPtr& item : GetWorkShopItems()) {
        const SkillModel* skill = item->GetSkill();
        // The collection also lists items not owned yet, which are at level 0 and must add
        // nothing.
        if (item->GetLv() <= 0 || !skill) continue;
        const auto machine = static_cast<eMachineType>(skill->ExtParam());
        const auto bonus = std::ranges::find(kBonuses, skill->SkillType(), &Bonus::skill);
        if (bonus != std::end(kBonuses)) {
            additionInfos_[bonus->type] += item->GetParam();
        } else if (skill->SkillType() == SkillType::MachineMoneyAdd && machine != eMachineType::None1) {
            // A new entry begins at 0, not at 1: a single item with parameter 2 gives the factor
            // 2, and a second with 3 makes it 5.
            machineAdds_[machine] += item->GetParam();
        }
    }
    EvtDispatcher::Trigger(Events::RefreshWorkShop);
}

void WorkshopManager::StartUnlock() {
    Model().StartUnlock();
    DataStatic::player->Save();
}

void WorkshopManager::UnlockWorkShop() {
    Model().Unlocked();
    DataStatic::player->Save();
    InspectGuide();
}

void WorkshopManager::InspectGuide() {
    // Ends an earlier wait, so that two of them cannot both start the guide.
    guideWait_.Stop();
    guideWait_ = SupportBehavior::Run(WaitInMainPanel());
}

// Looks once a second until the guide can be shown. It also ends without showing it if the free
// box is taken first.
Routine WorkshopManager::WaitInMainPanel() {
    while (!GuideManager::isPass(GuideId::TakeFreeBox)) {
        // The player may have travelled meanwhile to where there is no workshop to point at.
        if (Mgr::uiMgr->IsHudTop() && IsUnlocked() && !DataStatic::player->GetIsAtVillageChapter()) {
            GuideManager::Ins().StartGuide(GuideId::OpenWorkshop);
            co_return;
        }
        co_await Seconds(1);
    }
}

bool WorkshopManager::CanOpenBox() const { return HasWeight(Model().GetWorkItemProbability(true)); }

// An offer that is no longer there is passed over silently. After the purchase the rest are
// inspected again, since one of them may now have nothing left to give.
void WorkshopManager::BuyItem(int id) {
    const WorkItemPtr offer = Model().FindOffer(id);
    if (!offer) return;
    if (offer->IsOwnable()) {
        offer->UpgradeItem();
    } else if (offer->WSType() == WorkItemType::SpecialBox) {
        OpenBox(id);
    } else {
        const Ledger::SourceScope source(Ledger::Source::Workshop);
        for (const ItemModel& item : offer->ItemModel().ExtItems) DataStatic::player->AddProp(item, true);
        Model().ItemUpgradeEnd(id);
    }
    InspectShowItem();
    DataStatic::player->Save();
}

// The prize is drawn before the offer is collected, so a box with nothing to give leaves its offer
// in place.
void WorkshopManager::OpenBox(int offerId) {
    const WorkItemPtr prize = DrawFromBox();
    if (!prize) return;
    WorkItemList strip =
        AllWhere(GetWorkShopItems(), [](const auto& item) { return item.WSType() != WorkItemType::Skin; });
    // A prize that is not in the strip, such as a skin, goes to its end: with 12 items the search
    // gives 12, which is the prize's index once it is added.
    const auto position = std::ranges::find(strip, prize->GetId(), &WorkShopItemModel::GetId) - strip.begin();
    if (position == std::ssize(strip)) strip.push_back(prize);

    Model().ItemUpgradeEnd(offerId);
    prize->SetIsNew(true);
    UpdateItems(prize);
    UpdateAddition();

    // The free box's guide is closed before the event, because the panel which that opens may
    // start a guide of its own.
    GuideManager::Ins().CompleteStep(GuideId::TakeFreeBox);
    GuideManager::Ins().PassGuide(GuideId::TakeFreeBox);
    EvtDispatcher::Trigger(Events::OpenRandomBox, {strip, static_cast<int>(position)});
}

void WorkshopManager::CheckItem() {
    Model().CheckItemUpgradeEnd();
    DataStatic::player->Save();
    // The sums need no saving, as Init builds them again from the collection.
    UpdateAddition();
}

void WorkshopManager::SkilUpgrade(int id) {
    Model().SkilUpgrade(id);
    UpdateAddition();
    DataStatic::player->Save();
}

void WorkshopManager::UpdateItems(WorkItemPtr item) {
    Model().UpdateItemInfo(std::move(item));
    DataStatic::player->Save();
}

void WorkshopManager::AddItem(int id) {
    // Goes through the player and not through Model(), which in a village is not the factories'
    // workshop.
    DataStatic::player->AddWorkItem(id);
    InspectShowItem();
    // A village has no machines, and leaves the factory's bonuses standing for the player's return.
    if (!DataStatic::player->GetIsAtVillageChapter()) UpdateAddition();
}

void WorkshopManager::AddAllItem() {
    Model().AddAllItem();
    UpdateAddition();
}

bool WorkshopManager::IsUnlocked() const { return Model().IsUnlocked(); }
// Not const, like GetRefreshhTime: asking may complete the building, and there it may replace the
// offers.
double WorkshopManager::GetUnlockCompleteTime() { return Model().GetUnlockCompleteTime(); }
int WorkshopManager::GetMaxUnlockTime() const { return Model().GetMaxUnlockTime(); }
int WorkshopManager::GetAccelTime() const { return Model().GetAccelTime(); }
void WorkshopManager::SetAccelTime(int seconds) { Model().SetAccelTime(seconds); }
WorkItemList WorkshopManager::GetShowWorkShopItem() const { return Model().GetShowWorkShopItems(); }
WorkItemList WorkshopManager::GetWorkShopItems() const { return Model().GetWorkShopItems(); }
void WorkshopManager::RefreshWSItems() { Model().RefreshWSItems(); }
double WorkshopManager::GetRefreshhTime() { return Model().GetRefreshTime(); }
void WorkshopManager::InspectShowItem() { Model().InspectShowItem(); }
