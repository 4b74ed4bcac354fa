#pragma once

#include "engine/scene/Component.h"
#include "framework/events/Payload.h"

class CenterMachineCom;
class ChapterModel;
class ConstructionCom;
class ForkliftCom;
class LineCom;
class MachineCom;
class ManagerModel;
class OrderTruckRootCom;
class PileMachineCom;
class QuellanFieldCom;
class QuellanManagerCom;
class SupermarketCom;
class TransportTruckCom;
class VendingMachine;
class VillageHouseCom;
class VipCarCom;
class WareHousePileCom;
class WorkShopCom;
class WorldText;

/// The root of a chapter's scene. It binds what stands there to the chapter's models, keeps it in step with them, and
/// finds it for the guide and the panels. A village fills in only `villageHouses`.
class ChapterCom final : public Component {
public:
    void Init(std::shared_ptr<ChapterModel> chpModel);
    void InitVillageHouse();

    // These log an error and give an empty handle for an unknown id.
    Ref<MachineCom> GetMachineById(int id) const;
    Ref<QuellanFieldCom> GetQuellanFieldById(int id) const;
    Ref<TransportTruckCom> GetTransportTruckById(int id) const;
    Ref<VillageHouseCom> GetVillageHouseCom(int id) const;
    /// By the guide's numbers: 1 and 2 the floor, 5 and 6 the warehouse, 7 the supermarket and 8 the construction yard.
    Ref<ForkliftCom> GetForkliftByForkliftId(int id) const;

    /// Lays the saved stock out on the warehouse's piles.
    void UpdateWHProps();

    std::shared_ptr<ChapterModel> chapterModel;
    bool IsInited = false;

    Ref<CenterMachineCom> centerMachine;
    std::vector<Ref<QuellanFieldCom>> quellanFields;
    /// Washers and lines in the order of their positions; forklifts in the order of their models.
    std::vector<Ref<MachineCom>> cleanMachines;
    Ref<PileMachineCom> pileMachine;
    std::vector<Ref<LineCom>> lineMachines;
    std::vector<Ref<ForkliftCom>> step1forklifts, step2forklifts, wareHouse1forklifts, wareHouse2forklifts;
    std::vector<Ref<WareHousePileCom>> warehousePiles;
    Ref<WorldText> NumBoard;
    Ref<OrderTruckRootCom> orderTruckRoot;
    std::vector<Ref<QuellanManagerCom>> sellingManager, transportManager;
    Ref<QuellanManagerCom> warehouseManager;

    Ref<VipCarCom> vipCar;
    Ref<SupermarketCom> supermarketCom;
    Ref<WorkShopCom> workShopCom;
    std::vector<Ref<VendingMachine>> vendingMachines;
    Ref<::ConstructionCom> ConstructionCom;
    /// In the order of the chapter's house records.
    std::vector<Ref<VillageHouseCom>> villageHouses;

    QUELLAN_FIELDS(centerMachine, cleanMachines, pileMachine, lineMachines, step1forklifts, step2forklifts,
                   wareHouse1forklifts, wareHouse2forklifts, warehousePiles, NumBoard, orderTruckRoot, sellingManager,
                   transportManager, warehouseManager, vipCar, supermarketCom, workShopCom, vendingMachines,
                   ConstructionCom, villageHouses);

private:
    void OnDestroy() override;

    void BindFactory();
    void BindMachines();
    void BindFields();
    void BindManagers();
    void BindForklifts();
    void RestorePiles();
    void Listen();

    void ShowManager(const ManagerModel& manager);
    void OnUnlockManager(const Payload& payload);
    void OnMachineUnlocked(const Payload& payload);
    void OnMoneyEff(const Payload& payload);
    void OnClickManagerRoom();
    void OnClickWareHouse();
    void ChangeWareHouseProps(const Payload& payload);
    void UpdateWarehouseNum();
    void UpdateVendingMachines();

    /// The washers, then each line's.
    std::vector<Ref<MachineCom>> AllMachines() const;
};
