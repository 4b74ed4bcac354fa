/*
 * Checks how the protobuf tables are decoded, overridden and looked up. FromText turns readable
 * text into real bytes, while the damage and override tests start from the shipped file. The
 * lookup tests fill DicStatic with small tables of their own; its state is static, so each of them
 * calls Init before anything else.
 */
#include <gmock/gmock.h>

#include "data/DataFile.h"
#include "data/DicStatic.h"
#include "data/StaticProtoDataManager.h"
#include "engine/core/Paths.h"
#include "player/DataStatic.h"
#include "support/LogSpy.h"
#include "support/Mutations.h"
#include "support/Shell.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kFile = "Protos/DataSources.bytes";

std::string Shipped() { return ReadFile(Paths::Assets() / kFile).value(); }

/// As the reference compiler writes it.
DataSources FromText(const std::string& text) {
    // The text goes into a single-quoted shell argument, so it must not contain a single quote.
    // protoc has to be installed, and the schema path is relative to the working directory.
    return DecodeDataSources(
        OutputOf(fmt::format("echo '{}' | protoc --encode=DataSources tools/tables/DataSources.proto", text)));
}

template <class Row>
std::vector<int> Ids(const Table<Row>& table) {
    std::vector<int> ids;
    for (const auto& row : table) ids.push_back(row->Id);
    return ids;
}

TEST(DataFile, ReadsWhatProtocWrites) {
    const DataSources data = FromText(R"(m_MachineData {Id: 7 FrontMachineId: -1 Income: 0.1 AssetName: "é"
        IncomeJumpLvs: [0, -25] IncomeJumpValues: [1.5, 2]} m_MachineData {} m_ItemData {Skills: ["1_0", "-1"]})");
    ASSERT_THAT(Ids(data.m_MachineData), ElementsAre(7, 0));
    const MachineData& row = *data.m_MachineData[0];
    EXPECT_EQ(row.FrontMachineId, -1);
    EXPECT_EQ(row.Income, 0.1f);
    EXPECT_EQ(row.AssetName, "é");
    EXPECT_THAT(row.IncomeJumpLvs, ElementsAre(0, -25));
    EXPECT_THAT(row.IncomeJumpValues, ElementsAre(1.5f, 2.0f));
    EXPECT_THAT(data.m_ItemData.at(0)->Skills, ElementsAre("1_0", "-1"));
    EXPECT_THAT(data.m_ChapterData, IsEmpty());
}

TEST(DataFile, TakesPackedArraysRepeatedScalarsAndUnknownFields) {
    // Table 20: Id 1, Id 2, PoolType [3, 4] packed, PoolType 5, then field 9.
    const DataSources data = DecodeDataSources("\xA2\x01\x0C\x08\x01\x08\x02\x12\x02\x03\x04\x10\x05\x48\x07"s);
    // A repeated scalar keeps its last value, here 2, while packed and single array entries join
    // in order. The unknown field is skipped.
    EXPECT_EQ(data.m_TreasureChestPoolData.at(0)->Id, 2);
    EXPECT_THAT(data.m_TreasureChestPoolData.at(0)->PoolType, ElementsAre(3, 4, 5));
}

TEST(DataFile, DamageIsAnErrorAndNeverACrash) {
    int refused = 0;
    ForEachMutation(Shipped(), 600, [&](const std::string& bytes) {
        try {
            DecodeDataSources(bytes);
        } catch (const std::exception&) {
            ++refused;
        }
    });
    // Some mutations still decode, so not every one has to throw; the lower bound shows that
    // damage does get noticed.
    EXPECT_GT(refused, 100);
}

TEST(DataFile, ACopyInTheDataFolderWinsAndABrokenOneHoldsUpTheBoot) {
    const auto chapters = [] {
        StaticProtoDataManager service;
        service.Init();
        return service.IsInited() ? service.GetData()->m_ChapterData.size() : 0;
    };
    const std::size_t shipped = chapters();
    const std::string oneChapter = "\x22\x02\x08\x63";
    // Joined protobuf messages merge, so the appended row adds one chapter to the shipped ones.
    WriteFile(Paths::Data() / kFile, Shipped() + oneChapter);
    EXPECT_EQ(chapters(), shipped + 1);
    // The lone chapter is refused as well: it was good enough to append, but it is no complete
    // data file.
    for (const std::string& broken : {Shipped().substr(0, Shipped().size() - 1), oneChapter, ""s}) {
        WriteFile(Paths::Data() / kFile, broken);
        EXPECT_EQ(chapters(), 0);
    }
}

TEST(DicStatic, EachFamilyOfLookupsMissesInItsOwnWay) {
    LogSpy log;
    DicStatic::Init(
        FromText("m_ChapterData {Id: 4 K: 1} m_ChapterData {Id: 4 K: 2} "
                 "m_TreasureChestPoolData {Id: 1 PoolType: [1, 3]} m_TreasureChestPoolData {Id: 2 PoolType: 3}"));
    EXPECT_EQ(DicStatic::GetChapterDataById(4)->K, 1);
    EXPECT_THAT(Ids(DicStatic::GetTCPDataByType(3)), ElementsAre(1, 2));
    EXPECT_THAT(DicStatic::GetTCPDataByType(99), IsEmpty());
    // Only the chapter lookup logs its miss. An unknown item is null, an unknown pool type gives
    // an empty list, a chapter falls back to a row with Id 0, and the order lookup throws.
    EXPECT_EQ(DicStatic::GetItemDataById(1), nullptr);
    EXPECT_EQ(DicStatic::GetChapterDataById(9999)->Id, 0);
    EXPECT_THROW(DicStatic::GetConstructOrder(0), std::out_of_range);
    EXPECT_THAT(log.errors, ElementsAre("Wrong m_chapters id:9999"));
}

TEST(DicStatic, AnotherGroupIsRenumberedOnceAndKeepsItsDailyMissions) {
    DicStatic::Init(
        FromText("m_MachineData [{Id: 1 Group: 1}, {Id: 2 Group: 1}, {Id: 3 Group: 2}, {Id: 4 Group: 2}] "
                 "m_MissionData [{Id: 3 Group: 1}, {Id: 4 Group: 2}, {Id: 6 Group: 2}, {Id: 1001 Group: 2}]"));
    // For group 2, machines 3 and 4 become 1 and 2, and missions 4 and 6 become 1 and 3, while
    // 1001 stays. Asking for 2 twice shows that the shift is not applied again; passing through 1
    // shows that the other group's rows are not lost.
    for (const int group : {2, 2, 1, 2}) {
        DataStatic::AB_TEST_IAP = group;
        DicStatic::RemoteUpdate();
        EXPECT_THAT(Ids(DicStatic::GetAllMachines()), ElementsAre(1, 2));
        EXPECT_EQ(DicStatic::GetMachineDataById(2)->Group, group);
        EXPECT_EQ(Ids(DicStatic::GetAllMissions()), (group == 1 ? std::vector{3} : std::vector{1, 3, 1001}));
    }
}

}  // namespace
