/*
 * Checks how the game's records are encoded, merged with a new game's values, range-checked,
 * stored and recovered after damage. The usual path is to put an entry in the store, restart, and
 * compare three things: the record that loads, the outcome the start reports, and what the log
 * holds. Several tests keep one number of gems in the save and others in its good copies, so that
 * the number loaded shows which source was used. State carries over from one restart to the next,
 * so the order of saves, flushes and restarts decides what each copy holds. The range and length
 * tests skip the store and give altered JSON of a recorded game straight to the reader.
 */
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "Settings.h"
#include "data/Const.h"
#include "engine/core/BigInt.h"
#include "platform/desktop/SqliteTable.h"
#include "player/DataStatic.h"
#include "progression/model/GuideId.h"
#include "save/OldUserQuestion.h"
#include "save/RecordChecks.h"
#include "save/RecordInfo.h"
#include "save/SaveFixture.h"
#include "support/Mutations.h"
#include "support/Shell.h"

namespace {

using nlohmann::json;
using platform::SaveCopy;
using platform::StartLoss;
using platform::StartOutcome;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

/// Ninety minutes of play by the driver: `autoplay 5400`, then `record PlayerInfo` and `record PlayerRecordInfo`.
json NinetyMinutes(const std::string& record) {
    // Each call parses the recording afresh, so a test may alter the result without a later call
    // seeing the change.
    return json::parse(ReadFile("tests/save/ninety-minutes/" + record + ".json").value());
}

StartOutcome Restored(SaveCopy copy) { return {StartLoss::Restored, copy}; }

// Keeps the first `kept` elements and drops the rest: Cut(machines, 3) leaves positions 0 to 2.
// The count must lie between 0 and the list's length, since an iterator beyond the end is
// undefined behaviour.
void Cut(json& list, std::ptrdiff_t kept) { list.erase(list.begin() + kept, list.end()); }

// Takes the order out of a whole player's JSON, so that it has the very form in which the game
// writes one inside PlayerInfo. Callers then change or erase a single field, which leaves that
// field as the only difference from a new order.
json NewYardOrder() {
    PlayerInfo player;
    player.ConstructionInfo->OrderInfos = {NewRecord<ConstructionOrderInfo>()};
    return json::parse(ToJson(player))["ConstructionInfo"]["OrderInfos"][0];
}

// The entries that a finished start is expected to leave in the store. One test writes back all
// but one of them to stage a loss, another checks that a start has written each.
const char* const kStartRecords[] = {"PlayerInfo", "TutorialInfo", "PlayerRecordInfo", "ShopInfo"};

// Goes through a vector because json's own erase takes a position or a key, not a value. A step
// that was not passed leaves the list as it was.
void Unpass(json& history, int step) {
    auto passed = history["GuidePass"].get<std::vector<int>>();
    std::erase(passed, step);
    history["GuidePass"] = passed;
}

// Adds shortcuts for putting values in the store. LoadFrom reads an entry with no restart, while
// RestartWith sends it through a whole start, so the choice between them decides whether restoring
// from a copy can play a part.
class Saves : public SaveFixture {
protected:
    // Takes plain JSON and loads it at once under the record's own entry name. No restart comes
    // between, so what the caller sees is the merge done by Load and not a repair made by a start.
    template <class Record>
    std::shared_ptr<Record> LoadFrom(std::string_view json) {
        PlayerPrefsHelper::SetData(Record::kEntry, json);
        return saves->Load<Record>();
    }

    // Changes the gems of the record as it now loads, so other values saved earlier stay. It does
    // not flush: a test that goes on to read the stored entry or to fail a start calls
    // Store().Flush() itself.
    void SaveGems(int gems) {
        const auto player = saves->Load<PlayerInfo>();
        player->gem = gems;
        saves->Save(player);
    }

    // `stored` is the text exactly as it lies in the store. Callers pass the result of Encode for
    // an entry that should decode, and bare text such as "broken" for one that should not. The
    // flush comes first so that the new start finds the entry on disk.
    void RestartWith(const std::string& key, const std::string& stored) {
        Store().Set(key, stored);
        Store().Flush();
        Restart();
    }
};

// Gives positions in the list, not ids, in ascending order: unlocked, locked, unlocked becomes 0,
// 2. An empty list, or one with nothing unlocked, gives an empty result.
template <class Record>
std::vector<int> Unlocked(const Records<Record>& records) {
    std::vector<int> positions;
    for (int i = 0; i < std::ssize(records); ++i)
        if (records[i]->isUnlocked) positions.push_back(i);
    return positions;
}

// Holds the entry format to an independent implementation: a round trip through Encode and Decode
// alone would still pass if both were wrong in the same way. It needs the openssl command and a
// shell.
TEST_F(Saves, OpensslReadsAndWritesAnEntry) {
    const std::string_view key = QUELLAN_SAVE_KEY;
    // -K wants the key in hexadecimal, so each byte becomes two digits; without the padding in
    // {:02x} a byte below 16 would give one digit and shift all that follow. -a -A makes openssl
    // use Base64 on a single line, and ECB mode takes no initial vector.
    const std::string openssl = fmt::format("openssl enc -aes-256-ecb -a -A -K {:02x}", fmt::join(key, ""));
    // Called for its effect: the store must hold a SettingInfo entry after the restart, or value()
    // below throws.
    saves->Settings();
    Restart();
    // Compares the whole text, so the order of the fields and the way numbers are written count as
    // part of the format.
    EXPECT_EQ(
        OutputOf(fmt::format("printf %s '{}' | {} -d", Store().Get("SettingInfo").value(), openssl)),
        R"({"vibrate":true,"sound":true,"bgm":true,"shadow":false,"trackingUsage":false,"bgmAdjust":0.7,"soundAdjust":0.7})");

    // Across a block boundary and all three lengths of Base64 padding.
    for (const std::size_t length : {15, 16, 32}) {
        // Padding always adds 1 to 16 bytes. 15 bytes become one block of 16, whose Base64 ends in
        // "=="; 16 become 32, ending in "="; 32 become 48, which divide by three and need no "=".
        const std::string plain(length, 'x');
        const std::string theirs = OutputOf(fmt::format("printf %s {} | {}", plain, openssl));
        EXPECT_EQ(PlayerPrefsHelper::Encode(plain), theirs);
        EXPECT_EQ(PlayerPrefsHelper::Decode(theirs), plain);
    }
}

// Sets one value of each kind that could be lost on the way through text: a huge amount, nested
// records, a fraction, a 64-bit number, an enum, a list of flags and text full of characters to
// escape. The copy held in memory is then compared with what a new start loads.
TEST_F(Saves, EveryKindOfFieldSurvivesARestart) {
    const auto player = saves->Load<PlayerInfo>();
    player->chapters[1]->SetMoney(BigInt::Pow(10, 60));
    player->chapters[1]->currentOrders = {NewRecord<OrderInfo>()};
    // A third has no exact binary or decimal form, so the later comparison for equality holds only
    // if enough digits are written to bring back the very same float.
    player->chapters[1]->quellanFields[0]->SetPercent(9, 1.0f / 3);
    // Above 4,294,967,295, so a reader or writer that went through 32 bits would change it.
    player->buffs[0]->EndTime = 5'000'000'000;
    player->ConstructionInfo->UnlockStage = UnlockStage::Unlocked;
    player->ActivityDataInfos = {NewRecord<ActivityDataInfo>()};
    player->ActivityDataInfos[0]->RewardStage = {true, false};
    // The text is itself JSON with a two-byte letter, quotes, a backslash, a raw line break and a
    // bracket that never closes. Unless these are escaped when written and restored when read,
    // they would break the entry around them.
    player->SpecialActivityJson = "{\"é\":\"\\\n[\"}";
    saves->Save(player);
    Restart();

    const auto loaded = saves->Load<PlayerInfo>();
    // Covers the fields that are written, but a field missing from the writer would be missing on
    // both sides and pass unseen. The two direct comparisons after it do not depend on the writer
    // in that way.
    EXPECT_EQ(ToJson(*loaded), ToJson(*player));
    EXPECT_EQ(loaded->chapters[1]->quellanFields[0]->GetPercent(9), 1.0f / 3);
    EXPECT_EQ(loaded->SpecialActivityJson, player->SpecialActivityJson);
    // Pins the stored form and not just the round trip: an absent record is null, an enum is its
    // number, flags are true and false, and a large time is a plain number. A change that reads
    // its own output correctly but writes another form fails here.
    for (const char* form :
         {R"("TargetProp":null)", R"("UnlockStage":2)", R"("RewardStage":[true,false])", R"("EndTime":5000000000)"})
        EXPECT_THAT(ToJson(*loaded), HasSubstr(form));
}

// JSON has no NaN, and the byte 0xFF occurs nowhere in valid UTF-8. The test asks only that the
// neighbouring GameTime still comes back; it leaves open what the two bad values turn into.
TEST_F(Saves, ValuesThatJsonCannotHoldDoNotSpoilTheEntry) {
    const auto history = saves->Load<PlayerRecordInfo>();
    history->AggregatedAdValue = std::nan("");
    history->InstallReferrer = "bad \xFF byte";
    history->GameTime = 7;
    saves->Save(history);
    EXPECT_EQ(saves->Load<PlayerRecordInfo>()->GameTime, 7);
}

// Sets out the merge rules for the top level of a record: what the entry lacks comes from a new
// game, and what it holds wins, with exceptions for null records and empty lists.
TEST_F(Saves, AnOlderEntryIsMergedOverANewGame) {
    // Each key stands for one rule. An unknown key is ignored, the empty buffs and the null RAInfo
    // keep the new game's, and a list with elements replaces the default list whole instead of
    // being joined to it.
    const auto player =
        LoadFrom<PlayerInfo>(R"({"orderCoin":9,"unknown":1,"buffs":[],"RAInfo":null,"dailyMissionsLv":[3],
        "chapters":[{"id":0,"money":"5","isUnlocked":true}]})");
    EXPECT_EQ(player->orderCoin, 9);
    EXPECT_EQ(player->gem, 20) << "a missing number is a new game's";
    EXPECT_THAT(player->buffs, SizeIs(2)) << "an empty list keeps the new game's";
    EXPECT_THAT(player->dailyMissionsLv, ElementsAre(3));
    EXPECT_EQ(player->RAInfo->ActivityId, -1);
    EXPECT_TRUE(player->supermarketInfo->isInit);
    EXPECT_THAT(player->chapters.at(0)->machines, IsEmpty()) << "nested records are taken whole";

    // Loading leaves the list with the entry's single chapter; this call adds those that the
    // tables have and the entry lacks. The chapter already there keeps its money of 5, and the
    // added one starts with its InitCoin, still locked.
    player->UpdateChapter();
    ASSERT_THAT(player->chapters, SizeIs(DicStatic::m_chapters.size()));
    EXPECT_THAT(Unlocked(player->chapters), ElementsAre(0));
    EXPECT_EQ(player->chapters[0]->money, "5");
    EXPECT_EQ(player->chapters[1]->money, DicStatic::m_chapters[1]->InitCoin);

    // An empty text that is present is a value and stays empty, while an absent text takes a new
    // record's.
    const auto history = LoadFrom<PlayerRecordInfo>(R"({"lastLeaveGameDate":""})");
    EXPECT_EQ(history->installGameDate, "2026-03-02 09:00:00");
    EXPECT_EQ(history->lastLeaveGameDate, "");
    EXPECT_TRUE(history->FirstOpen) << "a missing flag is a new game's";
    EXPECT_EQ(LoadFrom<ShopInfo>("{}")->ShopId2ProductId, "") << "its constructor fills this text";
}

// A plain Load, with no stored progress put in first, must already give a playable game: lists
// filled to the size of the tables and only the first chapter unlocked.
TEST_F(Saves, ANewGameHasItsChaptersThoughItsEntryIsOlderThanTheTables) {
    const auto player = saves->Load<PlayerInfo>();
    EXPECT_EQ(player->gem, 20);
    EXPECT_THAT(player->managers, SizeIs(DicStatic::m_managers.size()));
    EXPECT_THAT(Unlocked(player->chapters), ElementsAre(0));

    const ChapterInfo& first = *player->chapters.at(0);
    EXPECT_THAT(Unlocked(first.machines), ElementsAre(0));
    EXPECT_THAT(Unlocked(first.quellanFields), IsEmpty());
    // This chapter is still locked, yet some of its rows are unlocked in advance, so that it can
    // run from the moment the player opens it. The first chapter differs: it has only machine 0
    // and no field unlocked.
    const ChapterInfo& later = *player->chapters.at(1);
    EXPECT_THAT(Unlocked(later.machines), ElementsAre(0, 2));
    EXPECT_THAT(Unlocked(later.quellanFields), ElementsAre(0));
    EXPECT_THAT(Unlocked(later.transportTrucks), ElementsAre(0));
    EXPECT_THAT(Unlocked(later.step1Forklifts), ElementsAre(0));

    // IsUnlocked is set by hand so that a reset by the second InitDefault would show as false.
    player->supermarketInfo->IsUnlocked = true;
    player->InitDefault();
    EXPECT_TRUE(player->supermarketInfo->IsUnlocked) << "a record in use is never reset";
}

TEST_F(Saves, AmountsBeyond32BitsAndIncomeBelowTheMoney) {
    // The largest 32-bit number already goes into the text field, with PropNum left at 0, so the
    // change of field comes at 2147483647 and not one above it. In the text form, what follows the
    // underscore is the count, and a text without one is refused.
    const auto big = PropInfo::GetNew(1, BigInt(2147483647));
    EXPECT_EQ(big->PropNum, 0);
    EXPECT_EQ(big->BigPropNum, "2147483647");
    EXPECT_EQ(PropInfo::GetNew("63_4000")->PropNum, 4000);
    EXPECT_ANY_THROW(PropInfo::GetNew("63"));

    // An income of 20 against 500 in hand is below the money, so the stored sum becomes 500 + 20 =
    // 520.
    ChapterInfo chapter;
    chapter.money = "500";
    chapter.SetSumIncome(20);
    EXPECT_EQ(chapter.sumIncome, "520");
}

// One record's writer throws while another's succeeds. The failure must be reported, must not
// leave a save hanging, and must not lose the record: its writer is kept and runs again with the
// next save.
TEST_F(Saves, ARecordThatCannotBeWrittenFailsTheSaveAloudAndIsTriedAgainWithTheNext) {
    SaveGems(100);
    // The writer below captures this by reference and is called again after the loop has ended, so
    // the flag has to outlive the loop. The history is captured by value, which keeps its record
    // alive for the same later call.
    bool isBroken = true;
    const auto history = saves->Load<PlayerRecordInfo>();
    history->GameTime = 7;
    for (const int gems : {200, 300}) {
        // The transaction ends with each pass of the loop, so there are two failed saves, one with
        // 200 gems and one with 300.
        const SaveTransaction frame;
        SaveGems(gems);
        frame.Add(PlayerRecordInfo::kEntry, [&, history] {
            if (isBroken) throw std::runtime_error("a value that cannot be written");
            return ToJson(*history);
        });
    }
    EXPECT_FALSE(SaveTransaction::IsSaving());
    // Two saves failed, but ElementsAre allows a single line: the same failure is not logged again
    // while it lasts.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("PlayerRecordInfo cannot be written (a value that cannot be")));
    // A frame saves the game's records again while saves wait: these wait for the next save instead.
    EXPECT_FALSE(SaveTransaction::HasWaitingSaves());

    isBroken = false;
    // Nothing adds the history here. That its GameTime of 7 is there after the restart shows that
    // the writer left over from the failed saves went along with this one.
    SaveGems(400);
    EXPECT_TRUE(SaveTransaction::IsSaving());
    Restart();
    EXPECT_EQ(saves->Load<PlayerInfo>()->gem, 400);
    EXPECT_EQ(saves->Load<PlayerRecordInfo>()->GameTime, 7);
}

// Runs many kinds of damage through one store in a row. Each must give back the copy's 100 gems,
// leave the damaged text under a name of its own, and touch neither the other records nor the
// answered question.
TEST_F(Saves, AnUnreadableEntryIsSetAsideAndRestoredAndNoOtherIsTouched) {
    OldUserQuestion::Close();
    // The restart after this save is what gives the store a good copy with 100 gems. The question
    // is closed before it, so the copy is also from after the answer.
    SaveGems(100);
    Restart();
    saves->SetRecord(eRecord::None, "kept");

    // Ordered by how far a reader gets. The first ones fail as Base64, as cipher text or under
    // another key, then comes JSON that is cut off, then a value of the wrong type. The rest parse
    // but hold what no record may: numbers out of range, amounts and dates that are words, a
    // blueprint with id 0, and two chapters with the same id.
    const std::string damages[] = {
        "not Base64!",
        "AAAA",
        "",
        PlayerPrefsHelper::RijndaelEncrypt("{}", std::string(32, 'k')),
        PlayerPrefsHelper::Encode("{\"gem\":"),
        PlayerPrefsHelper::Encode(R"({"gem":"many"})"),
        PlayerPrefsHelper::Encode(R"({"VillageCoin":"1x"})"),
        PlayerPrefsHelper::Encode(R"({"managers":[{"lv":-1}]})"),
        PlayerPrefsHelper::Encode(R"({"chapters":[{"isUnlocked":true,"VillageHouses":[{"Lv":2147483647}]}]})"),
        PlayerPrefsHelper::Encode(R"({"slotRewardInfo":{"BigPropNum":"lots"}})"),
        PlayerPrefsHelper::Encode(R"({"ConstructionInfo":{"Stage":-2147483648}})"),
        PlayerPrefsHelper::Encode(R"({"supermarketInfo":{"ProduceLastTime":"yesterday"}})"),
        PlayerPrefsHelper::Encode(R"({"workShopInfo":{"isInit":true,"RefreshTime":"yesterday"}})"),
        PlayerPrefsHelper::Encode(R"({"ConstructionInfo":{"IsInit":true,"BlueprintInfos":[{"Id":0}]}})"),
        PlayerPrefsHelper::Encode(R"({"chapters":[{"id":1,"isUnlocked":true},{"id":1}]})")};
    // Nothing is reset between rounds, so this also shows that a damaged entry never replaces the
    // good copy: if one did, the next round would no longer find 100 gems.
    for (const std::string& damaged : damages) {
        RestartWith("PlayerInfo", damaged);
        EXPECT_EQ(saves->Load<PlayerInfo>()->gem, 100) << damaged;
    }
    // Counts up before use, so the names run from damaged-1 in the order of the list. None may
    // overwrite an earlier one, and each piece of damage is worth exactly one error.
    int number = 0;
    for (const std::string& damaged : damages)
        EXPECT_EQ(Store().Get(fmt::format("PlayerInfo.damaged-{}", ++number)), damaged);
    EXPECT_THAT(log.errors, SizeIs(number));
    EXPECT_THAT(log.notes, Contains("PlayerInfo was restored from the last good copy"));
    EXPECT_EQ(saves->GetValue(eRecord::None), "kept");
    // The copy was made after the question was closed, so restoring from it gives no reason to ask
    // again.
    EXPECT_FALSE(OldUserQuestion::IsOpen());
}

// Compares two records that start over. Losing the settings costs no progress and leaves the
// question closed; losing the shop, a main record, opens it.
TEST_F(Saves, WithoutACopyItStartsOverAndOnlyAMainRecordReopensTheQuestion) {
    EXPECT_TRUE(OldUserQuestion::IsOpen()) << "a new install";
    OldUserQuestion::Close();
    SaveGems(100);

    // The settings return to their defaults, and the start treats this as too small a loss to ask
    // the player about.
    RestartWith("SettingInfo", "broken");
    EXPECT_TRUE(saves->Settings()->sound);
    EXPECT_FALSE(OldUserQuestion::IsOpen());

    // Broken in its copy as well.
    const std::filesystem::path newest = Paths::Data() / "preferences.good.sqlite3";
    // Changes a copy by reading its file into a table of entries, replacing one, and writing a
    // whole new file image. The other entries stay as they were, so only the shop has no usable
    // source left.
    auto copied = platform::SqliteTable::Read(newest);
    copied[ShopInfo::kEntry] = "broken";
    WriteFile(newest, platform::SqliteTable::Image(copied));
    RestartWith("ShopInfo", "broken");
    // One coupon is what a new shop has, while the gems are still 100: the loss stays within the
    // record that was damaged.
    EXPECT_EQ(saves->Load<ShopInfo>()->Coupons, 1);
    EXPECT_EQ(saves->Load<PlayerInfo>()->gem, 100);
    EXPECT_THAT(log.notes, Contains(StartsWith("ShopInfo has no good copy")));
    EXPECT_TRUE(OldUserQuestion::IsOpen());
}

TEST_F(Saves, AFactoryThatOutlivesItsHistoryIsSparedTheGuide) {
    SaveGems(100);
    // The history starts over while the player's record is still there. Its GuidePass must then
    // hold the single mark GuideId::Everything, or an established player would be led through the
    // guide again.
    RestartWith("PlayerRecordInfo", "broken");
    EXPECT_THAT(saves->Load<PlayerRecordInfo>()->GuidePass, ElementsAre(GuideId::Everything));
}

/// The records put back are those of a start at which the player had yet to say whether the cloud holds their game.
TEST_F(Saves, ACopyFromBeforeTheAnswerReopensTheQuestion) {
    // This start keeps a copy while the question is still open. Closing it afterwards changes the
    // save but not that copy, so restoring from the copy brings back a state from before the
    // answer.
    Restart();
    OldUserQuestion::Close();
    RestartWith("PlayerInfo", "broken");
    EXPECT_TRUE(OldUserQuestion::IsOpen()) << "from the newest copy";

    // The copy from before the answer is the day-old one, and the newest, from after it, is damaged as well.
    OldUserQuestion::Close();
    // Now the newest copy is from after the answer and the one before it has become the day-old
    // copy.
    Restart();
    // Guards the setup: the entry is found in the day-old copy alone, so the newest one was indeed
    // made with the question closed. Without this, the later checks could pass for the wrong
    // reason.
    const auto copies = Store().GetFromGoodCopies("OldUserQuestionOpen");
    ASSERT_THAT(copies, ElementsAre(testing::Field(&platform::Preferences::CopiedEntry::copy, SaveCopy::DayOld)));
    const std::filesystem::path newest = Paths::Data() / "preferences.good.sqlite3";
    // With the newest copy's player damaged too, the start has to go on to the day-old copy.
    auto copied = platform::SqliteTable::Read(newest);
    copied[PlayerInfo::kEntry] = "broken";
    WriteFile(newest, platform::SqliteTable::Image(copied));
    RestartWith("PlayerInfo", "broken");
    ASSERT_EQ(saves->Outcome(), Restored(SaveCopy::DayOld));
    EXPECT_TRUE(OldUserQuestion::IsOpen()) << "from the day-old copy";

    // The newest copy, from after the answer, is the one put back.
    OldUserQuestion::Close();
    // Leaves the newest copy whole this time. The day-old one still has the question open, which
    // must not count, because no record is taken from it.
    Restart();
    RestartWith("PlayerInfo", "broken");
    ASSERT_EQ(saves->Outcome(), Restored(SaveCopy::Newest));
    EXPECT_FALSE(OldUserQuestion::IsOpen()) << "only the day-old copy is from before the answer";

    // A start that fails, and takes back the copy from before the answer whole.
    OldUserQuestion::Open();
    // Keeps a copy with the question open. The answer and the 300 gems that follow are only in the
    // save, so taking the copy back must undo both.
    Restart();
    OldUserQuestion::Close();
    SaveGems(300);
    Store().Flush();
    // Unlike the restarts above, which repair single records, this call replaces the save with
    // everything in the copy, the state of the question included.
    ASSERT_TRUE(saves->TryNextCopy("the yard is on fire"));
    ASSERT_EQ(saves->Outcome(), Restored(SaveCopy::Newest));
    EXPECT_TRUE(OldUserQuestion::IsOpen()) << "from a copy taken whole";
}

// Feeds the loader altered entries of two kinds, cipher text and JSON. Each must either load or
// throw a std::exception; anything else escapes the handler or ends the program and so fails the
// test.
TEST_F(Saves, AMutatedEntryLoadsOrIsAnErrorAndNeverACrash) {
    // One chapter and one manager keep the text short, so that the changes are spread over
    // different fields instead of falling mostly on repeated rows.
    const auto player = saves->Load<PlayerInfo>();
    player->chapters.resize(1);
    player->managers.resize(1);
    int loaded = 0;
    int refused = 0;
    // Loads without a restart, so that no copy can step in and an error from the reader arrives
    // here to be counted.
    const auto load = [&](const std::string& stored) {
        Store().Set("PlayerInfo", stored);
        try {
            const auto result = saves->Load<PlayerInfo>();
            // An entry that was accepted must also be one the game can write and read back. The
            // macro catches its own exception and reports a failure, so such a case is not counted
            // as refused.
            EXPECT_NO_THROW(FillFromJson<PlayerInfo>(ToJson(*result)));
            ++loaded;
        } catch (const std::exception&) {
            ++refused;
        }
    };
    // Changes made to the encoded text test decoding and decryption. The next line changes the
    // JSON before it is encoded, so those cases get past decryption and reach the parser and the
    // checks on fields.
    ForEachMutation(PlayerPrefsHelper::Encode(ToJson(*player)), 300, load);
    ForEachMutation(ToJson(*player), 600, [&](const std::string& json) { load(PlayerPrefsHelper::Encode(json)); });
    // A parser that calls itself for each bracket could run out of stack at a depth of 100,000,
    // which no handler can catch.
    load(PlayerPrefsHelper::Encode("{\"chapters\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"));
    // Both counters must move: if every entry were refused, or every one accepted, the test would
    // have shown little.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
}

/// What decodes and yet is not what the game wrote, or has less than the game had at its last start.
TEST_F(Saves, AnEntryThatIsEmptiedCutOrBehindItsCopyIsRestoredFromIt) {
    // Closed before the copy is made, so that the check at the end can tell whether any of the
    // restorations opened it again.
    OldUserQuestion::Close();
    const json late = NinetyMinutes("PlayerInfo");
    RestartWith("PlayerInfo", PlayerPrefsHelper::Encode(late.dump()));
    // Compares against the record as loaded and written again, not against the recording's own
    // text, so differences in formatting or in fields filled in on loading do not count.
    const std::string kept = ToJson(*saves->Load<PlayerInfo>());

    // Three kinds of damage that decode without trouble: parts that are missing or null, values
    // that no game writes, and progress that is below what the copy has. The last kind is valid in
    // itself and is found only by comparing the save with its copy.
    const std::pair<const char*, std::function<void(json&)>> damages[] = {
        {"emptied", [](json& player) { player = json::object(); }},
        {"another record", [](json& player) { player = json::parse(ToJson(*NewRecord<ShopInfo>())); }},
        {"chapters cut", [](json& player) { Cut(player["chapters"], 1); }},
        {"a null chapter", [](json& player) { player["chapters"][2] = nullptr; }},
        {"machines null", [](json& player) { player["chapters"][1]["machines"] = nullptr; }},
        {"machines cut", [](json& player) { Cut(player["chapters"][1]["machines"], 3); }},
        {"managers null", [](json& player) { player["managers"] = nullptr; }},
        {"managers cut", [](json& player) { Cut(player["managers"], 2); }},
        {"gems null", [](json& player) { player["gem"] = nullptr; }},
        {"gems at the lowest number", [](json& player) { player["gem"] = -2147483648; }},
        {"money below nothing", [](json& player) { player["chapters"][1]["money"] = "-99999999999999999999"; }},
        {"a member gone", [](json& player) { player["chapters"][0]["centerMachineInfo"].erase("incomeLv"); }},
        {"a manager behind", [](json& player) { player["managers"][0]["lv"] = 0; }},
        {"a machine behind", [](json& player) { player["chapters"][2]["machines"][0]["lv"] = 1; }},
        {"a factory locked", [](json& player) { player["chapters"][3]["isUnlocked"] = false; }},
        {"a yard order at stage 7",
         [](json& player) {
             // The order is complete except for this one value, so the refusal can only come from
             // the stage.
             json order = NewYardOrder();
             order["Stage"] = 7;
             player["ConstructionInfo"]["OrderInfos"] = {order};
         }},
        {"5,000 trucks in each chapter",
         [](json& player) {
             for (json& chapter : player["chapters"])
                 chapter["transportTrucks"] = json(std::vector<json>(5000, chapter["transportTrucks"][0]));
         }},
        {"the piles of a machine beyond their slots",
         [](json& player) { player["chapters"][0]["machines"][0]["frontPropNum"] = 2147483647; }},
        {"a yard order at the lowest stage",
         [](json& player) {
             json order = NewYardOrder();
             order["TarStage"] = -2147483648;
             player["ConstructionInfo"]["OrderInfos"] = {order};
         }},
    };
    int number = 0;
    for (const auto& [name, damage] : damages) {
        // Starts from the whole recording each time, so damage does not add up from round to
        // round. The copy has to stay good through all the rounds as well, since each one is
        // restored from it.
        json damaged = late;
        damage(damaged);
        const std::string stored = PlayerPrefsHelper::Encode(damaged.dump());
        RestartWith("PlayerInfo", stored);
        EXPECT_EQ(ToJson(*saves->Load<PlayerInfo>()), kept) << name;
        EXPECT_EQ(Store().Get(fmt::format("PlayerInfo.damaged-{}", ++number)), stored) << name;
        EXPECT_EQ(saves->Outcome(), Restored(SaveCopy::Newest)) << name;
    }
    EXPECT_THAT(log.errors, SizeIs(number));
    EXPECT_FALSE(OldUserQuestion::IsOpen());

    // Progress that may go back: a festival started over, the village left, a lesson to be taken again.
    json played = late;
    // From here on the changes are ones a start must accept. The chapter is first put ahead and
    // stored, so that the copy holds it unlocked with a machine at level 3.
    played["chapters"][6]["isUnlocked"] = true;
    played["chapters"][6]["machines"][0]["lv"] = 3;
    RestartWith("PlayerInfo", PlayerPrefsHelper::Encode(played.dump()));
    // Now that chapter falls behind its copy. For chapter 3 the same locking was damage in the
    // table above; for this one it is allowed.
    played["chapters"][6]["isUnlocked"] = false;
    played["chapters"][6]["machines"][0]["lv"] = 0;
    // Also serves as a marker: the level of 4 is read at the end to show that this save was kept
    // and not replaced by a copy.
    played["chapters"][4]["machines"][0]["lv"] = 4;
    RestartWith("PlayerInfo", PlayerPrefsHelper::Encode(played.dump()));
    // A yard order from before its reward's income was kept.
    json older = NewYardOrder();
    // A missing field is damage in general, as "a member gone" shows, but a few fields are newer
    // than some saves and may be absent. RewardIncome is one; StartTime and ShopId2ProductId below
    // are others.
    older.erase("RewardIncome");
    played["ConstructionInfo"]["OrderInfos"] = {older};
    // And boosts from before their start was kept.
    ASSERT_THAT(played["buffs"], Not(IsEmpty()));
    for (json& buff : played["buffs"]) buff.erase("StartTime");
    RestartWith("PlayerInfo", PlayerPrefsHelper::Encode(played.dump()));
    // A shop from before it kept its product list.
    json shop = json::parse(ToJson(*NewRecord<ShopInfo>()));
    shop.erase("ShopId2ProductId");
    RestartWith("ShopInfo", PlayerPrefsHelper::Encode(shop.dump()));
    json history = NinetyMinutes("PlayerRecordInfo");
    RestartWith("PlayerRecordInfo", PlayerPrefsHelper::Encode(history.dump()));
    // The whole history was stored just before, so this one has a passed step fewer than its copy,
    // and that step is one that may be taken back.
    Unpass(history, GuideId::ShowManagerButton);
    RestartWith("PlayerRecordInfo", PlayerPrefsHelper::Encode(history.dump()));
    // The outcome speaks only for the last restart. The unchanged number of errors, checked below,
    // covers the ones in between.
    EXPECT_EQ(saves->Outcome(), StartOutcome());
    EXPECT_EQ(saves->Load<PlayerInfo>()->chapters[4]->machines[0]->lv, 4);
    EXPECT_THAT(saves->Load<PlayerInfo>()->ConstructionInfo->OrderInfos, SizeIs(1));
    EXPECT_THAT(log.errors, SizeIs(number));

    // This step may not go back. The history is therefore restored from its copy, and the step is
    // there again although the entry lacked it.
    Unpass(history, GuideId::FirstManager);
    RestartWith("PlayerRecordInfo", PlayerPrefsHelper::Encode(history.dump()));
    EXPECT_THAT(saves->Load<PlayerRecordInfo>()->GuidePass, Contains(GuideId::FirstManager));
}

/// Every count is taken only from what is held, and a grant stops at the largest whole number.
TEST_F(Saves, NoCountIsBelowNothingAndEachMayReachTheLargestNumber) {
    using Field = json& (*)(json&);
    // Each function returns a reference into the JSON it is given, so assigning to the result
    // changes that one field. The return type is spelled out because a lambda would otherwise
    // return a copy, and the change would be lost.
    const std::pair<const char*, Field> counts[] = {
        {"gems", [](json& player) -> json& { return player["gem"]; }},
        {"order coins", [](json& player) -> json& { return player["orderCoin"]; }},
        {"construction points", [](json& player) -> json& { return player["ConstructionPoints"]; }},
        {"honor", [](json& player) -> json& { return player["Honor"]; }},
        {"a manager's cards", [](json& player) -> json& { return player["managers"][0]["unusedCardNum"]; }},
        {"a manager's used cards", [](json& player) -> json& { return player["managers"][0]["usedCardNum"]; }},
        {"goods in a warehouse",
         [](json& player) -> json& { return player["chapters"][0]["propsInWarehouse"][0]["PropNum"]; }},
        {"a blueprint's pieces",
         [](json& player) -> json& { return player["chapters"][8]["VillageHouses"][0]["HouseDebris"][0]; }},
        {"the piggy bank's gems", [](json& player) -> json& { return player["diamondCollectionInfo"]["DiamondCost"]; }},
        {"the piggy bank's gems from machines",
         [](json& player) -> json& { return player["diamondCollectionInfo"]["MachineReward"]; }},
        {"a house's experience",
         [](json& player) -> json& { return player["chapters"][8]["VillageHouses"][0]["Exp"]; }},
        {"points at the supermarket",
         [](json& player) -> json& { return player["supermarketInfo"]["CurConstructionPoints"]; }},
        {"free spins a day", [](json& player) -> json& { return player["supermarketInfo"]["freeSlot"]; }},
        {"free spins today", [](json& player) -> json& { return player["supermarketInfo"]["freeSlotToday"]; }},
        {"construction orders done",
         [](json& player) -> json& { return player["ConstructionInfo"]["ConstructionOrderNum"]; }},
    };
    const json late = NinetyMinutes("PlayerInfo");
    // Works on a copy of the recording and calls the reader directly, so a throw can only come
    // from the one changed field. No store or good copy is involved.
    const auto read = [&](Field field, const json& value) {
        json changed = late;
        field(changed) = value;
        return FillFromJson<PlayerInfo>(changed.dump());
    };
    for (const auto& [name, field] : counts) {
        // One below the limit and the far end of the type: a check that negated the number or took
        // something from it first could overflow at the lowest one.
        for (const int below : {-1, std::numeric_limits<int>::min()})
            EXPECT_THROW(read(field, below), std::runtime_error) << name << " at " << below;
        for (const int held : {0, std::numeric_limits<int>::max()})
            EXPECT_NO_THROW(read(field, held)) << name << " at " << held;
    }

    // These are amounts kept as text, with no upper limit: the 20 digits below are more than 64
    // bits can hold and must still be accepted, while "-1" is refused.
    const std::pair<const char*, Field> amounts[] = {
        {"village coins", [](json& player) -> json& { return player["VillageCoin"]; }},
        {"goods beyond 32 bits",
         [](json& player) -> json& { return player["chapters"][0]["propsInWarehouse"][0]["BigPropNum"]; }},
    };
    for (const auto& [name, field] : amounts) {
        EXPECT_THROW(read(field, "-1"), std::runtime_error) << name;
        EXPECT_NO_THROW(read(field, "99999999999999999999")) << name;
    }

    // The record argument is there only for its type, which picks what the JSON is read into. A
    // field name is enough here, since the counts in these two records lie at the top level.
    const auto readAs = [](auto record, const json& stored, const char* name, const json& value) {
        json changed = stored;
        changed[name] = value;
        return FillFromJson<decltype(record)>(changed.dump());
    };
    const json history = NinetyMinutes("PlayerRecordInfo");
    for (const char* name :
         {"signupDays", "rewardVideoWatchedNum", "watchVideoNumToday", "watchADToday_every", "openChestToday",
          "upgradeMachineToday", "orderCountToday", "upgradeManagerToday", "producedQuellanNum", "selledQuellanNum",
          "orderFinishedNum", "GameTime", "CCADTasksTimes", "CSOrderProps", "GVMTimes", "GFundingTimes"}) {
        for (const int below : {-1, std::numeric_limits<int>::min()})
            EXPECT_THROW(readAs(PlayerRecordInfo(), history, name, below), std::runtime_error)
                << name << " at " << below;
        for (const int held : {0, std::numeric_limits<int>::max()})
            EXPECT_NO_THROW(readAs(PlayerRecordInfo(), history, name, held)) << name << " at " << held;
    }
    for (const char* name : {"Coupons", "watchADFreeChestToday", "watchADFreeGemToday"}) {
        // An empty object is enough as a base, because the reader fills what is missing from a new
        // shop. The single value given is then the only one that can be refused.
        EXPECT_THROW(readAs(ShopInfo(), json::object(), name, -1), std::runtime_error) << name;
        EXPECT_NO_THROW(readAs(ShopInfo(), json::object(), name, 2147483647)) << name;
    }
}

/// What the game can write runs between two ends: a pile holds no more cases than its slots, an order is of a
/// blueprint's grade, a card offer has its slot and its three cards, and the festival is entered once.
TEST_F(Saves, CountsWithinWhatAGameHoldsAreKeptAndNoneBeyond) {
    using Field = json& (*)(json&);
    // Both ends are included: least and most are accepted, and one step beyond either is refused.
    // For a card offer's slot that means 1 and kOffers pass, while 0 and kOffers + 1 throw.
    const struct {
        const char* name;
        Field field;
        int least;
        int most;
    } ranges[] = {
        {"cases behind a machine",
         [](json& player) -> json& { return player["chapters"][0]["machines"][0]["behindPropNum"]; }, 0,
         MachineInfo::kMostCases},
        {"cases in front of a machine",
         [](json& player) -> json& { return player["chapters"][1]["machines"][2]["frontPropNum"]; }, 0,
         MachineInfo::kMostCases},
        {"cases on a pile of the centre machine",
         [](json& player) -> json& { return player["chapters"][0]["centerMachineInfo"]["factoryNum"][3]; }, 0,
         MachineInfo::kMostCases},
        {"the centre machine's unused count",
         [](json& player) -> json& { return player["chapters"][0]["centerMachineInfo"]["produceNum"]; }, 0, 0},
        {"a construction order's level",
         [](json& player) -> json& {
             // Puts an order in place before pointing at its level, so the test does not depend on
             // whether the recording has one. The entries below for blueprints and card offers do
             // the same.
             player["ConstructionInfo"]["OrderInfos"] = {NewYardOrder()};
             return player["ConstructionInfo"]["OrderInfos"][0]["Lv"];
         },
         0, Const::BlueprintMaxLv},
        {"a blueprint's grade",
         [](json& player) -> json& {
             // The outer braces make a list of one element. The inner ones become an object
             // because each of their elements is a pair that begins with a text.
             player["ConstructionInfo"]["BlueprintInfos"] = {{{"Id", 1}, {"IsInit", true}, {"Grade", 1}}};
             return player["ConstructionInfo"]["BlueprintInfos"][0]["Grade"];
         },
         0, Const::BlueprintMaxLv},
        {"a card offer's slot",
         [](json& player) -> json& {
             player["managerSellModels"] = {{{"Order", 1}, {"Id", 0}, {"Roaming", 3}}};
             return player["managerSellModels"][0]["Order"];
         },
         1, ManagerSellModel::kOffers},
        {"a card offer's cards left",
         [](json& player) -> json& {
             player["managerSellModels"] = {{{"Order", 2}, {"Id", 0}, {"Roaming", 3}}};
             return player["managerSellModels"][0]["Roaming"];
         },
         0, ManagerSellModel::kCardsPerOffer},
        {"the festival opened", [](json& player) -> json& { return player["christmasFirstOpen"]; }, 0, 1},
        {"the festival entered", [](json& player) -> json& { return player["christmasFirstEnter"]; }, 0, 1},
    };
    const json late = NinetyMinutes("PlayerInfo");
    for (const auto& [name, field, least, most] : ranges) {
        const auto read = [&](int value) {
            json changed = late;
            field(changed) = value;
            return FillFromJson<PlayerInfo>(changed.dump());
        };
        // For the count whose range is 0 to 0, this tries -1 and 1 besides the two ends of the
        // type, and leaves 0 as the only value accepted.
        for (const int beyond : {std::numeric_limits<int>::min(), least - 1, most + 1, std::numeric_limits<int>::max()})
            EXPECT_THROW(read(beyond), std::runtime_error) << name << " at " << beyond;
        for (const int held : {least, most}) EXPECT_NO_THROW(read(held)) << name << " at " << held;
    }
}

/// A list as long as a game makes it is kept, and one longer is damage: the scene would build each truck of it.
TEST_F(Saves, EveryListHoldsWhatAGameCanHoldAndNoMore) {
    using List = json& (*)(json&);
    const json forklift = {{"id", 0}, {"lv", 0}, {"isUnlocked", false}};
    // `element` builds the list's nth entry, so that ids can differ where a repeated one would be
    // damage of another kind. It is a std::function because the forklift entries capture a shared
    // value, which a plain function pointer cannot.
    const struct {
        const char* name;
        List list;
        std::function<json(int)> element;
        std::size_t most;
    } lists[] = {
        {"trucks", [](json& player) -> json& { return player["chapters"][1]["transportTrucks"]; },
         [](int) {
             return json{{"id", 0}, {"isUnlocked", true}};
         },
         ChapterInfo::kTrucks},
        {"forklifts of the first step", [](json& player) -> json& { return player["chapters"][1]["step1Forklifts"]; },
         [&](int) { return forklift; }, ChapterInfo::kFirstStepForklifts},
        {"forklifts of the warehouse", [](json& player) -> json& { return player["chapters"][1]["step6Forklifts"]; },
         [&](int) { return forklift; }, ChapterInfo::kForkliftsPerStep},
        {"fields", [](json& player) -> json& { return player["chapters"][0]["quellanFields"]; },
         [](int i) {
             return json{{"id", i}};
         },
         ChapterInfo::kFields},
        {"the centre machine's piles",
         [](json& player) -> json& { return player["chapters"][0]["centerMachineInfo"]["factoryNum"]; },
         [](int) { return json(1); }, CenterMachineInfo::kPiles},
        {"a house's blueprint pieces",
         [](json& player) -> json& { return player["chapters"][8]["VillageHouses"][0]["HouseDebris"]; },
         [](int) { return json(1); }, Const::MaxBrashNum},
        {"the workshop's offers", [](json& player) -> json& { return player["workShopInfo"]["ShowWSItems"]; },
         [](int i) {
             return json{{"Id", i}};
         },
         record_checks::kLongestList},
        {"construction orders", [](json& player) -> json& { return player["ConstructionInfo"]["OrderInfos"]; },
         [](int) { return NewYardOrder(); }, Const::VillageOrderMaxNum},
        {"card offers", [](json& player) -> json& { return player["managerSellModels"]; },
         [](int i) {
             // Runs 1, 2, 3, 1 and so on, so that each slot is within range by itself.
             return json{{"Order", 1 + i % 3}, {"Id", 0}, {"Roaming", 1}};
         },
         ManagerSellModel::kOffers},
        {"buffs", [](json& player) -> json& { return player["buffs"]; },
         [](int i) {
             // The type wraps around after 4, so the sixth buff has a type already used by a valid
             // one and not a number out of range.
             return json{{"Id", 0}, {"EndTime", 0}, {"BuffType", i % 5}};
         },
         5},
        {"daily mission levels", [](json& player) -> json& { return player["dailyMissionsLv"]; },
         [](int) { return json(0); }, PlayerInfo::kDailyMissions},
        {"festival missions", [](json& player) -> json& { return player["christmasMissionState"]; },
         [](int) { return json(0); }, PlayerInfo::kChristmasMissions},
        {"managers", [](json& player) -> json& { return player["managers"]; },
         [](int i) {
             return json{{"id", i}};
         },
         record_checks::kLongestList},
        {"orders", [](json& player) -> json& { return player["chapters"][1]["currentOrders"]; },
         [](int) {
             return json{{"Value", 0}, {"orderId", 1}};
         },
         record_checks::kLongestList},
    };
    const json late = NinetyMinutes("PlayerInfo");
    for (const auto& [name, list, element, most] : lists) {
        // Replaces the recording's list with one built from nothing, so its length is exactly the
        // one asked for. Trying `most` and `most + 1` then pins the limit from both sides.
        const auto read = [&](std::size_t length) {
            json changed = late;
            json& held = list(changed);
            held = json::array();
            for (std::size_t i = 0; i < length; ++i) held.push_back(element(static_cast<int>(i)));
            return FillFromJson<PlayerInfo>(changed.dump());
        };
        EXPECT_NO_THROW(read(most)) << name;
        EXPECT_THROW(read(most + 1), std::runtime_error) << name;
    }
}

// NoteRowTheTablesLack answers true the first time it is given a row and false from then on, which
// lets a caller report each row once. The memory of it is stored, so it must last over a restart
// and leave other records alone.
TEST_F(Saves, ARowThatTheTablesLackIsToldOfOnceAndNotAgainAfterARestart) {
    saves->SetRecord(eRecord::None, "kept");
    EXPECT_TRUE(saves->NoteRowTheTablesLack("machine 9999"));
    EXPECT_FALSE(saves->NoteRowTheTablesLack("machine 9999"));
    EXPECT_TRUE(saves->NoteRowTheTablesLack("manager 9999"));
    // This name is the beginning of "machine 9999", which is already noted. It must count as new,
    // so rows have to be compared whole and not searched for inside a longer text. "manager 99"
    // below repeats the check after a restart.
    EXPECT_TRUE(saves->NoteRowTheTablesLack("machine 999"));
    Restart();
    for (const char* row : {"machine 9999", "manager 9999", "machine 999"})
        EXPECT_FALSE(saves->NoteRowTheTablesLack(row)) << row;
    EXPECT_TRUE(saves->NoteRowTheTablesLack("manager 99"));
    EXPECT_EQ(saves->GetValue(eRecord::None), "kept");

    // The tables have the row back, then lose it again in a later version: it is told of again.
    saves->ForgetRowTheTablesLack("manager 9999");
    Restart();
    // Forgetting is stored as well, and it takes out only the row named: the machine noted at the
    // start is still known.
    EXPECT_TRUE(saves->NoteRowTheTablesLack("manager 9999"));
    EXPECT_FALSE(saves->NoteRowTheTablesLack("machine 9999"));
}

TEST_F(Saves, ASaveOlderThanTheTablesIsFilledInAndWithoutACopyKeepsWhatItCan) {
    // The copy was made before the tables grew, as was the entry.
    json late = NinetyMinutes("PlayerInfo");
    // Takes one row off the end of each list, which is how a save looks when the tables have since
    // gained a chapter and a manager.
    Cut(late["chapters"], std::ssize(late["chapters"]) - 1);
    Cut(late["managers"], std::ssize(late["managers"]) - 1);
    // Done twice on purpose. The first start makes a copy with the shorter lists, and the second
    // compares the save with that copy. As both are equally short, nothing counts as lost.
    RestartWith("PlayerInfo", PlayerPrefsHelper::Encode(late.dump()));
    RestartWith("PlayerInfo", PlayerPrefsHelper::Encode(late.dump()));
    EXPECT_EQ(saves->Outcome(), StartOutcome());
    const auto player = saves->Load<PlayerInfo>();
    // Loading keeps the short lists; this call is what brings them up to the size of the tables.
    player->AddMissingRecords();
    EXPECT_THAT(player->chapters, SizeIs(DicStatic::m_chapters.size()));
    EXPECT_THAT(player->managers, SizeIs(DicStatic::m_managers.size()));

    // Without any copy, what is left is kept and the rest is a new game's.
    saves->DeleteAllData();
    // With the copies deleted too, there is nothing to restore from. The entry is damaged in three
    // places, while orderCoin is set to 7 so that a value which survives can be told from a new
    // game's.
    Cut(late["chapters"], 1);
    late["gem"] = nullptr;
    late.erase("ConstructionPoints");
    late["orderCoin"] = 7;
    RestartWith("PlayerInfo", PlayerPrefsHelper::Encode(late.dump()));
    // The record is kept and only its gaps are filled, so the loss is told as a part and not as
    // the whole game.
    EXPECT_EQ(saves->Outcome(), StartOutcome{StartLoss::PartAfresh});
    EXPECT_EQ(saves->Load<PlayerInfo>()->orderCoin, 7);
    EXPECT_EQ(saves->Load<PlayerInfo>()->gem, 20) << "as a new game has";
    EXPECT_EQ(saves->Load<PlayerInfo>()->ConstructionPoints, 20) << "as a new game has";
    EXPECT_EQ(saves->Load<PlayerInfo>()->chapters.at(0)->machines.at(0)->lv, late["chapters"][0]["machines"][0]["lv"]);
    // The start stored the completed record, so the next one finds nothing missing and has nothing
    // to tell.
    Restart();
    EXPECT_EQ(saves->Outcome(), StartOutcome()) << "kept whole, so set aside only once";
}

// Without a copy a short list can be judged only by the save itself. Chapters that disagree with
// each other, or lists that are empty, are damage; one row fewer at the end of every chapter is an
// older table.
TEST_F(Saves, WithoutACopyRowsCutFromAChapterAreToldAndAGrownTableIsNot) {
    const json late = NinetyMinutes("PlayerInfo");
    const auto eachChapter = [](json& player, const std::function<void(json&)>& change) {
        for (json& chapter : player["chapters"]) change(chapter);
    };
    const std::pair<const char*, std::function<void(json&)>> damages[] = {
        {"every chapter's machines emptied",
         [&](json& player) { eachChapter(player, [](json& chapter) { chapter["machines"] = json::array(); }); }},
        {"one chapter's machines cut", [](json& player) { Cut(player["chapters"][1]["machines"], 3); }},
        {"every chapter's fields emptied",
         [&](json& player) { eachChapter(player, [](json& chapter) { chapter["quellanFields"] = json::array(); }); }},
        {"one chapter's fields cut", [](json& player) { Cut(player["chapters"][0]["quellanFields"], 1); }},
    };
    for (const auto& [name, damage] : damages) {
        // Clears the copies, so none can repair the entry, and the entries set aside earlier, so
        // that the name in each round is damaged-1 again.
        saves->DeleteAllData();
        json damaged = late;
        damage(damaged);
        const std::string stored = PlayerPrefsHelper::Encode(damaged.dump());
        RestartWith("PlayerInfo", stored);
        EXPECT_EQ(saves->Outcome(), StartOutcome{StartLoss::PartAfresh}) << name;
        // Comparing inside EXPECT_TRUE keeps the long encoded entry out of the message when the
        // check fails.
        EXPECT_TRUE(Store().Get("PlayerInfo.damaged-1") == stored) << name << " is set aside";
        EXPECT_EQ(saves->Load<PlayerInfo>()->chapters.at(0)->money, late["chapters"][0]["money"]) << name;
    }

    // A save made before the machine table grew lacks its last row in every chapter alike.
    saves->DeleteAllData();
    json older = late;
    // Removes the same last row from each chapter, so they still agree with one another. That
    // agreement is what separates this from the single chapter cut above.
    eachChapter(older, [](json& chapter) { chapter["machines"].erase(std::prev(chapter["machines"].end())); });
    RestartWith("PlayerInfo", PlayerPrefsHelper::Encode(older.dump()));
    EXPECT_EQ(saves->Outcome(), StartOutcome());
}

TEST_F(Saves, SavesThatTheStoreLacksAtTheStartAreToldOnce) {
    namespace fs = std::filesystem;
    const fs::path save = Paths::Data() / "preferences.sqlite3";
    const fs::path copy = Paths::Data() / "preferences.good.sqlite3";
    const fs::path dayOld = Paths::Data() / "preferences.day-old.sqlite3";
    // Unlike the fixture's SaveGems this one flushes, because the test goes on to close the store
    // and work on its files.
    const auto saveGems = [&](int gems) {
        const auto player = saves->Load<PlayerInfo>();
        player->gem = gems;
        saves->Save(player);
        Store().Flush();
    };
    // `apply` is given the bytes of the save file from before its last saves, which one case
    // writes back. `gems` tells which source the start should end up with, and `told` what it
    // should report.
    struct Case {
        const char* damage;
        std::function<void(const std::string& earlier)> apply;
        int gems;
        StartOutcome told;
    };
    const Case cases[] = {
        {"none", [](const std::string&) {}, 300, {}},
        {"the save put back as it was before its last saves",
         [&](const std::string& earlier) {
             // SQLite keeps recent writes in this separate log file. Left beside an older database
             // file, it could bring back the very saves that the case means to lose.
             fs::remove(save.string() + "-wal");
             WriteFile(save, earlier);
         },
         200,
         {StartLoss::LatestSaves}},
        {"the save cut to nothing", [&](const std::string&) { WriteFile(save, ""); }, 200, Restored(SaveCopy::Newest)},
        // The older copy, not a day old yet, is still the one that the first round kept with 100 gems.
        {"the save and its newest copy cut to nothing",
         [&](const std::string&) {
             for (const fs::path& file : {save, copy}) WriteFile(file, "");
         },
         100, Restored(SaveCopy::DayOld)},
        {"a part of the save and the newest copy damaged",
         [&](const std::string&) {
             // Opens a store of its own, as the test has withdrawn the shared one by now, and
             // damages just one record in a save that can otherwise be read.
             platform::SqlitePreferences store(Paths::Data());
             store.Set(PlayerInfo::kEntry, "not a record");
             store.Flush();
             WriteFile(copy, "");
         },
         100, Restored(SaveCopy::DayOld)},
        {"the save and its copies cut to nothing",
         [&](const std::string&) {
             for (const fs::path& file : {save, copy, dayOld}) WriteFile(file, "");
         },
         NewRecord<PlayerInfo>()->gem,
         {StartLoss::Afresh}},
    };
    // Each round leaves 200 gems in the newest copy and 300 in the save. The day-old copy stays at
    // 100, as it is replaced only once it is old enough. The gems loaded at the end thus name
    // their source.
    for (const Case& test : cases) {
        saveGems(100);
        Restart();
        saveGems(200);
        // The store is withdrawn before its files are read or changed, so that nothing holds them
        // open or writes to them meanwhile. The restart that follows provides a store again.
        platform::Withdraw<platform::Preferences>();
        const std::string earlier = *ReadFile(save);
        Restart();
        saveGems(300);
        platform::Withdraw<platform::Preferences>();
        test.apply(earlier);

        Restart();
        EXPECT_EQ(saves->Outcome(), test.told) << test.damage;
        EXPECT_EQ(saves->Load<PlayerInfo>()->gem, test.gems) << test.damage;
        // The first start after the damage has stored what it recovered, so a second one must have
        // nothing to report.
        Restart();
        EXPECT_EQ(saves->Outcome(), StartOutcome()) << test.damage;
    }
}

TEST_F(Saves, AStartThatFailsOnItsSaveTriesTheCopyThenANewGameAndAtLastLeavesItAsFound) {
    OldUserQuestion::Close();
    SaveGems(100);
    Restart();
    SaveGems(300);
    Store().Flush();
    // The entry with 300 gems, exactly as stored. It should first turn up under the name of the
    // entry set aside, and in the end be back in its own place.
    const auto found = Store().Get("PlayerInfo");

    // Each call says why the current attempt failed and moves to the next source. Here the save is
    // set aside and the copy with 100 gems takes its place; the question stays closed, as it was
    // when the copy was made.
    ASSERT_TRUE(saves->TryNextCopy("the yard is on fire"));
    EXPECT_EQ(saves->Load<PlayerInfo>()->gem, 100);
    EXPECT_EQ(Store().Get("PlayerInfo.damaged-1"), found);
    EXPECT_EQ(saves->Outcome(), Restored(SaveCopy::Newest));
    EXPECT_FALSE(OldUserQuestion::IsOpen());

    // No other copy is left, so this call begins a new game with its 20 gems and opens the
    // question.
    ASSERT_TRUE(saves->TryNextCopy("the copy is on fire"));
    EXPECT_EQ(saves->Load<PlayerInfo>()->gem, 20) << "a new game";
    EXPECT_EQ(saves->Outcome(), StartOutcome{StartLoss::Afresh}) << "the whole game, not a part of it";
    EXPECT_TRUE(OldUserQuestion::IsOpen());
    // Keeping a copy during this emergency game must not replace the player's good one, which
    // still has to hold 100 gems and not 20.
    saves->KeepGoodCopy();
    EXPECT_EQ(FillFromJson<PlayerInfo>(PlayerPrefsHelper::Decode(*Store().GetFromGoodCopy("PlayerInfo")))->gem, 100);

    // False means that nothing is left to try. The call also undoes the earlier steps, so after a
    // restart the 300 gems are back, the entry set aside is gone and the question is closed again.
    EXPECT_FALSE(saves->TryNextCopy("the new game is on fire"));
    Restart();
    EXPECT_EQ(saves->Load<PlayerInfo>()->gem, 300);
    EXPECT_FALSE(Store().Has("PlayerInfo.damaged-1"));
    EXPECT_FALSE(OldUserQuestion::IsOpen()) << "answered, as it was found";
    EXPECT_THAT(log.errors,
                Contains(HasSubstr("PlayerInfo was set aside as PlayerInfo.damaged-1: the yard is on fire")));
    EXPECT_THAT(log.errors, Contains("The game could not start on its last good copy either: the copy is on fire"));
    EXPECT_THAT(log.errors, Contains("The game could not start as a new game either: the new game is on fire"));
}

/// What the start had made of the records before it failed was never stored: the save is set aside, and put back, as
/// the store held it.
TEST_F(Saves, AStartThatFailsHalfwaySetsAsideAndPutsBackTheSaveAsItWasStored) {
    // Builds the two states needed: a copy with 100 gems and a flushed save with 300.
    SaveGems(100);
    Restart();
    SaveGems(300);
    Store().Flush();
    const auto found = Store().Get("PlayerInfo");
    {
        // While the transaction is open, 999 gems can be read from the store but are not yet
        // written. Both later checks compare with `found`, so they fail if this unfinished value
        // is set aside or put back in place of the 300.
        const SaveTransaction frame;
        SaveGems(999);
        ASSERT_EQ(saves->Load<PlayerInfo>()->gem, 999) << "shown to whoever reads the store";
        ASSERT_TRUE(saves->TryNextCopy("the yard is on fire"));
        EXPECT_EQ(Store().Get("PlayerInfo.damaged-1"), found);
        ASSERT_TRUE(saves->TryNextCopy("the yard is on fire"));
        // The third refusal comes with the transaction still open. The restart is left until after
        // the block, when the transaction has ended and could have written its 999 gems over the
        // save.
        EXPECT_FALSE(saves->TryNextCopy("the yard is on fire"));
    }
    Restart();
    EXPECT_EQ(Store().Get("PlayerInfo"), found);
}

TEST_F(Saves, AStartThatFailsOnEveryCopyOnADiskThatRefusesToTakeTheSaveBackSaysSo) {
    SaveGems(100);
    Restart();
    SaveGems(300);
    Store().Flush();
    ASSERT_TRUE(saves->TryNextCopy("the yard is on fire"));
    ASSERT_TRUE(saves->TryNextCopy("the yard is on fire"));

    // Set only now because the first two attempts have to write. The third finds nothing left to
    // try and must put the save back, which is the write that fails.
    dynamic_cast<platform::SqlitePreferences&>(Store()).refuseWrites = true;
    // Here the call throws instead of returning false: false would mean that the save is back as
    // it was found. The message names the entry under which it may still be.
    EXPECT_THAT([&] { saves->TryNextCopy("the yard is on fire"); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr("the disk refused to put the save back as it was found"),
                                   HasSubstr("may stand set aside as PlayerInfo.damaged-1"))));
}

}  // namespace

namespace {

/// A start that fails takes one copy whole, never a record of one start beside a record of another.
TEST_F(Saves, AStartThatFailsTakesEachCopyWholeTheNewestFirst) {
    namespace fs = std::filesystem;
    // The shop's 5 coupons and the 100 gems belong to the same start. They serve as a pair that
    // must come back together or not at all.
    const auto shop = saves->Load<ShopInfo>();
    shop->Coupons = 5;
    saves->Save(shop);
    SaveGems(100);
    Restart();
    Restart();  // The first copy is now the day-old one as well.
    SaveGems(300);
    Store().Flush();

    // The newest copy lacks the shop, as a copy made before it was first saved would.
    platform::Withdraw<platform::Preferences>();
    const fs::path newest = Paths::Data() / "preferences.good.sqlite3";
    // Gives the newest copy 200 gems and no shop. Filling that gap from the day-old copy would
    // give 5 coupons, so a mixture of two copies would be noticed.
    auto copied = platform::SqliteTable::Read(newest);
    copied.erase(ShopInfo::kEntry);
    const auto player = FillFromJson<PlayerInfo>(PlayerPrefsHelper::Decode(copied.at(PlayerInfo::kEntry)));
    player->gem = 200;
    copied[PlayerInfo::kEntry] = PlayerPrefsHelper::Encode(ToJson(*player));
    WriteFile(newest, platform::SqliteTable::Image(copied));
    // Provides a store without a restart, because a start would keep a new copy and replace the
    // one prepared here.
    platform::Provide<platform::Preferences>(std::make_unique<platform::SqlitePreferences>(Paths::Data()));

    ASSERT_TRUE(saves->TryNextCopy("the yard is on fire"));
    EXPECT_EQ(saves->Load<PlayerInfo>()->gem, 200);
    EXPECT_EQ(saves->Load<ShopInfo>()->Coupons, NewRecord<ShopInfo>()->Coupons) << "not the older copy's shop";
    EXPECT_EQ(saves->Outcome(), Restored(SaveCopy::Newest));

    // The second attempt leaves the newest copy behind, and now both values come from the day-old
    // one: 100 gems and 5 coupons.
    ASSERT_TRUE(saves->TryNextCopy("the yard is on fire"));
    EXPECT_EQ(saves->Load<PlayerInfo>()->gem, 100);
    EXPECT_EQ(saves->Load<ShopInfo>()->Coupons, 5);
    EXPECT_EQ(saves->Outcome(), Restored(SaveCopy::DayOld));
    EXPECT_THAT(log.notes, Contains("The game starts again from its older good copy"));
}

/// A copy with a record that is not whole would give back a new game's values and call them the copy.
TEST_F(Saves, AStartThatFailsPassesOverACopyThatIsNotWhole) {
    namespace fs = std::filesystem;
    SaveGems(100);
    Restart();
    SaveGems(200);
    Restart();  // The copy of 100 gems is now the day-old one.
    SaveGems(300);
    Store().Flush();

    platform::Withdraw<platform::Preferences>();
    const fs::path newest = Paths::Data() / "preferences.good.sqlite3";
    auto copied = platform::SqliteTable::Read(newest);
    // An empty object decodes and would load as a new game with 20 gems, so being readable is not
    // enough for a copy to be taken.
    copied[PlayerInfo::kEntry] = PlayerPrefsHelper::Encode("{}");
    WriteFile(newest, platform::SqliteTable::Image(copied));
    platform::Provide<platform::Preferences>(std::make_unique<platform::SqlitePreferences>(Paths::Data()));

    // A single call passes over the newest copy and takes the day-old one. The 100 gems tell it
    // apart from the new game's 20 and from the 200 that the newest copy held.
    ASSERT_TRUE(saves->TryNextCopy("the yard is on fire"));
    EXPECT_EQ(saves->Load<PlayerInfo>()->gem, 100);
    EXPECT_EQ(saves->Outcome(), Restored(SaveCopy::DayOld));
    EXPECT_THAT(log.notes, Contains(StartsWith("The last good copy cannot be taken: PlayerInfo")));
}

/// The copy that a new one replaces is kept in the day-old one's place only when it holds a game that the start could
/// use: one that a part is missing from or damaged in, or that a start failed on, would cost the player the older
/// copy.
TEST_F(Saves, ANewestCopyThatTheGameCannotUseNeverTakesTheDayOldOnesPlace) {
    namespace fs = std::filesystem;
    const fs::path newest = Paths::Data() / "preferences.good.sqlite3";
    const fs::path dayOld = Paths::Data() / "preferences.day-old.sqlite3";
    /// The day-old copy's gems; none when it has no record of the player that can be read.
    const auto dayOldGems = []() -> std::optional<int> {
        for (const auto& entry : Store().GetFromGoodCopies(PlayerInfo::kEntry)) {
            try {
                if (entry.copy == SaveCopy::DayOld)
                    return FillFromJson<PlayerInfo>(PlayerPrefsHelper::Decode(entry.value))->gem;
            } catch (const std::exception&) {
            }
        }
        return std::nullopt;
    };
    // Copies of 200 and 100 gems, the day-old one a day old, and 300 gems saved since.
    const auto twoCopiesThen300 = [&] {
        // Withdrawn first, so that the directory is removed with no store using it. Each call then
        // builds its state from nothing.
        platform::Withdraw<platform::Preferences>();
        fs::remove_all(Paths::Data());
        Restart();
        SaveGems(100);
        Restart();
        SaveGems(200);
        Restart();
        // Moves the file's time back by 25 hours, which makes the day-old copy due for
        // replacement. Without this it would stay whatever the newest copy held, and the test
        // would prove nothing.
        fs::last_write_time(dayOld, fs::last_write_time(dayOld) - std::chrono::hours(25));
        SaveGems(300);
        Store().Flush();
        // A failed ASSERT returns only from this lambda, and the test that called it goes on.
        ASSERT_EQ(dayOldGems(), 100);
    };
    const auto changeNewest = [&](const std::function<void(platform::SqliteTable::Entries&)>& change) {
        auto copied = platform::SqliteTable::Read(newest);
        change(copied);
        WriteFile(newest, platform::SqliteTable::Image(copied));
    };
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"the player's record damaged", [&] { changeNewest([](auto& copied) { copied[PlayerInfo::kEntry] = "x"; }); }},
        {"the shop's record not whole",
         [&] { changeNewest([](auto& copied) { copied[ShopInfo::kEntry] = PlayerPrefsHelper::Encode("{}"); }); }},
        {"the shop's record gone", [&] { changeNewest([](auto& copied) { copied.erase(ShopInfo::kEntry); }); }},
    };
    for (const auto& [damage, apply] : damages) {
        twoCopiesThen300();
        apply();
        // The save is whole, so this start keeps a new copy of it with 300 gems. The damaged copy
        // that it replaces must be dropped, and not moved into the day-old one's place.
        Restart();
        EXPECT_EQ(saves->Outcome(), StartOutcome()) << damage << ": the save itself is whole";
        EXPECT_EQ(dayOldGems(), 100) << damage;
        EXPECT_EQ(FillFromJson<PlayerInfo>(PlayerPrefsHelper::Decode(*Store().GetFromGoodCopy("PlayerInfo")))->gem, 300)
            << damage;
    }

    // The start fails on its save and on the newest copy, and goes on with the day-old one.
    twoCopiesThen300();
    ASSERT_TRUE(saves->TryNextCopy("the yard is on fire"));
    ASSERT_TRUE(saves->TryNextCopy("the yard is on fire"));
    ASSERT_EQ(saves->Outcome(), Restored(SaveCopy::DayOld));
    // The game now runs on the day-old copy, and the newest one, with 200 gems, is known to have
    // failed a start. Keeping a copy at this point must not let it push out the one that worked.
    saves->KeepGoodCopy();
    EXPECT_EQ(dayOldGems(), 100) << "not the copy that the start failed on";

    // A whole copy still takes the day-old one's place.
    twoCopiesThen300();
    Restart();
    // The counterpart to the cases above: with nothing wrong, the newest copy's 200 gems do move
    // into the day-old place, so the rule does not simply block each replacement.
    EXPECT_EQ(dayOldGems(), 200);
}

/// The player's own record gone from the save and from every copy, while the records made after it are there.
TEST_F(Saves, APlayerGoneWithEveryCopyIsToldAsTheSaveLost) {
    // Fills the records that RecordJson reads below, so they can be written back after the store
    // has been emptied.
    DataStatic::Init();
    SaveGems(100);
    Restart();
    saves->DeleteAllData();  // and the copies
    for (const char* key : {"PlayerRecordInfo", "TutorialInfo", "ShopInfo"})
        Store().Set(key, PlayerPrefsHelper::Encode(DataStatic::RecordJson(key)));
    Store().Flush();

    Restart();
    // The other records are there, yet the outcome is Afresh: without the player's own record the
    // whole game counts as lost.
    EXPECT_EQ(saves->Outcome(), StartOutcome{StartLoss::Afresh});
    EXPECT_EQ(saves->Load<PlayerInfo>()->gem, NewRecord<PlayerInfo>()->gem);
    EXPECT_TRUE(OldUserQuestion::IsOpen());
    EXPECT_THAT(log.notes, Contains(HasSubstr("PlayerInfo is missing from the save and from every copy")));
    Restart();
    EXPECT_EQ(saves->Outcome(), StartOutcome()) << "told once";
}

/// Any other main record gone from the save and from every copy, while the rest of the game is there: that part starts
/// afresh, and the player is told.
TEST_F(Saves, AnyMainRecordGoneWithEveryCopyIsTold) {
    for (const char* lost : {"TutorialInfo", "PlayerRecordInfo", "ShopInfo"}) {
        // Repeated in each round, as the round before emptied the store and ended with a part of
        // the game started over.
        DataStatic::Init();
        SaveGems(100);
        Restart();
        saves->DeleteAllData();  // and the copies
        // The comparison goes through string_view because two `const char*` would be compared by
        // address and not by their text.
        for (const char* key : kStartRecords)
            if (key != std::string_view(lost)) Store().Set(key, PlayerPrefsHelper::Encode(DataStatic::RecordJson(key)));
        Store().Flush();

        Restart();
        EXPECT_EQ(saves->Outcome(), StartOutcome{StartLoss::PartAfresh}) << lost;
        // The lost record has to exist again as well, written by the start that reported it
        // missing.
        EXPECT_TRUE(saves->IsExist<ShopInfo>() && saves->IsExist<TutorialInfo>()) << lost;
        EXPECT_THAT(log.notes, Contains(fmt::format("{} is missing from the save and from every copy of it, so it "
                                                    "starts afresh",
                                                    lost)));
        // A history that starts over beside a player who has already played is marked as having
        // passed the whole guide.
        if (lost == std::string_view("PlayerRecordInfo")) {
            EXPECT_THAT(saves->Load<PlayerRecordInfo>()->GuidePass, ElementsAre(GuideId::Everything));
        }
        Restart();
        EXPECT_EQ(saves->Outcome(), StartOutcome()) << lost << " told once";
    }
}

/// A main record that cannot be read and has no copy starts afresh: for the player's own record, the whole game does.
TEST_F(Saves, AnUnreadableMainRecordWithoutACopyIsToldAsWhatStartsAfresh) {
    const std::pair<const char*, StartLoss> records[] = {{"PlayerInfo", StartLoss::Afresh},
                                                         {"TutorialInfo", StartLoss::PartAfresh},
                                                         {"PlayerRecordInfo", StartLoss::PartAfresh},
                                                         {"ShopInfo", StartLoss::PartAfresh}};
    for (const auto& [key, loss] : records) {
        saves->DeleteAllData();  // and the copies
        // Begins a new game on the emptied store, so each round damages one record in a game that
        // is otherwise complete.
        Restart();
        SaveGems(100);
        RestartWith(key, "broken");
        EXPECT_EQ(saves->Outcome(), StartOutcome{loss}) << key;
        // Losing the player's own record leaves a new game's 20 gems. For the other records the
        // 100 gems saved before the damage must remain.
        EXPECT_EQ(saves->Load<PlayerInfo>()->gem, loss == StartLoss::Afresh ? 20 : 100) << key;
        EXPECT_TRUE(OldUserQuestion::IsOpen()) << key;
        Restart();
        EXPECT_EQ(saves->Outcome(), StartOutcome()) << key << " told once";
    }
}

/// Older versions wrote the player's record first and the tutorial and the shop last: a first start killed in between
/// lost nothing that was played.
TEST_F(Saves, AFirstStartKilledBeforeItsRecordsWereWrittenIsNoLoss) {
    saves->DeleteAllData();
    // Writes the records that came early in that order and leaves out the tutorial and the shop,
    // as if the program had been killed between the two groups.
    PlayerPrefsHelper::SetData(RecordInfo::kEntry, ToJson(*NewRecord<RecordInfo>()));
    PlayerPrefsHelper::SetData(PlayerInfo::kEntry, ToJson(*NewRecord<PlayerInfo>()));
    PlayerPrefsHelper::SetData(PlayerRecordInfo::kEntry, ToJson(*NewRecord<PlayerRecordInfo>()));
    Store().Flush();

    Restart();
    EXPECT_EQ(saves->Outcome(), StartOutcome());
    EXPECT_THAT(log.notes, Not(Contains(HasSubstr("missing from the save"))));
    // The start completes the set itself, so the two that were never written are in the store
    // afterwards.
    for (const char* key : kStartRecords) EXPECT_TRUE(Store().Has(key)) << key;

    // Once a start has kept a copy, the same two gone from the save and from the copy are a loss.
    const std::filesystem::path newest = Paths::Data() / "preferences.good.sqlite3";
    // Removes the same two entries from the save and from its copy. What differs from the first
    // half is that a copy exists, which shows that a start was completed, so their absence can no
    // longer be explained by an interrupted first one.
    auto copied = platform::SqliteTable::Read(newest);
    for (const char* key : {"TutorialInfo", "ShopInfo"}) {
        copied.erase(key);
        Store().Delete(key);
    }
    WriteFile(newest, platform::SqliteTable::Image(copied));
    Store().Flush();
    Restart();
    EXPECT_EQ(saves->Outcome(), StartOutcome{StartLoss::PartAfresh});
}

}  // namespace
