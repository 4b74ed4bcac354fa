// The main screen's timed side. It runs on game time, and so stands still during an advert.

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldText.h"
#include "engine/ui/UiSpace.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "progression/model/MissionManager.h"
#include "screens/hud/MainPanel.h"
#include "screens/hud/OfferRows.h"
#include "services/ads/panels/HelicopterPanel.h"
#include "services/ads/panels/InterstitialADPanel.h"
#include "services/config/RemoteConfigManager.h"
#include "services/config/RemoteKey.h"

namespace {

// All in seconds.
constexpr float kListRefresh = 0.1f;
constexpr float kInterstitialCheck = 3;

// A span from which a wait is drawn anew at each use, so that visits do not fall into a fixed
// rhythm.
struct Between {
    float least, most;
    float Draw() const { return Random::Range(least, most); }
};

constexpr Between kFirstOffer{30, 60};
constexpr int kOfferLength = 60;
constexpr Between kPauseAfterOffer{60, 90};

constexpr Between kFirstVip{10, 30};
/// In effect, until the player answers.
constexpr float kVipPatience = 86'400;

constexpr float kFirstHelicopter = 5;
constexpr float kHelicopterStay = 180;
constexpr float kHelicopterAway = 60;
constexpr float kHelicopterRetry = 10;

}  // namespace

// The wait must be above zero, since the remainder of a division by zero is not a number and the
// timer would never be due again. InitSchedule therefore sets the beats before the first frame
// counts on them.
bool MainPanel::Timer::Beat(float seconds) {
    elapsed += seconds;
    if (!IsDue()) return false;
    // Carries the surplus over so that the beat does not drift: with a wait of 1, 0.9 plus a frame
    // of 0.3 makes 1.2, which gives a beat and leaves 0.2.
    elapsed = std::fmod(elapsed, wait);
    return true;
}

void MainPanel::InitSchedule() {
    // Here and below, assigning a braced wait replaces the whole timer, so its elapsed time goes
    // back to 0 as well.
    secondBeat_ = {1};
    listBeat_ = {kListRefresh};
    interstitialBeat_ = {kInterstitialCheck};
    // Slot 0 is Accel and slot 1 is Double throughout; RefreshLists and ResetBuffActTime count on
    // that. The length of 0 means that neither is on offer yet.
    offers_[0].info.UpdateInfo(0, 0, BuffType::Accel);
    offers_[1].info.UpdateInfo(0, 0, BuffType::Double);
    for (Offer& offer : offers_) offer.next = {kFirstOffer.Draw()};
    vip_ = {kFirstVip.Draw()};
    helicopter_ = {kFirstHelicopter};

    Listen(Events::UpdateBuffInfo, Bind(this, &MainPanel::RefreshLists));
    Listen(Events::OnChangeHelicopterState, Bind(this, &MainPanel::OnChangeHelicopterState));
    // Or an offer taken at the last moment would be called off before it has paid.
    Listen(Events::OnHelicopterMove, Closure(this, [this] { helicopter_ = {kHelicopterStay}; }));
    Listen(Events::OnShowHelicopterBtn_Delay,
           Closure(this, [this](const Payload& payload) { SetHelicopterBtnShown(payload.Get<bool>(0)); }));
    EveryFrame(Bind(this, &MainPanel::TimeSchedule));
    RefreshLists();
}

void MainPanel::TimeSchedule() {
    const float seconds = Clock::DeltaTime();
    // Figures that rise from the scene stay clear of the menus and the screen's edges.
    if (const Vec2 screen = Screen::Size(); screen.x > 0 && screen.y > 0) {
        const Rect room = UiSpace::ScreenRect(*m_panel->TipRoom);
        // Turns screen units into fractions of the screen, so an edge at 540 of 1080 becomes 0.5.
        // The check above keeps a screen without size from causing a division by zero.
        WorldText::SetRoom(Rect::FromCorners(room.Min() / screen, room.Max() / screen));
    }
    if (secondBeat_.Beat(seconds)) {
        MissionManager::Inst().StartNewDayIfDue();
        m_panel->GiftBag->UpdateCountdown();
    }
    if (listBeat_.Beat(seconds)) RefreshLists();
    AdvanceVisitors(seconds);
    // The order of the two tests matters: while InsterCD is not above 0 the beat is not called, so
    // its count stands still.
    if (DataStatic::InsterCD > 0 && interstitialBeat_.Beat(seconds)) InterstitialADPanel::OpenPanel();
    managerTour_.Advance(seconds);
}

void MainPanel::RefreshLists() {
    m_panel->BuffList->SetData<BuffTimeItem>(DataStatic::player->GetBuffInfos());
    m_panel->ActivityList->SetData<ActivityItem>({offers_[0].info, offers_[1].info});
    // The flags are worked out from the time left instead of being switched off somewhere, so an
    // offer that runs out clears its flag at the next refresh, about a tenth of a second later.
    isShowAccel = ActivityItem::SecondsLeft(offers_[0].info) > 0;
    isShowDouble = ActivityItem::SecondsLeft(offers_[1].info) > 0;
}

void MainPanel::AdvanceVisitors(float seconds) {
    // The timers run even before the lesson below is passed. Whatever has fallen due by then comes
    // as soon as it is.
    for (Timer* timer : {&offers_[0].next, &offers_[1].next, &vip_, &helicopter_}) timer->elapsed += seconds;
    if (!GuideManager::isPass(GuideId::CasesPerTruck)) return;

    for (Offer& offer : offers_) {
        if (!offer.next.IsDue()) continue;
        offer.info.UpdateInfo(0, kOfferLength, offer.info.GetBuffType());
        // Counted from the start of this offer: 60 seconds on show plus a pause of 60 to 90 puts
        // the next one 120 to 150 seconds from now.
        offer.next = {kOfferLength + kPauseAfterOffer.Draw()};
    }
    if (vip_.IsDue()) CallVip();
    // With the remote switch off the timer is left as it is, still due, so the switch takes effect
    // on the first frame after it is turned on.
    if (helicopter_.IsDue() && Mgr::remoteMgr->GetBoolValue(RemoteKey::HELICOPTER_OPEN)) MoveHelicopter();
}

void MainPanel::CallVip() {
    // Without a new wait the timer would stay due and call the VIP again on the next frame.
    // ResetBuffActTime replaces it with the real one.
    vip_ = {kVipPatience};
    isShowVIP = true;
    SetShown(m_panel->VIPBtn, true);
    EvtDispatcher::Trigger(Events::OnShowVIPCar);
}

// Each call ends in one of three ways: a visiting helicopter leaves for 60 seconds, one that may
// come stays for 180, and one that may not is asked about again in 10. Flag and timer are set
// before the event goes out, so a listener that changes them has the last word.
void MainPanel::MoveHelicopter() {
    if (std::exchange(isShowHelicopter_, false)) {
        helicopter_ = {kHelicopterAway};
        EvtDispatcher::Trigger(Events::OnBackHelicopter);
        SetHelicopterBtnShown(false);
        Mgr::uiMgr->Close<HelicopterPanel>();
    } else if (canShowHelicopter_) {
        isShowHelicopter_ = true;
        helicopter_ = {kHelicopterStay};
        // The button is not shown here; it follows with OnShowHelicopterBtn_Delay.
        EvtDispatcher::Trigger(Events::OnShowHelicopter);
    } else {
        helicopter_ = {kHelicopterRetry};
    }
}

void MainPanel::OnChangeHelicopterState(const Payload& payload) {
    canShowHelicopter_ = payload.Get<bool>(0);
    // Permission alone brings nothing: the helicopter comes when its timer is next due. Losing
    // permission ends the visit's state at once and starts the 60-second wait.
    if (canShowHelicopter_) return;
    isShowHelicopter_ = false;
    helicopter_ = {kHelicopterAway};
}

void MainPanel::SetHelicopterBtnShown(bool shown) {
    IsShowHelicopterBtn = shown;
    SetShown(m_panel->HelicopterBtn, shown);
}

void MainPanel::ResetBuffActTime(BuffType type, float min, float max) {
    if (type == BuffType::VIP) {
        vip_ = {Random::Range(min, max)};
        isShowVIP = false;
        SetShown(m_panel->VIPBtn, false);
    } else if (type == BuffType::Accel || type == BuffType::Double) {
        Offer& offer = offers_[type == BuffType::Accel ? 0 : 1];
        // An end time of now leaves no seconds on the offer, so the refresh below clears its flag
        // without waiting for the next beat.
        offer.info.EndTime = TimeUtils::GetNowSec();
        // Unlike the wait set in AdvanceVisitors, this one holds no offer length, because the
        // offer is already over.
        offer.next = {Random::Range(min, max)};
        RefreshLists();
    } else {
        Log::Warning(Format("Wrong BuffType : BuffType.{0}", type));
    }
}
