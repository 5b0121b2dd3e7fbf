// When the manifest is written, and that no failure gets past it.

#include "RecordedConsumer.h"
#include "conversion/BubbleFileWriter.h"
#include "conversion/FailureReporter.h"
#include "support/Manifest.h"

namespace QMX {
namespace {

using support::ManifestMessage;
using testing::ElementsAre;

// Works on the folder the consumer writes to, so a manifest counts as present as soon as
// bubble.json lies at its top level.
class Lifetime : public RecordedConsumer {
protected:
    bool HasManifest() const { return std::filesystem::exists(folder_ / "bubble.json"); }

    // Destroys the consumer before reading, so that what its destruction still adds is in the
    // parsed file. consumer_ is empty afterwards and must not be used again.
    support::Manifest Finish()
    {
        consumer_.reset();
        return support::Manifest(folder_.Path());
    }
};

TEST_F(Lifetime, ThereIsNoManifestUnlessTheListenerWasAskedFor)
{
    Consume(design_.AddRootFile("file"));
    consumer_.reset();
    EXPECT_FALSE(HasManifest());
}

TEST_F(Lifetime, AFailureDuringTheConsumersDestructionStillReachesTheManifest)
{
    consumer_->TranslationEventListener();
    // RecordingExporter calls this from its destructor. EndProcess is not called here, so the
    // failure comes up while the consumer is being torn down.
    recording_.onClose = [](ConsumerContext& context) {
        FailureReporter(context).ReportWriteFailure("scene");
    };
    Consume(design_.AddBox("box"));

    EXPECT_EQ(Finish().status, "failed");
}

TEST_F(Lifetime, AnExceptionLeavesConsumeUnchangedAndFailsTheManifest)
{
    consumer_->TranslationEventListener();
    recording_.onConsume = [](ConsumerContext&) { throw GeneralException("unresolved"); };
    // The reporter must still be Unknown: Consume lets the exception through without putting its
    // own role into it.
    EXPECT_THAT([&] { Consume(design_.AddRootFile("file")); },
                testing::Throws<GeneralException>(
                    testing::Property(&Exception::Reporter, ComponentRoleEnum::Unknown)));
    consumer_->EndProcess();

    support::Manifest const manifest = Finish();
    EXPECT_EQ(manifest.status, "failed");
    EXPECT_THAT(manifest.AllMessages(),
                ElementsAre(ManifestMessage{"error", "QMX-1008", "Error: {0}", "unresolved"}));
    // The exporter is closed although one of its calls threw.
    EXPECT_EQ(Log().back(), "close");
}

TEST_F(Lifetime, AFolderThatCannotBeMadeGivesOneMessageThoughTheHostPostsItToo)
{
    // A plain file named 1 takes the path of the first package folder, so creating the exporter
    // throws.
    support::WriteFile(folder_ / "1", "");
    ITranslationEventListener* const listener = consumer_->TranslationEventListener();
    try {
        Consume(design_.AddBox("box"));
        FAIL();
    } catch (Exception const& exception) {
        ExceptionEvent const event(exception);
        // Posts the caught exception by hand, as a host would. The manifest must hold one message,
        // not one for the throw and one for the event.
        listener->OnExceptionEvent(&event);
    }

    support::Manifest const manifest = Finish();
    EXPECT_EQ(manifest.status, "failed");
    EXPECT_EQ(manifest.AllMessages().size(), 1U);
}

TEST_F(Lifetime, AReplacedListenerStaysUsableAndWritesNothing)
{
    design_.Events().AddListener(consumer_->TranslationEventListener());
    BubbleFileWriter* const first = Context().bubbleFileWriter.get();
    // first is used again here and by the Post below, where it is still registered, so it has to
    // outlive its replacement.
    recording_.onClose = [&](ConsumerContext&) {
        first->AddSheet(this, {.kind = ViewableFolderKind::Sheets});
    };
    Consume(design_.AddBox("box"));

    options_.SetSourceFileName("second");
    // Comparing addresses proves something only because first is still alive and its memory cannot
    // have been used again.
    EXPECT_NE(consumer_->TranslationEventListener(), first);
    consumer_->EndProcess();
    design_.Events().Post(ExceptionEvent(FileException(FileErrorCodeEnum::NotFound)));
    EXPECT_FALSE(HasManifest());

    support::Manifest const manifest = Finish();
    EXPECT_EQ(manifest.name, "second");
    // The sheet went to the replaced writer and must not turn up in the manifest of the second.
    EXPECT_TRUE(manifest.All("geometry2d").empty());
}

TEST_F(Lifetime, ANewOutputLocationHoldsForManifestAndPackagesAlike)
{
    std::filesystem::create_directories(folder_ / "out/sub");
    // The folder ends in a backslash and the sub folder comes separately; both must be joined to
    // out/sub. The name other is the source path without its extension.
    consumer_->SetOutputLocation(ToUTF16(folder_ / "out\\"), u"sub", u"other.src", &options_);
    consumer_->TranslationEventListener();
    Consume(design_.AddBox("box"));
    consumer_.reset();

    EXPECT_EQ(support::Manifest(folder_ / "out/sub").name, "other");
    EXPECT_TRUE(std::filesystem::is_directory(folder_ / "out/sub/1"));
}

} // namespace
} // namespace QMX
