// What both exporters build on: the package's folder, the reporting of failures, and the nesting guard.

#include "conversion/BubbleFileWriter.h"
#include "conversion/ConsumerContext.h"
#include "conversion/NestingGuard.h"
#include "conversion/PackageFolder.h"
#include "source/Design.h"
#include "source/Listening.h"
#include "support/Files.h"
#include "support/Manifest.h"

#include <gmock/gmock.h>

namespace QMX {
namespace {

namespace fs = std::filesystem;

// Fills a ConsumerContext by hand. failures_ is built before the constructor body sets the fields,
// and tests change them later, so the reporter has to read the context at each report.
class ExporterSupport : public testing::Test {
protected:
    ExporterSupport()
    {
        context_.outputFolder = ToUTF16(folder_ / "");
        context_.sourcePath = u"model.src";
        context_.options = &options_;
        context_.eventManager = &events_;
    }

    void OpenManifest()
    {
        context_.bubbleFileWriter =
            std::make_unique<BubbleFileWriter>(context_.outputFolder, u"", u"", &options_);
    }

    // Destroys the writer first, as the file is complete only after that.
    support::Manifest CloseManifest()
    {
        context_.bubbleFileWriter.reset();
        return support::Manifest(folder_.Path());
    }

    support::TempFolder const folder_;
    KPXConsumerOptions options_;
    EventManager events_;
    // Registered before any listener of a test, and for the whole test, so it sees what is posted
    // to events_ even when a later listener throws.
    source::EventLog log_{events_};
    ConsumerContext context_;
    FailureReporter failures_{context_};
};

TEST_F(ExporterSupport, PackageFoldersAreNumberedAndReused)
{
    // Folder 2 exists before the second package asks for it. It is taken over with its content,
    // neither skipped nor emptied.
    fs::create_directories(folder_ / "out/sub/2");
    support::WriteFile(folder_ / "out/sub/2/kept", "");
    context_.outputFolder = ToUTF16(folder_ / "out\\");
    context_.subFolder = u"sub";

    // Each construction takes the next number from the context, so these two get 1 and 2, and
    // their order matters.
    PackageFolder const first(context_);
    PackageFolder const second(context_);
    EXPECT_EQ(ToUTF8(first.OutputFolder()), folder_ / "out/sub/1/");
    EXPECT_TRUE(fs::is_directory(folder_ / "out/sub/1"));
    EXPECT_EQ(second.IndexText(), u"2");
    EXPECT_TRUE(fs::exists(ToUTF8(second.PathOf(u"kept")).Str()));
}

TEST_F(ExporterSupport, AFolderThatCannotBeMadeThrowsTheConsumersExceptionWithItsReason)
{
    support::WriteFile(folder_ / "file", "");
    // The third case below meets this file, since a failed attempt uses up its number too: the
    // first two cases take 1 and 2.
    support::WriteFile(folder_ / "3", "");
    struct Case {
        char16_t const* subFolder;
        std::string text;
    };
    for (Case const& c :
         {Case{u"missing",
               "The output folder cannot be found: " + folder_ / "missing/" + " (No such file or directory)"},
          {u"file", "The output folder cannot be found: " + folder_ / "file/" + " (Not a directory)"},
          {u"", "The package folder cannot be created: " + folder_ / "3/" + " (File exists)"}}) {
        context_.subFolder = c.subFolder;
        // Braces are needed: with parentheses this would declare a variable called context_
        // instead of making a PackageFolder.
        EXPECT_THAT([&] { PackageFolder{context_}; },
                    testing::Throws<GeneralException>(
                        testing::AllOf(testing::Property(&Exception::Reporter, ComponentRoleEnum::Consumer),
                                       testing::Property(&Exception::ErrorStringDump, c.text))));
    }
    // The failure must not leave a newly made output folder behind.
    EXPECT_FALSE(fs::exists(folder_ / "missing"));
}

TEST_F(ExporterSupport, AFinishedFolderIsAnnouncedOnlyOnRequest)
{
    // With the temporary folder as current directory the expected path is a fixed text. "./" and
    // number 1 give .\1 with the closing separator dropped, and JSON doubles the backslash.
    fs::current_path(folder_.Path());
    context_.outputFolder = u"./";
    PackageFolder const package(context_);

    testing::internal::CaptureStdout();
    package.AnnounceFinished();
    options_.SetWantWorkerProgressMessage(true);
    package.AnnounceFinished();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              R"([[new-folder-available]]: { "path": ".\\1", "subfolders-ready" : "true" })"
              "\n");
}

TEST_F(ExporterSupport, AFailureReachesTheManifestOnceHoweverTheHostListens)
{
    // Stands for a host's listener that fails on the very event that carries the failure.
    struct Thrower final : ITranslationEventListener {
        std::uint32_t EventMask() const override { return kAllEventsMask; }
        void OnExceptionEvent(ExceptionEvent const*) override { throw std::logic_error("listener"); }
    } thrower;
    enum class Host { Listens, HasDetached, HasNoEventManager, Throws };

    // Listening could bring the message twice, by the event and by the reporter. In the other
    // cases the event may not reach the writer at all. Each must end with exactly one message.
    for (Host const host : {Host::Listens, Host::HasDetached, Host::HasNoEventManager, Host::Throws}) {
        OpenManifest();
        context_.eventManager = host == Host::HasNoEventManager ? nullptr : &events_;
        {
            // Listens until the end of the scope; with null nobody is added. The thrower is added
            // before the writer, so its exception comes before the writer's turn.
            source::Listening const first(events_, host == Host::Throws ? &thrower : nullptr);
            source::Listening const second(
                events_, host != Host::HasDetached ? context_.bubbleFileWriter.get() : nullptr);
            failures_.ReportWriteFailure("1/properties.db");
        }
        support::Manifest const manifest = CloseManifest();
        EXPECT_EQ(manifest.status, "failed");
        EXPECT_THAT(manifest.AllMessages(),
                    testing::ElementsAre(support::ManifestMessage{
                        "error", "QMX-1027", "General file write error, {0}.", "1/properties.db"}));
    }
    // Four failures but three events, because the host without an event manager gets none.
    ASSERT_EQ(log_.FileExceptions().size(), 3U);
    EXPECT_EQ(log_.FileExceptions()[0].Reporter(), ComponentRoleEnum::Consumer);
}

TEST_F(ExporterSupport, ObjectsThatContainThemselvesAreReportedOnceForAllWalks)
{
    source::Design design;
    IObject const& loop = design.AddAssembly("loop");
    NestingGuard walk(failures_);
    NestingGuard innerWalk(failures_);

    // This temporary Level ends with the statement and leaves the object again, which is why outer
    // can enter it next.
    EXPECT_TRUE(NestingGuard::Level(walk, loop));
    NestingGuard::Level const outer(walk, loop);
    // Each walk keeps its own record of open objects, so a second walk may enter what the first is
    // still inside.
    NestingGuard::Level const inner(innerWalk, loop);
    EXPECT_TRUE(outer && inner);
    EXPECT_TRUE(log_.Exceptions().empty());

    // Both walks now meet an object they have open and are refused. One report comes out of the
    // two refusals, because the guards share failures_.
    EXPECT_FALSE(NestingGuard::Level(walk, loop));
    EXPECT_FALSE(NestingGuard::Level(innerWalk, loop));
    ASSERT_EQ(log_.FileExceptions().size(), 1U);
    EXPECT_EQ(log_.FileExceptions()[0].ErrorCode(), FileErrorCodeEnum::Corrupt);
    EXPECT_EQ(log_.FileExceptions()[0].FileName(), u"model.src");
}

} // namespace
} // namespace QMX
