/*
 * Moves the harvester along a looped spline and tends its field as it passes the control points.
 * OnReachPoint decides whether it is on a line, and OnUpdate starts or stops it from that flag and
 * currentTruck. Stopping is delayed through a timed callback, which a new start cancels. Init must
 * come before a load is finished, since the income is read from the model.
 */
#include "factory/scene/HarvesterCom.h"

#include "engine/motion/Animation.h"
#include "engine/render/Particles.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/HarvesterModel.h"
#include "factory/model/SkillModel.h"
#include "factory/scene/BoundChapter.h"
#include "factory/scene/QuellanFieldCom.h"
#include "framework/time/SupportBehavior.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "screens/machines/WorkerPanel.h"

QUELLAN_COMPONENT(HarvesterCom);

namespace {
constexpr float kBetweenLinesFactor = 3;
constexpr float kCoastSeconds = 1;
constexpr float kFillSecondsWithoutModel = 5;
constexpr Vec3 kMoneyOffset{0, 2, 0};
constexpr int kPointsPerLine = 4;
// The last line is regrown and the first made ready on the way back.
constexpr int kLastLineEnd = 14;
constexpr int kRegrowLastLine = 15;
constexpr int kReadyFirstLine = 16;
}  // namespace

void HarvesterCom::Init(std::shared_ptr<HarvesterModel> model, const Ref<QuellanFieldCom>& field) {
    harvesterModel_ = std::move(model);
    field_ = field;
}

void HarvesterCom::OnFinishLoad() {
    const BigInt income = harvesterModel_->GetCurrentLvIncome();
    ++trucksFilled;
    const Ledger::SourceScope source(Ledger::Source::Production);
    BoundChapter::Pay(income);
    BoundChapter::ShowMoney(Owner().Position() + kMoneyOffset, income);
}

float HarvesterCom::GetFillSec() const {
    return harvesterModel_ ? harvesterModel_->GetFillSec() : kFillSecondsWithoutModel;
}

void HarvesterCom::OnReachPoint(int index) {
    const int lineId = index / kPointsPerLine;
    const int step = index % kPointsPerLine;
    if (index < kLastLineEnd && step < 2) {
        currentLineId = lineId;
        isOnQuellanLine = true;
        return;
    }
    if (index == kReadyFirstLine) {
        field_->SetReady(0, true);
    } else if (index == kRegrowLastLine) {
        field_->RebornLine(lineId);
    } else if (index < kLastLineEnd) {
        step == 2 ? field_->RebornLine(lineId) : field_->SetReady(lineId + 1, true);
    }
    LeaveLine();
}

void HarvesterCom::OnClick() { WorkerPanel::AddPanelByStage(true, 0); }

void HarvesterCom::OnUpdate() {
    BaseCarCom::OnUpdate();
    if (isOnQuellanLine && !currentTruck) {
        if (isMoving_) StopHarvest();
    } else if (!isOnQuellanLine || !isMoving_ || GetCurrentSpeed() != lineSpeed_) {
        StartHarvest();
    }
}

void HarvesterCom::StartHarvest() {
    lineSpeed_ = DataStatic::player->GetAllVillagePlusBySkillType(SkillType::HarvestSpeedUp);
    const float speed = isOnQuellanLine ? lineSpeed_ : kBetweenLinesFactor * lineSpeed_;
    // While it coasts, the speed may already match but isMoving_ is false, so the call goes on and
    // cancels the pending FinalStop.
    if (isMoving_ && GetCurrentSpeed() == speed) return;

    SupportBehavior::StaticRemoveCb(Bind(this, &HarvesterCom::FinalStop));
    isMoving_ = true;
    runAnim_->Play("harvest");
    ShowCutting(isOnQuellanLine);
    if (!GetCurrentSpline()) {
        SetSpline(harvestSpline_, speed);
        SetControllerClamping(Clamping::Loop);
    }
    SetSpeed(speed);
}

// isMoving_ falls at once, but speed and animation last until FinalStop a second later.
void HarvesterCom::StopHarvest() {
    isMoving_ = false;
    ShowCutting(false);
    SupportBehavior::AddCallbackAfter(kCoastSeconds, Bind(this, &HarvesterCom::FinalStop));
}

void HarvesterCom::FinalStop() {
    runAnim_->Stop();
    SetSpeed(0);
}

void HarvesterCom::LeaveLine() {
    // Dropping the truck here makes it wait on the next line until currentTruck is set again.
    currentTruck = nullptr;
    isOnQuellanLine = false;
    ShowCutting(false);
}

void HarvesterCom::ShowCutting(bool cutting) {
    for (const Ref<Particles>& effect : runEffs_) cutting ? effect->Play() : effect->Stop();
}
