// The life of a consumer. What it does with each object is in Dispatch.cpp.

#include "consumer/KPXConsumerImpl.h"

#include "consumer/ModelingServices.h"
#include "conversion/BubbleFileWriter.h"
#include "conversion/TypeIds.h"
#include "host/Universe.h"
#include "toolkit/Paths.h"

namespace QMX {
namespace {

// Hosts write this spelling.
constexpr char kMultiRootsName[] = "ComponentIsReferncedByMultiRoots";

// An index whose value is not specified is passed over and does not end the search. Only the name
// counts; the value behind it is not looked at.
bool HasNamedValue(IUniverse const& universe, std::string_view name)
{
    for (std::size_t index = 0; index < universe.NamedValueCount(); ++index) {
        NamedValue value;
        if (IsSpecified(universe.NamedValueAt(index, value)) && value.name == name)
            return true;
    }
    return false;
}

GeneralException ConsumerException(UTF8String message)
{
    GeneralException exception(std::move(message));
    exception.SetReporter(ComponentRoleEnum::Consumer);
    return exception;
}

// Call this only while an exception is being handled: a bare throw with none active ends the
// program. Rethrowing is what makes the type of an exception caught by "..." known again.
UTF8String TextOfCurrentException()
{
    try {
        throw;
    } catch (std::exception const& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown exception";
    }
}

} // namespace

// The location comes first because it rejects null options and stores the pointer that the next
// line dereferences.
KPXConsumerImpl::KPXConsumerImpl(UTF16String const& outputFolder, UTF16String const& subFolder,
                                 UTF16String const& sourcePath, KPXConsumerOptions const* options,
                                 ExporterFactory createExporter)
    : createExporter_(std::move(createExporter))
{
    SetOutputLocation(outputFolder, subFolder, sourcePath, options);
    ConfigureModelingServices(*context_.options, context_.modelingServiceSettings);
}

// Members go in reverse order: the exporter, then the context with the current writer, whose
// destructor writes the manifest, and after that the abandoned writers, which write nothing.
KPXConsumerImpl::~KPXConsumerImpl() = default;

// A later call leaves the modeling service settings as the constructor derived them from its own
// options.
void KPXConsumerImpl::SetOutputLocation(UTF16String const& outputFolder, UTF16String const& subFolder,
                                        UTF16String const& sourcePath, KPXConsumerOptions const* options)
{
    // Tested before anything is assigned, so a refused call leaves the earlier location whole.
    if (options == nullptr)
        throw ConsumerException("KPXConsumer: the options must not be null");

    // The manifest writer needs a folder that is empty or ends in a separator, because paths are
    // made by appending to it.
    context_.outputFolder = ExporterUtil::EnsureTrailingSlash(outputFolder);
    context_.subFolder = subFolder;
    context_.sourcePath = sourcePath;
    context_.options = options;
    context_.layerNameGenerator.SetDelimiter(u":");
}

ITranslationEventListener* KPXConsumerImpl::TranslationEventListener()
{
    // Built before the current writer is touched: if this throws, the old one stays in place and
    // still writes its manifest.
    auto writer = std::make_unique<BubbleFileWriter>(context_.outputFolder, context_.subFolder,
                                                     context_.sourcePath, context_.options);
    // The old writer is kept alive and only silenced. Without Abandon its destructor would write a
    // second manifest, over the new one if the location is the same.
    if (context_.bubbleFileWriter)
        abandonedWriters_.emplace_back(std::move(context_.bubbleFileWriter))->Abandon();
    context_.bubbleFileWriter = std::move(writer);
    return context_.bubbleFileWriter.get();
}

// The answer is Specified whatever the options contain.
IsValueSpecifiedEnum KPXConsumerImpl::SupportedExtensions(IdSet& ids) const
{
    TypeIds::AppendSupported(*context_.options, ids);
    return IsValueSpecifiedEnum::Specified;
}

// The three pointers are borrowed and must stay valid while objects are consumed. A null universe
// is accepted and leaves the flag as it was.
void KPXConsumerImpl::BeginProcess(EventManager const* eventManager, IUniverse const* universe,
                                   IParameterUtility const* parameterUtility)
{
    context_.eventManager = eventManager;
    context_.universe = universe;
    parameterUtility_ = parameterUtility;
    if (universe != nullptr && HasNamedValue(*universe, kMultiRootsName))
        context_.componentReferencedByMultiRoots = true;
}

void KPXConsumerImpl::EndProcess()
{
    // Destroying the exporter finishes its package. The writer stays in the context, so failures
    // reported meanwhile still reach the manifest.
    exporter_.reset();
}

// The host cannot be relied on for this: it need not post what it catches, and only a consumer's exceptions
// become messages. A host that does post it gets no second message, since the text is the same.
void KPXConsumerImpl::FailManifestWithCurrentException() noexcept
{
    // There is no writer until the host has asked for the listener, and then there is no manifest
    // to fail.
    if (!context_.bubbleFileWriter)
        return;

    try {
        // A local event is enough, since the writer clones what it receives.
        ExceptionEvent const event(ConsumerException(TextOfCurrentException()));
        context_.bubbleFileWriter->OnExceptionEvent(&event);
    } catch (std::bad_alloc const&) {
        // No manifest is better than one that says "success".
        context_.bubbleFileWriter->Abandon();
    }
}

} // namespace QMX
