/*
 * Fills two kinds of list row for the main screen: buffs on offer and buffs already running. Both
 * UpdateView methods work out the seconds left, hide the row when its time is up, and touch the
 * widgets of a live row only. A tap on an offer opens the panel that matches the type stored at
 * its last update.
 */
#include "screens/hud/OfferRows.h"

#include "data/ImgNameConst.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/utils/TimeUtils.h"
#include "save/PlayerInfo.h"
#include "screens/theme/ThemeCom.h"
#include "services/ads/panels/AcceleratePanel.h"
#include "services/ads/panels/DoubleProfitPanel.h"

QUELLAN_COMPONENT(ActivityItemCom);
QUELLAN_COMPONENT(BuffTimeItemCom);

namespace {

std::string IconOf(BuffType type) {
    return ThemedSprite(type == BuffType::Double ? ThemeImgType::DoubleMoney : ThemeImgType::MachieAccel);
}

}  // namespace

// An offer whose end a clock set back has put further ahead than its length has ended, as a buff has.
float ActivityItem::SecondsLeft(const ActivityInfo& offer) {
    // EndTime is in seconds and the clock in milliseconds: an end at 1000 with the clock at 940500
    // leaves 59.5. With a MaxTime of 50 that is too long, so the result is -1 and the row hides.
    const float left = static_cast<float>(offer.EndTime * 1000 - TimeUtils::GetNowMilliSec()) / 1000;
    return left > static_cast<float>(offer.MaxTime) ? -1 : left;
}

void ActivityItem::UpdateView(int, const ActivityInfo& offer) {
    type_ = offer.GetBuffType();
    const float left = SecondsLeft(offer);
    gameObject->SetActive(left > 0);
    if (left <= 0) return;
    m_panel->Icon->SetSprite(IconOf(type_));
    m_panel->Background->SetSprite(ImgNameConst::BuffBg.at(offer.AddBuffType));
    m_panel->Light->SetSprite(ImgNameConst::BuffLight.at(offer.AddBuffType));
    m_panel->Progress->SetFillAmount(offer.MaxTime > 0 ? left / static_cast<float>(offer.MaxTime) : 1);
}

void ActivityItem::OnClickItem() {
    switch (type_) {
        case BuffType::Accel: Mgr::uiMgr->Add<AcceleratePanel>(); break;
        case BuffType::Double: Mgr::uiMgr->Add<DoubleProfitPanel>(); break;
        default: Log::Error(Format("bad type,type is {0}", type_));
    }
}

void BuffTimeItem::UpdateView(int, const std::shared_ptr<BuffInfo>& buff) {
    const std::int64_t left = buff->SecondsLeft();
    // Unlike an offer, a buff with exactly 0 seconds left still shows.
    const bool running = left >= 0 && buff->BuffType > 0;
    gameObject->SetActive(running);
    if (!running) return;
    m_panel->Icon->SetSprite(IconOf(static_cast<BuffType>(buff->BuffType)));
    m_panel->Time->SetText(TimeUtils::GetTimeStrExact(static_cast<double>(left)));
}
