/*
 * Sends requests and downloads through the curl client to small servers on the loopback interface
 * that give scripted answers, and loads files from the data folder. Results arrive through
 * callbacks while frames run, so a test starts a transfer, runs frames until a list has grown and
 * then compares the lists, the files on disk and what the server was asked. WebManager covers
 * plain requests; LoadManager covers downloads, which collect in a temporary file before they
 * replace the target. AssetManager and CacheManager are built on top of the same loader.
 */
#include <gmock/gmock.h>

#include "engine/core/Paths.h"
#include "engine/scene/Template.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/CacheManager.h"
#include "framework/net/WebManager.h"
#include "platform/desktop/CurlHttp.h"
#include "support/LogSpy.h"
#include "support/LoopbackServer.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// A using-declaration cannot bring a static member function to namespace scope, so this wrapper
// gives it a short name. Passing the arguments on as a pack keeps the third one optional.
const auto Answer = [](auto... arguments) { return LoopbackServer::Answer(arguments...); };

class Transfer : public testing::Test {
protected:
    Transfer() { platform::Provide<platform::Http>(std::make_unique<platform::CurlHttp>()); }

    // The list is captured by reference and must outlive the transfer. Its size also tells how
    // often the callback ran.
    static TextCallback Into(std::vector<std::string>& texts) {
        return Unowned([&texts](const std::string& text) { texts.push_back(text); });
    }

    /// Downloads run in order, so the end of a later one shows that this one is over, however it went.
    void Download(const LoopbackServer& server) {
        LoopbackServer marker({Answer(200, "")});
        std::vector<std::string> marks;
        // A broken or refused download never reaches done, so waiting for that list would not end;
        // the marker's callback is what the loop waits for.
        loader.LoadFromWeb(server.Url(), target, Unowned([this](float share) { progress = share; }), Into(done));
        loader.LoadFromWeb(marker.Url(), Paths::Data() / "marker", nullptr, Into(marks));
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return !marks.empty(); }));
    }

    WebManager web;
    LoadManager loader;
    const std::string target = Paths::Data() / "new folder/file.bin";
    // Initialised from target, so it has to be declared after it.
    const std::string temporary = target + ".temp";
    std::vector<std::string> done;
    std::vector<std::string> failed;
    float progress = 0;
};

TEST_F(Transfer, ARequestGivesItsBodyOrItsError) {
    // The answers are given in order. Each request is awaited before the next one is sent, so that
    // it meets the answer meant for it.
    LoopbackServer server({Answer(200, "hello"), Answer(404, "sorry"), Answer(200, "posted")});
    web.SendWebRequest(server.Url(), Into(done), Into(failed));
    ASSERT_TRUE(RunUntil([&] { return done.size() == 1; }));
    web.SendWebRequest(server.Url(), Into(done), Into(failed));
    ASSERT_TRUE(RunUntil([&] { return failed.size() == 1; }));
    web.Post(server.Url(), {{"name", "a&b c"}, {"n", "1"}}, Into(done), Into(failed));
    ASSERT_TRUE(RunUntil([&] { return done.size() == 2; }));

    EXPECT_THAT(done, ElementsAre("hello", "posted"));
    EXPECT_THAT(failed, ElementsAre(HasSubstr("404")));
    // The ampersand inside the value is escaped, or it would start another field; the space
    // becomes %20, not a plus sign.
    EXPECT_THAT(server.Requests().back(), testing::AllOf(StartsWith("POST"), EndsWith("name=a%26b%20c&n=1")));
}

TEST_F(Transfer, FramesGoOnWhileASilentServerRunsIntoTheTimeOut) {
    LoopbackServer server({LoopbackServer::kSilence});
    web.SendWebRequest(platform::HttpRequest{.url = server.Url(), .timeoutSeconds = 1}, Into(done), Into(failed));
    // These frames must return while the request is still waiting, hence the check that nothing
    // has failed yet.
    RunFrames(2);
    EXPECT_THAT(failed, IsEmpty());
    ASSERT_TRUE(RunUntil([&] { return !failed.empty(); }));
    EXPECT_THAT(done, IsEmpty());
}

TEST_F(Transfer, AnAddressCannotReachALocalFile) {
    // The file really exists, so the failure comes from the kind of address and not from a missing
    // file.
    WriteFile(target, "private");
    web.SendWebRequest("file://" + target, Into(done), Into(failed));
    ASSERT_TRUE(RunUntil([&] { return !failed.empty(); }));
    EXPECT_THAT(done, IsEmpty());
}

TEST_F(Transfer, ABrokenDownloadResumesWhereItStoppedAndReplacesTheOldFile) {
    WriteFile(target, "old");
    // The first answer announces 10 bytes but delivers 4, which gives the progress of 0.4. The
    // second delivers the remaining 6.
    LoopbackServer server({Answer(206, "1234", 10), Answer(206, "567890")});
    Download(server);
    EXPECT_THAT(done, IsEmpty());
    EXPECT_FLOAT_EQ(progress, 0.4f);
    // A download that stops half-way leaves the old file untouched; only a complete one takes its
    // place.
    EXPECT_EQ(ReadFile(target), "old");

    Download(server);
    // The four bytes kept in the temporary file decide where the second request starts.
    EXPECT_THAT(server.Requests().back(), HasSubstr("Range: bytes=4-"));
    EXPECT_THAT(done, ElementsAre(target));
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(ReadFile(target), "1234567890");
    EXPECT_FALSE(ReadFile(temporary));
}

TEST_F(Transfer, TheStatusDecidesWhatBecomesOfAPartialFile) {
    struct Case {
        int status;
        std::optional<std::string> temporary, target;
    };
    // An error of 500 keeps the partial file for a later attempt and 416 drops it. A 200 carries
    // the whole content, so the body must not be appended to the 1234 already there. That case
    // comes last because it leaves a target and an entry in done, which the other two expect to be
    // absent.
    for (const Case& expected : {Case{500, "1234", {}}, Case{416, {}, {}}, Case{200, {}, "body"}}) {
        SCOPED_TRACE(expected.status);
        WriteFile(temporary, "1234");
        Download(LoopbackServer({Answer(expected.status, "body")}));
        EXPECT_EQ(ReadFile(temporary), expected.temporary);
        EXPECT_EQ(ReadFile(target), expected.target);
        EXPECT_EQ(done.size(), expected.target.has_value());
    }
}

TEST_F(Transfer, CallersShareADownloadAndAStoppedOneCanBeAskedForAgain) {
    LoopbackServer server({Answer(200, "body")});
    loader.LoadFromWeb(server.Url(), target, nullptr, Into(failed));
    // The stopped caller writes to failed, which stays empty: its callback is not run even though
    // the same address is loaded afterwards.
    loader.StopLoadFromWeb(server.Url());
    loader.LoadFromWeb(server.Url(), target, nullptr, Into(done));
    Download(server);
    // One entry comes from the call above and one from Download, which joins the same transfer;
    // the server has a single answer to give.
    EXPECT_THAT(done, ElementsAre(target, target));
    EXPECT_THAT(failed, IsEmpty());
    // Two addresses with three targets cannot be paired, so the call is refused.
    EXPECT_THROW(loader.LoadFromWeb(ILoadManager::Texts(2), ILoadManager::Texts(3), nullptr, nullptr),
                 std::invalid_argument);
}

TEST_F(Transfer, FilesOfTheDataFolderLoadByKindAndAMissingOneIsOnlyLogged) {
    LogSpy log;
    AssetManager assets(loader);
    // Long enough for progress to be reported on the way.
    const std::string longText(3'000'000, 'q');
    WriteFile(Paths::Data() / "Text/long", longText);
    assets.LoadTxtFromSD("missing", Into(failed), nullptr);
    assets.LoadTxtFromSD("long", Into(done), Unowned([this](float share) { progress = share; }));
    RunSeconds(1);
    // Compared inside EXPECT_TRUE so that a failure does not print three million characters.
    EXPECT_TRUE(done == std::vector{longText});
    EXPECT_GT(progress, 0);
    EXPECT_THAT(failed, IsEmpty());
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("LoadError!")));
}

TEST_F(Transfer, APreloadedBundleServesItsTemplateUntilItIsUnloaded) {
    AssetManager assets(loader);
    CacheManager cache(assets);
    WriteFile(Paths::Data() / "AssetBundle/crate.ab", "children: {Lid: {}}");
    cache.PreLoadAssetBundle({{eAssetType::Prefab, {"crate"}}});
    // Preloading only starts here; the bundle can be used once frames have run. It is asked for by
    // its bare name, without folder or suffix.
    EXPECT_TRUE(cache.IsLoadingAsset());
    RunSeconds(1);
    EXPECT_FALSE(cache.IsLoadingAsset());
    ASSERT_TRUE(cache.GetResource("crate"));
    EXPECT_TRUE(cache.GetResource("crate")->Instantiate()->TryFind("Lid"));
    cache.UnLoadResource("crate");
    EXPECT_FALSE(cache.GetResource("crate"));
}

}  // namespace
