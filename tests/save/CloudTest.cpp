/*
 * Runs the cloud save against a local game service that keeps its copies as files in a folder, so
 * a test can plant, tear or read them directly. An upload writes the four records of the running
 * game behind a header line, and a download chooses a copy, checks it and puts it in place of the
 * running game and the local save. Answers arrive some frames after the request, so the helpers
 * run frames before they look at the result. The tests follow both sides, along with the question
 * put to a returning player and the outcome of the start, through success, failure and damage.
 */
#include <nlohmann/json.hpp>

#include "data/Const.h"
#include "platform/desktop/LocalGameService.h"
#include "player/DataStatic.h"
#include "save/CloudManager.h"
#include "save/CloudSaveData.h"
#include "save/OldUserQuestion.h"
#include "save/SaveFixture.h"
#include "support/Frames.h"
#include "support/Mutations.h"

namespace {

namespace fs = std::filesystem;
using Operation = platform::LocalGameService::Operation;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// The gems of a game that took nothing from the cloud; the planted copies use other numbers, so
// the gem count tells which game is running.
constexpr int kNewGameGems = 20;

platform::StartOutcome Unused() { return {.isCloudCopyUnused = true}; }

class Cloud : public SaveFixture {
protected:
    // The records must exist before the sign-in, and each test starts with the sign-in already
    // answered.
    Cloud() {
        DataStatic::Init();
        SignIn();
    }

    void SignIn() {
        cloud.Init();
        RunFrames(2);
    }

    /// What the callback was told, if it was called.
    std::optional<bool> Upload() {
        // Stays empty when the callback is not called, which tells a save that was not attempted
        // from one that failed.
        std::optional<bool> result;
        cloud.Save(Unowned([&](bool saved) { result = saved; }));
        // The callback holds a reference to the local result, so the answer has to arrive before
        // this method returns.
        RunFrames(3);
        return result;
    }

    void Download() {
        int calls = 0;
        cloud.Load(Unowned([&] { ++calls; }));
        RunFrames(3);
        // Holds for failed, refused and empty downloads too: the callback comes exactly once
        // whatever happened.
        EXPECT_EQ(calls, 1) << "the boot waits for this";
    }

    static fs::path File(const std::string& name = "gameSave.sav") { return Paths::Data() / "cloud" / name; }
    static int Gems() { return DataStatic::GetPlayerInfo()->gem; }

    // Fresh records with the given gems, in the form a real upload has, so a test can damage one
    // part of a body that is otherwise good.
    static std::string BodyWith(int gems) {
        const auto player = NewRecord<PlayerInfo>();
        player->gem = gems;
        return ToJson(
            CloudSaveData{player, NewRecord<TutorialInfo>(), NewRecord<PlayerRecordInfo>(), NewRecord<ShopInfo>()});
    }

    /// A record that reads, but as `{}`: on the disk, such a record is taken for damage.
    static std::string Emptied(const std::string& body, const char* record) {
        auto whole = nlohmann::json::parse(body);
        whole[record] = nlohmann::json::object();
        return whole.dump();
    }

    // A copy is one line of JSON about the game, a line break, then the body. The doubled braces
    // are how the format string writes single ones.
    static std::string Copy(const std::string& body, int playedSeconds = 0) {
        return fmt::format("{{\"playedSeconds\":{}}}\n{}", playedSeconds, body);
    }

    /// Starts again with the save and both its copies cut to nothing, as a disk that lost them leaves them.
    void RestartWithEveryLocalCopyEmptied() {
        Restart();
        // The store is withdrawn before its files are cut, so that they do not change under a
        // store still in use.
        platform::Withdraw<platform::Preferences>();
        for (const char* file : {"preferences.sqlite3", "preferences.good.sqlite3", "preferences.day-old.sqlite3"})
            WriteFile(Paths::Data() / file, "");
        Restart();
        DataStatic::Init();
    }

    // The provider owns the service, and this reference lets a test choose which operations fail.
    // It is declared before the manager and set up before the constructor body signs in.
    platform::LocalGameService& service =
        platform::Provide<platform::GameService>(std::make_unique<platform::LocalGameService>());
    CloudManager cloud;
};

TEST_F(Cloud, AReinstallGetsAllFourRecordsBackAndStoresThemAtOnce) {
    DataStatic::GetPlayerInfo()->gem = 777;
    DataStatic::GetTutorialInfo()->hasFinishNewTutorial = true;
    DataStatic::GetRecordInfo()->signupDays = 5;
    DataStatic::GetShopInfo()->hasNoAds = true;
    EXPECT_EQ(Upload(), true);
    EXPECT_FALSE(OldUserQuestion::IsOpen());
    EXPECT_THAT(ReadFile(File()).value(), StartsWith("{\"description\":\"Saved game at 3/2/2026 9:00:00 "
                                                     "AM\",\"playedSeconds\":0}\n{\"playerInfo\":{\"gem\":777,"));

    saves->DeleteAllData();
    Restart();
    DataStatic::Init();
    // Without the open question the download below would not stand for a reinstall.
    ASSERT_TRUE(OldUserQuestion::IsOpen());
    Download();
    EXPECT_EQ(Gems(), 777);

    // No save is asked for between the download and this restart, so what is read next was stored
    // by the download itself.
    Restart();
    EXPECT_EQ(saves->Load<PlayerInfo>()->gem, 777);
    EXPECT_TRUE(saves->Load<TutorialInfo>()->hasFinishNewTutorial);
    EXPECT_EQ(saves->Load<PlayerRecordInfo>()->signupDays, 5);
    EXPECT_TRUE(saves->Load<ShopInfo>()->hasNoAds);
    EXPECT_FALSE(OldUserQuestion::IsOpen());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Cloud, AChosenCopyThatIsBehindTheLocalGameIsNotTakenForDamageAtTheNextStart) {
    const auto player = saves->Load<PlayerInfo>();
    // The local save is ahead of the planted copy here, whose manager is still that of a fresh
    // record. A start that compared the two could take the step back for a loss.
    player->managers.at(0)->lv = 3;
    saves->Save(player);
    Restart();
    DataStatic::Init();
    WriteFile(File(), Copy(BodyWith(777)));
    Download();

    Restart();
    EXPECT_EQ(saves->Load<PlayerInfo>()->gem, 777);
    EXPECT_EQ(saves->Outcome(), platform::StartOutcome());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Cloud, TheAutosaveWritesTheRestoredPlayerAndOnlyWhileTheGameRuns) {
    WriteFile(File(), Copy(BodyWith(777)));
    Download();
    // The gems go up by one on the downloaded player, so an autosave that still held the player
    // from before the download would not store 778.
    DataStatic::GetPlayerInfo()->gem = 778;
    DataStatic::GetPlayerInfo()->Honor = 3;
    Clock::SetTimeScale(0);
    // Ten seconds at time scale 0 store nothing, while five at scale 1 are enough, so the autosave
    // runs on game time.
    RunSeconds(10);
    EXPECT_EQ(saves->Load<PlayerInfo>()->Honor, 0);
    Clock::SetTimeScale(1);
    RunSeconds(5);
    EXPECT_EQ(saves->Load<PlayerInfo>()->Honor, 3);
    EXPECT_EQ(saves->Load<PlayerInfo>()->gem, 778);
}

TEST_F(Cloud, AnEmptyCloudAnswersTheQuestionChangesNothingAndIsTold) {
    Download();
    EXPECT_EQ(Gems(), kNewGameGems);
    EXPECT_FALSE(OldUserQuestion::IsOpen());
    // Nothing is wrong with the local save, but the player asked for a cloud copy and none was
    // used.
    EXPECT_EQ(saves->Outcome(), Unused());
    EXPECT_THAT(log.notes, Contains(StartsWith("The cloud holds no copy of the game")));
}

TEST_F(Cloud, AFailedSignInSavesNothingAndLeavesTheQuestionOpen) {
    service.failing = {Operation::SignIn};
    SignIn();
    EXPECT_TRUE(cloud.IsInited());
    EXPECT_FALSE(cloud.IsLogined());
    // The upload ends without a call to its callback, whereas the download still makes its one
    // call, because the boot waits for it.
    EXPECT_EQ(Upload(), std::nullopt);
    Download();
    EXPECT_TRUE(OldUserQuestion::IsOpen());

    service.failing = {};
    cloud.Init();
    cloud.Stop();  // While the answer is on its way.
    RunFrames(2);
    // The answer that arrives after the stop must not bring the manager back to life; a new
    // sign-in does.
    EXPECT_FALSE(cloud.IsInited());
    SignIn();
    EXPECT_TRUE(cloud.IsLogined());
}

TEST_F(Cloud, AFailingServiceIsReportedAndChangesNeitherSide) {
    const std::string copy = Copy(BodyWith(777));
    WriteFile(File(), copy);
    // The first round fails as the copy is opened, for the download and the upload alike. The
    // second lets it open and then fails the read of the one and the commit of the other.
    for (const auto& failing : {std::set{Operation::Open}, std::set{Operation::Read, Operation::Commit}}) {
        service.failing = failing;
        Download();
        EXPECT_EQ(Upload(), false);
    }
    // In order: download and upload of the first round, then the read and the commit of the
    // second.
    EXPECT_THAT(log.errors, ElementsAre("Error during open cloud data", "Error during open cloud data",
                                        "Error during handle data", "Error"));
    EXPECT_EQ(Gems(), kNewGameGems);
    EXPECT_TRUE(ReadFile(File()) == copy);
    EXPECT_TRUE(OldUserQuestion::IsOpen());
    EXPECT_EQ(saves->Outcome(), Unused());
}

TEST_F(Cloud, OfConflictingCopiesTheLongestPlayedThenTheNewestWinsAndNoneIsDestroyed) {
    WriteFile(File(), Copy(BodyWith(1), 10));
    WriteFile(File("gameSave (laptop).sav"), Copy(BodyWith(2), 20));
    // The torn copy has no header to compare, and it must not keep the two readable ones from
    // being weighed.
    WriteFile(File("gameSave (torn).sav"), "torn");
    Download();
    EXPECT_EQ(Gems(), 2);
    // Twenty played seconds beat ten, and the loser is set aside under a new name with its
    // contents unchanged.
    EXPECT_TRUE(ReadFile(File("gameSave.sav.superseded-1")) == Copy(BodyWith(1), 10));

    WriteFile(File("gameSave (a).sav"), Copy(BodyWith(3), 20));
    // The winner of the first round now lies under the main name, also with 20 seconds. Moving its
    // time back an hour makes the planted copy the newer one, which settles the tie.
    fs::last_write_time(File(), fs::last_write_time(File()) - std::chrono::hours(1));
    Download();
    EXPECT_EQ(Gems(), 3);
}

TEST_F(Cloud, AnUnreadableCopyReplacesNothingAndIsTold) {
    const std::string body = BodyWith(777);
    const auto changed = [&](const std::function<void(nlohmann::json&)>& change) {
        auto whole = nlohmann::json::parse(body);
        change(whole);
        return whole.dump();
    };
    // The first few break the form: no header, half a body, a list for an object, a null record.
    // In the money case the offset 9 is the length of the searched text, so the x becomes the
    // first character of the number. The rest parse well but hold what a game cannot, such as an
    // emptied record, no chapters or a negative level, price or gem count.
    const std::string copies[] = {
        "torn",
        Copy(body.substr(0, body.size() / 2)),
        Copy("[]"),
        Copy(body.substr(0, body.find(",\"shopInfo\"")) + ",\"shopInfo\":null}"),
        Copy(std::string(body).insert(body.find("\"money\":\"") + 9, "x")),
        Copy(Emptied(body, "playerInfo")),
        Copy(Emptied(body, "shopInfo")),
        Copy(changed([](nlohmann::json& whole) { whole["playerInfo"]["chapters"] = nlohmann::json::array(); })),
        Copy(changed([](nlohmann::json& whole) { whole["playerInfo"]["managers"][0]["lv"] = -1; })),
        Copy(changed([](nlohmann::json& whole) { whole["playerInfo"]["chapters"][0]["money"] = "-5"; })),
        Copy(changed([](nlohmann::json& whole) { whole["playerInfo"]["gem"] = -5; })),
    };
    for (const std::string& copy : copies) {
        log.errors.clear();
        Restart();  // so that each case has the outcome of a start of its own
        DataStatic::Init();
        WriteFile(File(), copy);
        Download();
        // One error for each copy: a refusal is reported, and reported once.
        EXPECT_THAT(log.errors, SizeIs(1)) << copy.substr(0, 200);
        EXPECT_EQ(Gems(), kNewGameGems);
        EXPECT_EQ(saves->Load<PlayerInfo>()->gem, kNewGameGems);
        EXPECT_TRUE(OldUserQuestion::IsOpen());
        EXPECT_EQ(saves->Outcome(), Unused()) << copy.substr(0, 200);
    }
}

// Copies from before the shop kept its product list lack it, and the shop fills it in.
TEST_F(Cloud, ACopyWhoseShopLacksItsProductListIsTakenAndTheShopFillsItIn) {
    auto body = nlohmann::json::parse(BodyWith(777));
    // One missing field is filled in, unlike a shop record that is null or empty, which makes the
    // whole copy unusable.
    body["shopInfo"].erase("ShopId2ProductId");
    WriteFile(File(), Copy(body.dump()));
    Download();
    EXPECT_EQ(Gems(), 777);
    EXPECT_EQ(DataStatic::GetShopInfo()->ShopId2ProductId, Const::SHOP_IAP_PRODUCTIDS);
    EXPECT_THAT(log.errors, IsEmpty());
}

// The player who takes the cloud's game at the start has their game back, whatever the local save had lost.
TEST_F(Cloud, ALostSaveTakenBackFromTheCloudIsNotToldAsLost) {
    DataStatic::GetPlayerInfo()->gem = 777;
    EXPECT_EQ(Upload(), true);
    RestartWithEveryLocalCopyEmptied();
    // The loss has to be there first, or the clean outcome at the end would prove nothing.
    ASSERT_EQ(saves->Outcome().loss, platform::StartLoss::Afresh);
    ASSERT_TRUE(OldUserQuestion::IsOpen());
    Download();
    EXPECT_EQ(Gems(), 777);
    EXPECT_EQ(saves->Outcome(), platform::StartOutcome());
}

// What was lost here is still lost when the cloud's copy cannot stand in for it, and the player hears of both.
TEST_F(Cloud, ALostSaveWhoseCloudCopyCannotBeTakenIsToldAsLostAndTheCloudAsUnused) {
    RestartWithEveryLocalCopyEmptied();
    WriteFile(File(), "torn");
    Download();
    // The start began afresh, no local copy could stand in, and the cloud's copy went unused.
    EXPECT_EQ(saves->Outcome(), (platform::StartOutcome{platform::StartLoss::Afresh, platform::SaveCopy::None, true}));
}

TEST_F(Cloud, AMutatedBodyIsTakenWholeOrNotAtAllAndTheGameStartsAgain) {
    int refused = 0;
    ForEachMutation(BodyWith(777), 200, [&](const std::string& body) {
        const auto before = DataStatic::GetPlayerInfo();
        try {
            CloudSaveData::Load(body);
        } catch (const std::exception&) {
            ++refused;
            // Compares the pointer, not the contents: a refused body must leave the very same
            // player object in place.
            EXPECT_EQ(DataStatic::GetPlayerInfo(), before);
            return;
        }
        // A body that was accepted has to be good enough to build the game on, however odd its
        // values are.
        EXPECT_NO_THROW(DataStatic::Init());
    });
    // The two bounds show that both outcomes occurred among the 200 bodies; a loader that refused
    // or took all of them would otherwise pass unnoticed.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 200);
}

}  // namespace
