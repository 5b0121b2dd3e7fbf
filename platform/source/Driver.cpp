/*
 * Streams a design into a consumer in the role of the host. Constructing a Driver plans the order,
 * marks sheet objects and flattens the batches into one list of pointers, which each Run then
 * walks. Run adds the listener, begins the process, hands over the objects one by one and ends the
 * process, while progress and errors go out through the design's event manager. The pointers
 * belong to the design, so it must outlive the driver.
 */
#include "source/Driver.h"

#include "host/Objects.h"
#include "source/Listening.h"
#include "source/SheetMarks.h"
#include "source/StreamOrder.h"

namespace source {
namespace {

using namespace QMX;

constexpr std::int32_t kComplete = 100;

// Tries the interfaces from left to right and takes the first that fits, then calls itself with
// that one alone so that the matching Consume overload is chosen. An object that fits two of them
// is handed over once, as the one listed first.
template <class Interface, class... Others>
bool HandAs(IObject& object, IConsumer& consumer)
{
    if constexpr (sizeof...(Others) == 0)
        return consumer.Consume(As<Interface>(&object));
    else
        return As<Interface>(&object) ? HandAs<Interface>(object, consumer)
                                      : HandAs<Others...>(object, consumer);
}

// Keeps only the text of the error, in a new exception whose reporter is the consumer.
ExceptionEvent AsConsumersError(std::exception const& error)
{
    GeneralException exception(error.what());
    exception.SetReporter(ComponentRoleEnum::Consumer);
    return ExceptionEvent(exception);
}

} // namespace

bool Hand(IObject& object, IConsumer& consumer)
{
    return HandAs<IPolygonMesh, IInstance, IAssembly, IPart, ICurve, IPoint, IPointCloud, IGeometricSet,
                  ISketch, IExtensionGeometry, IAnnotationCallout, IAnnotationCalloutElement, IFile, IGroup,
                  ILayer, IConfig, IRenderStyle, IMaterialTexture, IMaterial, ICamera, IView, IAnimation,
                  IAssemblyFeatureOverride, IBrep, ICoordSys, IGenericObject, ILight, ILod, IWorkAxis,
                  IWorkPlane, IWorkPoint>(object, consumer);
}

Driver::Driver(Design& design) : design_(design)
{
    StreamOrder const order = PlanStream(design.Objects());
    // The mark is set on the design's own universe, so it has to be in place before Run passes
    // that universe to the consumer.
    if (order.rootsShareObjects)
        design.Universe().MarkMultiRoot();
    for (Batch const& batch : order.batches) {
        MarkSheetObjects(batch);
        objects_.insert(objects_.end(), batch.objects.begin(), batch.objects.end());
    }
}

void Driver::Run(IConsumer& consumer, RunOptions const& options) const
{
    EventManager& events = design_.Events();
    // Must come before Begin, which posts the problems of the design, or the listener would miss
    // them. The destructor removes the listener on return and on a throw alike.
    Listening const listening(events, options.askForListener ? consumer.TranslationEventListener() : nullptr);
    Begin(consumer, options);
    try {
        HandObjects(consumer, options);
    } catch (std::exception const& error) {
        // Posted before the process ends, while the listener is still added. The rethrow skips the
        // final progress event, so a failed run never reports 100.
        events.Post(AsConsumersError(error));
        consumer.EndProcess();
        throw;
    }
    consumer.EndProcess();
    events.Post(TranslationProgressEvent(kComplete));
}

void Driver::Begin(IConsumer& consumer, RunOptions const& options) const
{
    // A design in memory is streamed as it is, whatever these two answer.
    consumer.CustomizedServices();
    IdSet extensions;
    consumer.SupportedExtensions(extensions);

    consumer.BeginProcess(&design_.Events(), options.giveUniverse ? &design_.Universe() : nullptr,
                          options.giveParameterUtility ? &design_.Parameters() : nullptr);
    for (ExceptionEvent const& problem : design_.Problems())
        design_.Events().Post(problem);
}

void Driver::HandObjects(IConsumer& consumer, RunOptions const& options) const
{
    std::optional<std::int32_t> lastPercentage;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        // Based on the objects already handed over, so it stays below 100. With 3 objects it gives
        // 0, 33 and 66.
        auto const percentage = static_cast<std::int32_t>(i * kComplete / objects_.size());
        // Empty at first, so even 0 counts as new. With 200 objects each percentage comes up twice
        // in a row and is posted once.
        if (std::exchange(lastPercentage, percentage) != percentage)
            design_.Events().Post(TranslationProgressEvent(percentage));

        // A false answer does not stop the stream; it only goes to onAnswer, if that is set.
        bool const answer = Hand(*objects_[i], consumer);
        if (options.onAnswer)
            options.onAnswer(*objects_[i], answer);
    }
}

} // namespace source
