/*
 * Checks the factory's numbers, from incomes and prices to speeds and saved houses, on the models
 * of a new game. Most tests overwrite a row of the static tables through a reference, set a level
 * on the model and compare the result with one worked out by hand. Where a model is already held
 * when its row changes, the test relies on the getter reading the row at the time of the call.
 */
#include "data/DicStatic.h"
#include "factory/model/CenterMachineModel.h"
#include "factory/model/ForkliftModel.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "factory/model/QuellanFieldModel.h"
#include "features/village/model/VillageHouseModel.h"
#include "player/PropModel.h"
#include "save/PlayerInfo.h"
#include "support/game/EventSpy.h"
#include "support/game/NewGame.h"

namespace {

// The tests write the numbers they need into the rows, so that balancing the tables never breaks one.
using FactoryModelTest = NewGame;

TEST_F(FactoryModelTest, MachineIncomeJumpsAndIsCutAfterEachFactor) {
    MachineData& row = *DicStatic::GetMachineDataById(0);
    row.Income = 10;
    row.IncomePlus = 1;
    row.IncomeJumpLvs = {0, 25, 50, 60};
    row.IncomeJumpValues = {1, 1.5f, 3, 2};
    const auto washer = Player().GetMachineById(0);

    // The income is (10 + level) times a running factor that is cut to a whole number after each
    // jump. 1.5 is cut to 1, then 3 makes it 3 and 2 makes it 6: level 50 gives 60 * 3 = 180, and
    // level 60 gives 70 * 6 = 420. Uncut, level 50 would give 270. At the last jump the next one
    // is that level itself.
    const struct {
        int level, income, nextJump;
    } cases[] = {{0, 10, 25}, {24, 34, 25}, {25, 35, 50}, {50, 180, 60}, {60, 420, 60}};
    for (const auto& expected : cases) {
        washer->SetIncomLv(expected.level);
        EXPECT_EQ(washer->GetCurrentLvIncome(), expected.income) << expected.level;
        EXPECT_EQ(washer->GetNextIncomJumpLv(expected.level), expected.nextJump) << expected.level;
        EXPECT_EQ(washer->InComeLevelIsMax(), expected.level == 60);
    }
    EXPECT_THROW(washer->GetIncome(-1), std::out_of_range);
}

TEST_F(FactoryModelTest, EveryMachinesPricesRiseAllTheWayToItsCaps) {
    // Uses the tables' own rows, unlike its neighbours, so it guards the data as well as the
    // formula. A price that stops rising would show just below the cap, the last jump level.
    for (const auto& machine : Player().GetAllMachine()) {
        const int cap = machine->GetIncomeJumpLvs().back();
        EXPECT_GT(machine->GetLvIncomeCost(cap - 1), machine->GetLvIncomeCost(cap - 2)) << machine->GetId();
        machine->SetSpeedLv(70);
        EXPECT_GT(machine->GetCurrentLvSecPerCase(), 0) << machine->GetId();
        EXPECT_EQ(machine->GetMeshIndex(), 2);
    }
}

TEST_F(FactoryModelTest, ForkliftGrowsWithItsLevelOrItsManager) {
    ForkliftData& row = *DicStatic::GetForkliftDataById(0);
    row = {.ForkliftId = 1,
           .Name = "",
           .Speed = 3,
           .SpeedPlus = 0.25f,
           .Capacity = 2,
           .CapacityPlus = 3,
           .UpgradeCost = "",
           .NumCost = "7;8",
           .ManagerId = -1};
    // No manager is set yet, so the forklift's own level counts. Speed is 3 + 0.25 per level, to a
    // tenth; capacity gains one for every 3 levels, so level 1 still has 2 and level 3 has 3.
    const auto forklift = Chapter().GetForkliftModelByForkliftId(ForkliftKind::ToWashers);

    forklift->SetLv(1);
    EXPECT_FLOAT_EQ(forklift->GetCurrentLvSpeed(), 3.2f);  // A half goes to the even tenth.
    EXPECT_EQ(forklift->GetCurrentLvCapacity(), 2);
    forklift->SetLv(3);
    EXPECT_FLOAT_EQ(forklift->GetCurrentLvSpeed(), 3.8f);
    EXPECT_EQ(forklift->GetCurrentLvCapacity(), 3);
    // The first forklift costs 10 whatever the row says. The list starts with the second, so an
    // index of 2 reads its second entry, 8.
    EXPECT_EQ(forklift->GetNextQuantityCost(0), 10);
    EXPECT_EQ(forklift->GetNextQuantityCost(2), 8);

    const auto manager = Player().GetManagersByType(eManagerType::Transport).front();
    // From here the manager decides. The forklift stays at level 3, yet speed and capacity fall
    // back to their base until a card is used, even though the manager is at level 10.
    row.ManagerId = manager->GetId();
    manager->SetLv(10);
    EXPECT_EQ(forklift->GetCurrentLvSpeed(), 3);
    EXPECT_EQ(forklift->GetCurrentLvCapacity(), 2);
    manager->SetUsedCardNum(1);
    EXPECT_GT(forklift->GetCurrentLvSpeed(), 3);
    EXPECT_GT(forklift->GetCurrentLvCapacity(), 2);
}

TEST_F(FactoryModelTest, SkillParametersFollowTheirCalculation) {
    Player().GetMachineById(0)->SetIncomLv(4);
    // Type 1 multiplies by the parameter once per level: 1.05 * 1.05 = 1.1025, given as 1.103.
    // Type 3 adds it per level: 0.1 + 3 * 0.05 = 0.25. Type 0 ignores the base: a list is read by
    // level and stays at its last entry, while a single value is multiplied by the level, 2 * 3 =
    // 6. At level 0, type 2 gives the base alone.
    const struct {
        int calculation;
        float base;
        std::vector<float> params;
        int level;
        float expected;
    } cases[] = {
        {1, 1, {1.05f}, 2, 1.103f},  {1, 1, {1.1f}, 1, 1.1f},          {3, 0.1f, {0.05f}, 3, 0.25f},
        {2, 0.5f, {0.25f}, 2, 5},    {0, 9, {0, 0.1f, 0.2f}, 5, 0.2f}, {0, 9, {2}, 3, 6},
        {2, 0.5f, {0.25f}, 0, 0.5f},
    };
    SkillData& row = *DicStatic::m_SkillData.front();
    row.ExtParam = static_cast<int>(eMachineType::Wash);
    for (const auto& skill : cases) {
        row.CalculationType = skill.calculation;
        row.BaseParam = skill.base;
        row.Params = skill.params;
        EXPECT_FLOAT_EQ(SkillModel(row.Id, 0, 10).GetParam(skill.level), skill.expected);
    }
}

TEST_F(FactoryModelTest, CentreIncomeLosesItsFractionBeforeTheFactor) {
    CenterMachineData& row = *DicStatic::GetCenterMachineById(0);
    row.Income = "2.5";
    row.IncomePlus = 1.1f;
    EXPECT_EQ(Chapter().centerMachine->GetCurrentLvIncome(17), 34);
}

TEST_F(FactoryModelTest, TheFirstTruckIsCheapAndBringsAField) {
    DicStatic::GetChapterDataById(0)->AddCost = 500;
    DicStatic::GetChapterDataById(0)->AddCostPlus = 2;
    // The first truck has a fixed price that ignores the 500 in the row.
    EXPECT_EQ(Chapter().GetTransportExpansionCost(0), 10);
    EXPECT_EQ(Chapter().GetTransportExpansionCost(3), 508);

    const EventSpy fields(Events::OnFieldUnlocked);
    Chapter().AddTransportTrucks();
    Chapter().AddTransportTrucks();
    EXPECT_EQ(Chapter().GetTransportTruckNum(), 2);
    // Two trucks were added but one field was announced, so the second truck brings none.
    ASSERT_EQ(fields.heard.size(), 1u);
    EXPECT_EQ(fields.heard[0].Get<std::shared_ptr<QuellanFieldModel>>(0)->GetId(), 0);
}

TEST_F(FactoryModelTest, AChaptersPriceIsReadAsCostAndAsProps) {
    DicStatic::GetChapterDataById(1)->UnlockCost = "1:0,15:20";
    // Built after the row is changed, so that it reads the new price.
    const ChapterModel chapter(Player().GetChapterModelByIndex(1)->GetChapterInfo());
    // The same text is read in two ways. As a cost, the money entry stays although its amount is
    // 0; as props, entries of 0 are left out and only 15 remains.
    EXPECT_TRUE(chapter.GetUnlockCost().ContainKey(eRes::Money));
    EXPECT_EQ(chapter.GetUnlockCost().GetRes(eRes::ConstructionPoints), 20);
    ASSERT_EQ(chapter.GetUnlockCostProps().size(), 1u);
    EXPECT_EQ(chapter.GetUnlockCostProps()[0]->GetPropId(), 15);
    EXPECT_THROW(CostRes("1_20"), std::invalid_argument);
}

TEST_F(FactoryModelTest, SavedHousesKeepTheirPlacesAndStrayOnesGo) {
    const auto record = Player().GetVillageChapterById(0)->GetChapterInfo();
    record->VillageHouses.resize(2);
    // The first of the two saved houses gets an id that no house has.
    record->VillageHouses[0]->Id = 99;
    const ChapterModel village(record);

    std::vector<int> ids;
    for (const auto& house : village.villageHouses) ids.push_back(house->GetId());
    // House 99 is dropped, the saved house 2 moves up to the front, and the houses missing from
    // the save follow in order of their ids.
    EXPECT_THAT(ids, testing::ElementsAre(2, 1, 3, 4, 5, 6));
}

}  // namespace
