/*
 * Translates exception events into messages on a manifest node, and tells the caller whether the
 * conversion has failed. File exceptions are looked up by code in a fixed table, which gives the
 * severity, id and text. Of the other exceptions, only a `GeneralException` reported by the
 * consumer is written. Both paths go through `AddBubbleMessageOnce`, and the caller's `MessageSet`
 * remembers what was added, so the same set must be passed for as long as repeats are to be
 * suppressed.
 */
#include "qmx_kpx_consumer/KPXEventUtil.h"

#include "folivant/DesignTreeNode.h"
#include "host/Events.h"

#include <algorithm>
#include <array>

namespace QMX {
namespace {

using zantrell::nimbrel::folivant::DesignTreeNode;
using zantrell::nimbrel::folivant::MessageType;
using Code = FileErrorCodeEnum;

/// Every error fails the conversion, and no warning does.
struct Message {
    MessageType type;
    char const* id;
    // "{0}" stays in the text as it is; the argument is handed to the node separately.
    char const* text;
};

struct FileMessage {
    Code code;
    Message message;
    // When false, the argument is left empty, so the message appears once per set, however many
    // files cause it. When true, the file name is part of the key even if the text has no "{0}".
    bool namesFile = true;
};

constexpr MessageType kError = MessageType::Error;
constexpr MessageType kWarning = MessageType::Warning;

constexpr Message kGeneralError{kError, "QMX-1008", "Error: {0}"};

// Viewers match on these ids and texts.
constexpr auto kFileMessages = std::to_array<FileMessage>({
    {Code::General, kGeneralError},
    {Code::NotFound, {kWarning, "QMX-1023", "The file: {0} does not exist."}},
    {Code::NeedsUpdate, {kWarning, "QMX-1035", "The file: {0} needs update."}},
    {Code::UnsupportedVersion, {kError, "QMX-1024", "The Version of the file: {0} is not supported."}},
    {Code::Corrupt, {kError, "QMX-1025", "The file: {0} is corrupt or invalid."}},
    {Code::Empty, {kWarning, "QMX-1026", "The file: {0} is empty."}},
    {Code::WriteFailed, {kError, "QMX-1027", "General file write error, {0}."}},
    {Code::ComponentNotLoaded, {kWarning, "QMX-1028", "Fail to load Component: {0}."}},
    {Code::UnitLost, {kWarning, "QMX-1029", "Unit lost."}},
    {Code::InvalidExtension, {kError, "QMX-1030", "File extension is invalid."}},
    {Code::UnauthorizedType, {kWarning, "QMX-1031", "Unauthorized File Type."}, false},
    {Code::AssemblyFeatureLost, {kWarning, "QMX-1032", "Assembly feature is lost."}, false},
    {Code::UnsupportedEntity, {kWarning, "QMX-1033", "Entity in the file: {0} is not supported."}},
    {Code::InvalidName, {kError, "QMX-1034", "The file name: {0} is invalid."}},
    {Code::UnsupportedSchema, {kError, "QMX-1036", "Schema of the file format is not supported."}},
    {Code::Insecure, {kWarning, "QMX-1038", "The insecure file: {0} is rejected to load."}},
    {Code::AcceleratorNotFound, {kWarning, "QMX-1039", "The Creo accelerator file: {0} does not exist."}},
});

// The key is the id followed by the argument. "QMX-1025" for "a.ifc" and for "b.ifc" are two
// messages, while a second report for "a.ifc" is dropped.
void AddBubbleMessageOnce(DesignTreeNode& node, MessageSet& set, Message const& message,
                          UTF8String const& argument)
{
    UTF8String const key = message.id + argument;
    if (set.Find(key))
        return;

    node.addMessage(message.type, message.text, message.id, argument.Str(), "");
    // Recorded only after the node has taken the message: if `addMessage` throws, a later report
    // can still try again.
    set.Insert(key);
}

/// Answers whether the exception is fatal.
bool AddFileMessage(DesignTreeNode& node, MessageSet& set, FileException const& exception)
{
    auto const* const row = std::ranges::find(kFileMessages, exception.ErrorCode(), &FileMessage::code);
    // A code without a row adds no message and is not fatal.
    if (row == kFileMessages.end())
        return false;

    AddBubbleMessageOnce(node, set, row->message,
                         row->namesFile ? ToUTF8(exception.FileName()) : UTF8String());
    // Answered even when the message was a repeat, so suppressing the text never hides the
    // failure.
    return row->message.type == kError;
}

} // namespace

// Answers whether the event was one to handle here. With a null event or node, `fatal` keeps the
// caller's value; otherwise it is always assigned. A file exception answers true even if its code
// is unknown, so the result alone does not prove that a message was added.
bool KPXEventUtil::AddExceptionsToBubbleFile(ExceptionEvent const* event, DesignTreeNode* node, bool& fatal,
                                             MessageSet& set)
{
    if (event == nullptr || node == nullptr)
        return false;

    Exception const* const exception = event->ExceptionObject();
    if (auto const* const file = dynamic_cast<FileException const*>(exception)) {
        fatal = AddFileMessage(*node, set, *file);
        return true;
    }

    auto const* const general = dynamic_cast<GeneralException const*>(exception);
    // A general exception from another component is neither written nor fatal. `PackageFolder`
    // marks its exceptions with the consumer role and so passes this test.
    fatal = general != nullptr && general->Reporter() == ComponentRoleEnum::Consumer;
    if (fatal)
        AddBubbleMessageOnce(*node, set, kGeneralError, general->ErrorStringDump());
    return fatal;
}

} // namespace QMX
