/*
 * Checks how exception events turn into manifest messages, and the exact lines printed to announce
 * files and folders. Add puts a run of events into one document with one MessageSet, closes it and
 * reads the messages back, so the comparison covers what really reached the file. FileEvent and
 * GeneralEvent build the events that the message tests pass to it. The notifications need no
 * document and are compared as captured output.
 */
#include "folivant/Folivant.h"
#include "host/Events.h"
#include "qmx_kpx_consumer/KPXEventUtil.h"
#include "qmx_kpx_consumer/ProgressNotificationUtil.h"
#include "support/Files.h"
#include "support/Manifest.h"

#include <gmock/gmock.h>

namespace QMX {
namespace {

using support::ManifestMessage;
using Messages = std::vector<ManifestMessage>;

struct Outcome {
    bool answer = false;
    bool fatal = false;
    Messages messages;
};

/// The answer and the flag are those of the last exception.
Outcome Add(std::vector<ExceptionEvent> const& events)
{
    support::TempFolder const folder;
    // The name bubble.json is needed because Manifest is given just the folder.
    zantrell::nimbrel::folivant::Folivant document("name", folder / "bubble.json");
    EXPECT_TRUE(document.openForWrite());

    // Starts as true, so that a false at the end must have been set by the call and is not a
    // leftover.
    Outcome outcome{.fatal = true};
    MessageSet set;
    // The set is shared by all events, which is how a repeat is recognised; answer and flag are
    // overwritten each time.
    for (ExceptionEvent const& event : events)
        outcome.answer = KPXEventUtil::AddExceptionsToBubbleFile(&event, &document, outcome.fatal, set);
    // Has to come before the file is read back.
    document.close();
    outcome.messages = support::Manifest(folder.Path()).messages;
    return outcome;
}

// The code is a plain number, so that a test can run through all values without naming them.
ExceptionEvent FileEvent(std::uint32_t code, UTF16String const& name = u"a.prt")
{
    return ExceptionEvent(FileException(FileErrorCodeEnum{code}, name));
}

ExceptionEvent GeneralEvent(ComponentRoleEnum reporter)
{
    GeneralException exception("broken");
    exception.SetReporter(reporter);
    return ExceptionEvent(exception);
}

TEST(Messages, EachFileErrorCodeHasItsMessageAndErrorsAreFatal)
{
    // The position in the list is the error code. Codes 15 and 18 are accepted but add no message,
    // and 10 and 11 carry no file name.
    std::vector<Messages> const byCode{
        {{"error", "QMX-1008", "Error: {0}", "a.prt"}},
        {{"warning", "QMX-1023", "The file: {0} does not exist.", "a.prt"}},
        {{"warning", "QMX-1035", "The file: {0} needs update.", "a.prt"}},
        {{"error", "QMX-1024", "The Version of the file: {0} is not supported.", "a.prt"}},
        {{"error", "QMX-1025", "The file: {0} is corrupt or invalid.", "a.prt"}},
        {{"warning", "QMX-1026", "The file: {0} is empty.", "a.prt"}},
        {{"error", "QMX-1027", "General file write error, {0}.", "a.prt"}},
        {{"warning", "QMX-1028", "Fail to load Component: {0}.", "a.prt"}},
        {{"warning", "QMX-1029", "Unit lost.", "a.prt"}},
        {{"error", "QMX-1030", "File extension is invalid.", "a.prt"}},
        {{"warning", "QMX-1031", "Unauthorized File Type.", ""}},
        {{"warning", "QMX-1032", "Assembly feature is lost.", ""}},
        {{"warning", "QMX-1033", "Entity in the file: {0} is not supported.", "a.prt"}},
        {{"error", "QMX-1034", "The file name: {0} is invalid.", "a.prt"}},
        {{"error", "QMX-1036", "Schema of the file format is not supported.", "a.prt"}},
        {},
        {{"warning", "QMX-1038", "The insecure file: {0} is rejected to load.", "a.prt"}},
        {{"warning", "QMX-1039", "The Creo accelerator file: {0} does not exist.", "a.prt"}},
        {},
    };
    for (std::uint32_t code = 0; code < byCode.size(); ++code) {
        Outcome const outcome = Add({FileEvent(code)});
        EXPECT_TRUE(outcome.answer) << code;
        EXPECT_EQ(outcome.messages, byCode[code]) << code;
        // Only an error is fatal; a warning, or no message, has to clear the flag that Add set.
        EXPECT_EQ(outcome.fatal, !byCode[code].empty() && byCode[code][0].type == "error") << code;
    }
}

TEST(Messages, OnlyAConsumersGeneralExceptionCounts)
{
    Outcome const own = Add({GeneralEvent(ComponentRoleEnum::Consumer)});
    EXPECT_TRUE(own.answer && own.fatal);
    EXPECT_EQ(own.messages, (Messages{{"error", "QMX-1008", "Error: {0}", "broken"}}));

    // The same exception from another reporter is turned down: the answer is false, the flag is
    // cleared and nothing is added.
    Outcome const other = Add({GeneralEvent(ComponentRoleEnum::Producer)});
    EXPECT_FALSE(other.answer || other.fatal);
    EXPECT_THAT(other.messages, testing::IsEmpty());
}

TEST(Messages, ARepeatedMessageIsAddedOnceAndStaysFatal)
{
    // Seven events leave four messages. Code 1 counts once for each of its two names, code 11 once
    // because its message holds no name, and code 4 once.
    Outcome const outcome = Add({FileEvent(1), FileEvent(1), FileEvent(1, u"b.prt"), FileEvent(11),
                                 FileEvent(11, u"b.prt"), FileEvent(4), FileEvent(4)});
    EXPECT_EQ(outcome.messages.size(), 4U);
    // The last event adds nothing as a repeat, yet it still reports an error.
    EXPECT_TRUE(outcome.fatal);
}

TEST(Messages, WithoutAnEventOrANodeNothingHappens)
{
    zantrell::nimbrel::folivant::Folivant document("name", "unused");
    ExceptionEvent const event = FileEvent(1);
    MessageSet set;
    // Here the flag must stay as it was, unlike with an event that is looked at and turned down.
    bool fatal = true;
    EXPECT_FALSE(KPXEventUtil::AddExceptionsToBubbleFile(nullptr, &document, fatal, set));
    EXPECT_FALSE(KPXEventUtil::AddExceptionsToBubbleFile(&event, nullptr, fatal, set));
    EXPECT_TRUE(fatal);
}

TEST(Notifications, EachIsOneLineWhateverThePathHolds)
{
    testing::internal::CaptureStdout();
    ProgressNotificationUtil::SendInitialBubbleReadyMessage("C:/out/bubble.json");
    // Every separator at the end is removed, of either kind, and the inner slashes become
    // backslashes.
    ProgressNotificationUtil::SendNewFolderAvailableMesasge("C:\\out/pkg/\\");
    // The quote, the line break and the control character are escaped to keep the message on one
    // line. %1% must come through as text and not as a placeholder, and é stays as it is.
    ProgressNotificationUtil::SendNewFileAvailableMessage("a\"b\n\x01%1%é");
    // A path of nothing but separators shrinks to an empty text, and the line is still printed.
    ProgressNotificationUtil::SendNewFileAvailableMessage("//");
    // In this raw string backslashes are literal and line breaks count, so it must not be
    // indented.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              R"([[initial-bubble-ready]]: { "path" : "C:\\out\\bubble.json" }
[[new-folder-available]]: { "path": "C:\\out\\pkg", "subfolders-ready" : "true" }
[[new-files-available]]: ["a\"b\n\u0001%1%é"]
[[new-files-available]]: [""]
)");
}

} // namespace
} // namespace QMX
