/*
 * Gives the event bus its keys. `EvtDispatcher` holds one list of listeners per value, and
 * `Trigger` runs that list with a `Payload`, whose positions and types the raiser and its
 * listeners must agree on, because nothing here ties an event to its values. For example,
 * `LocalizationManager` raises `ChangeLanguage` without values once the new language is in place,
 * and the labels that listen for it fetch their texts again. `ShadowController` listens for
 * `OnMeshChange` in the same way.
 */
#pragma once

#include "engine/core/Enum.h"

// The values are implicit and count up from `None` at 0, so `RecordEvent` is 1 and `OnSceneInit`
// is 2. A new name put between those two would make `OnSceneInit` 3, and table rows holding 2
// would then mean the new event. Removing or reordering names shifts the numbers likewise.
// Renaming one keeps its number but changes the name that the dispatcher logs when a listener
// throws.
inline namespace CFramework {

/// Everything that can be raised on the event bus. Table rows name these by number, so append, never insert.
QUELLAN_ENUM(Events, None, RecordEvent, OnSceneInit, OnAppPause, OnAppAwake, OnAppQuit, OnMeshChange, OnTouchStart,
             OnTouch, OnTouchEnd, OnTutorial, OnShopPanelTutorialFinish, UpdateStar, UpdateBuffInfo, OnClickManagerCard,
             OnRefreshMgrCard, OnClickUnlockBtn, ChangeNewOrderSelected, UpdateMission, UpdateOrderStage,
             UpdateAutoOrderStage, UpdateShopTipsView, UpdateMachineBuildInfo, OnCloseVIPPanel, OnShowVIPCar,
             JumpToMachinePanel, UpdateCenterMachineInfo, CloseUIPanel, JumpToVechiclesPanel, RefreshShopPanel,
             CancelOrder, FinishOrder, ShowOffLineView, OnDestroyBubble, OnAddBubble, DestoryAllBubble,
             OnClickManagerRoom, RefreshGiftBagShow, OnClickWareHouse, OnTipsHandShow, OnTipsHandHide, ShowUnlockManger,
             OnClickBubble, OnChangeHelicopterState, OnShowHelicopterBtn_Delay, OnManagerCardTip, OnHelicopterBtnCB,
             OnMoveMainNode, OnUpdateVIPPanelGetNoAd, OnInitHelicopterPanelData, OnChestRewardLoaded, UpdateThemeColor,
             UpdateChristmasMission, CompleteBubble, OnDiamondCollected, OnRefreshDiamondCollectionUI, OnBackToMain,
             OnTransportTruckArriveExitPos, OnTruckUnloadQuellans, UpdateManagerAutoOrder, OnMachineUnlocked,
             OnMoneyEff, OnWareHousePileNumChange, OnRCFetched, OnShowHelicopter, OnHelicopterMove, OnBackHelicopter,
             OnCustomerCarMoveBack, OnVipLeave, Control3DSound, RefreshVillageHouseMesh, OnAccelBuffBegin,
             OnDoubleCoinBuffBegin, OnUnlockManager, OnManagerLvChange, OnMachineLvChange, OnMachineSpeedLvChange,
             OnForkliftUnlock, InspectGuide, OnCurrencyChange, OnHasNoADChange, OnHasOfflineManagerChange,
             OnForkliftNumChange, OnFieldUnlocked, OnTransportTruckUnlocked, OnUpdateTransportTruckLv, JumpToPanel,
             RefreshWarehouseCapacity, UpdateProductInfo, UpdateSupermarketInfo, AcceptSupermarketOrder, OnAdmobRevenue,
             LoadPanelRemove, ChangeWareHouseProps, RefreshWorkShop, RefreshWorkShopItems, CancelSupermarketOrder,
             UpdateWareHouseProps, OnCanSpeedEvolve, CloseCloudWaitPanel, GetRechargeRewards,
             RefreshRechargeActivityPanel, RefreshVendingSkin, RotationActivityRefresh, ThemeRefresh,
             AcceptConstructionOrder, RefreshVilageCapacity, RefreshConstruction, RefreshOrderStage,
             TrainTakeConstruction, RefreshOrderNode, RefreshBlueprintNode, OnVillageCoinChange, OnFinishRewardVideo,
             OnRewardVideoReady, GMPanelOpen, ChangeLanguage, OnGameRevenue, InitIap, LoadFromCloud, CrashlyticsReport,
             OnMoneyChanged, InspectPurchaseHints, RevealProp, OpenChest, OpenRandomBox, ShowGuideStep, DismissGuide,
             LookAtVillageHouse, CoverForJourney, ChangeChapterScene, OnVillageBound);

}  // namespace CFramework
