#pragma once

#include <array>
#include <memory>

#include "data/Kinds.h"
#include "framework/ui/Panel.h"
#include "save/TransientRecords.h"
#include "screens/hud/GiftBagNodeCom.h"
#include "screens/hud/MainBtnCom.h"
#include "screens/hud/MainMenuCom.h"
#include "screens/hud/ManagerUnlockTour.h"
#include "screens/hud/OrderRingCom.h"

class MainPanelCom final : public ViewCom {
public:
    Widget<RectTransform> MissionBar{this, "Center/Mission"};
    Widget<RectTransform> LeftMenu{this, "Center/Center/LeftMenu"};
    Widget<RectTransform> RightMenu{this, "Center/Center/RightMenu"};
    Widget<RectTransform> MainMenu{this, "Bottom/MainMenu"};

    Widget<UGUIListAdapter> BuffList{this, "Center/Center/LeftMenu/BuffList"};
    Widget<MainMenuCom> SideMenu{this, "Center/Center/RightMenu/Setting"};
    Widget<> ActivityArea{this, "Center/Center/RightMenu/Activity"};
    Widget<Button> VIPBtn{this, "Center/Center/RightMenu/Activity/VIP"};
    Widget<Button> HelicopterBtn{this, "Center/Center/RightMenu/Activity/Helicopter"};
    Widget<UGUIListAdapter> ActivityList{this, "Center/Center/RightMenu/Activity/ActivityList"};

    Widget<MainBtnCom> ShopBtn{this, "Bottom/MainMenu/Shop"};
    Widget<MainBtnCom> MachineBtn{this, "Bottom/MainMenu/Machine"};
    Widget<MainBtnCom> ManagerBtn{this, "Bottom/MainMenu/Manager"};
    Widget<MainBtnCom> OrderBtn{this, "Bottom/MainMenu/Order"};
    Widget<MainBtnCom> SuperMarketBtn{this, "Bottom/MainMenu/SuperMarket"};
    Widget<MainBtnCom> WSBtn{this, "Bottom/MainMenu/WorkShop"};
    Widget<MainBtnCom> ConstructionBtn{this, "Bottom/MainMenu/Construction"};
    Widget<MainBtnCom> VillageBuild{this, "Bottom/MainMenu/VillageBuild"};
    Widget<OrderRingCom> OrderRing{this, "Bottom/MainMenu/Order/Icon"};

    Widget<GiftBagNodeCom> GiftBag{this, "Bottom/GiftBagNode"};
    Widget<Button> ActivityBtn{this, "Bottom/ActivityNode"};
    /// The two buttons above the bottom menu, which leave with the left menu.
    Widget<RectTransform> GiftBagPlace{this, "Bottom/GiftBagNode"};
    Widget<RectTransform> ActivityPlace{this, "Bottom/ActivityNode"};
    Widget<RectTransform> TopObj{this, "Center/Top"};
    Widget<Button> ChristmasTopBtn{this, "Center/Top/ChristmasTopBtn"};
    Widget<> Bubble{this, "Bubble"};
    Widget<> TipRoom{this, "TipRoom"};
    Widget<> TouchMask{this, "Mask"};
};

/// The hub screen of every chapter: the feature buttons, the side menu, the offers and the visitors' timers. It stays
/// open across chapters. Its timed side is in MainPanelSchedule.cpp, and the tutorial that it leads in HudGuide.h.
class MainPanel final : public UIPanel<MainPanelCom> {
public:
    MainPanel() { isHud = true; }

    /// Which advert offers are up.
    bool isShowVIP = false;
    bool isShowAccel = false;
    bool isShowDouble = false;
    bool IsShowHelicopterBtn = false;

    /// An id that no bubble has had.
    static int GetRubbleId();

    /// Withdraws an offer or the VIP's button, and has it come again after `min` to `max` seconds.
    void ResetBuffActTime(BuffType type, float min, float max);
    void SetHelicopterBtnShown(bool shown);

    void Init() override;
    void Close() override;

private:
    /// Counts game seconds until something is due.
    struct Timer {
        float wait = 0;
        float elapsed = 0;

        bool IsDue() const { return elapsed >= wait; }
        /// For a steady beat: true once for every `wait` that passes.
        bool Beat(float seconds);
    };

    /// The speed-up or the double income, on offer for a minute at a time.
    struct Offer {
        ActivityInfo info;
        Timer next;
    };

    void InitButtons();
    void InitEvent();
    void RefreshView();
    void RefreshButtons();
    void UpdateThemeColor();
    void OnPanelClosed();
    void OnMoveMainNode(const Payload& payload);
    void SlideMenus(bool in);
    void RefreshGiftBagShow(const Payload& payload);
    void OpenShop();
    void OpenActivityChapterRewards();
    void OpenHelicopterOffer() const;

    void InitSchedule();
    void TimeSchedule();
    void RefreshLists();
    void AdvanceVisitors(float seconds);
    void CallVip();
    void MoveHelicopter();
    void OnChangeHelicopterState(const Payload& payload);

    Timer secondBeat_, listBeat_, interstitialBeat_;
    std::array<Offer, 2> offers_;
    Timer vip_, helicopter_;
    bool menusAreIn_ = true;
    /// Where the buttons above the bottom menu rest while the menus are in.
    Vec2 giftBagRest_{0}, activityRest_{0};
    bool canShowHelicopter_ = false;
    bool isShowHelicopter_ = false;
    ManagerUnlockTour managerTour_;
};
