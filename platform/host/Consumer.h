// The interface through which the host streams a design into a plug-in.
#pragma once

#include "host/Answers.h"
#include "host/IdSet.h"
#include "host/ObjectVisitor.h"

#include <vector>

namespace QMX {

class EventManager;
class IObject;
class IParameterUtility;
class ITranslationEventListener;
class IUniverse;
class ModelingServiceSettings;

// Arguments of the operations for incremental conversions and analytics, which carry nothing here.
struct AnalyticsWorkdata {};
struct DeleteContext {};
struct EntityAttributes {};
struct SnapshotStream {};
using OccurrencePathCollection = std::vector<IdSet>;

/// The base of every plug-in's options.
class BaseOptions {
public:
    virtual ~BaseOptions() = default;
};

/// The schema that a converted document claims to follow.
struct DocumentObjectSchemaData {
    UTF8String schemaName;
    UTF8String schemaVersion;
};

/// The host asks for the listener, the services and the extensions, and calls `BeginProcess`. It then hands
/// over each object once, children before their parents and a root last, and calls `EndProcess`. One call at
/// a time.
class IConsumer {
public:
    virtual ~IConsumer() = default;

    /// The consumer owns the listener. May be null.
    virtual ITranslationEventListener* TranslationEventListener() { return nullptr; }
    virtual ModelingServiceSettings const* CustomizedServices() const { return nullptr; }
    /// Appends the type ids of the extension data that the consumer reads.
    virtual IsValueSpecifiedEnum SupportedExtensions(IdSet&) { return IsValueSpecifiedEnum::NotSpecified; }

    /// Any of the three may be null. They outlive the consumer.
    virtual void BeginProcess(EventManager const* eventManager, IUniverse const* universe,
                              IParameterUtility const* parameterUtility) = 0;
    virtual void EndProcess() = 0;

    /// True says that the consumer is done with the object, false that it may come back to it. Neither is a
    /// failure.
    virtual bool Consume(ILight* object);
    virtual bool Consume(IMaterial* object);
    virtual bool Consume(IConfig* object);
    virtual bool Consume(IGenericObject* object);
    virtual bool Consume(ICoordSys* object);
    virtual bool Consume(IView* object);
    virtual bool Consume(ICamera* object);
    virtual bool Consume(IAnimation* object);
    virtual bool Consume(IAssemblyFeatureOverride* object);
    virtual bool Consume(IAnnotationCalloutElement* object);
    virtual bool Consume(IAnnotationCallout* object);
    virtual bool Consume(IExtensionGeometry* object);
    virtual bool Consume(IPointCloud* object);
    virtual bool Consume(ILod* object);
    virtual bool Consume(IPolygonMesh* object);
    virtual bool Consume(IWorkPlane* object);
    virtual bool Consume(IWorkAxis* object);
    virtual bool Consume(IWorkPoint* object);
    virtual bool Consume(ISketch* object);
    virtual bool Consume(ICurve* object);
    virtual bool Consume(IPoint* object);
    virtual bool Consume(IGroup* object);
    virtual bool Consume(ILayer* object);
    virtual bool Consume(IMaterialTexture* object);
    virtual bool Consume(IRenderStyle* object);
    virtual bool Consume(IFile* object);
    virtual bool Consume(IAssembly* object);
    virtual bool Consume(IInstance* object);
    virtual bool Consume(IPart* object);
    virtual bool Consume(IGeometricSet* object);
    virtual bool Consume(IBrep* object);
    virtual bool Consume(SnapshotStream const&) { return true; }
    virtual void Consume(UTF8String const& /*id*/, EntityAttributes const&) {}
    virtual void EndContainerObjectConsume(IObject*) {}

    virtual AnalyticsWorkdata const* WorkdataForAnalytics() { return nullptr; }
    virtual void WorkflowId(UTF8String const&) {}
    virtual IsValueSpecifiedEnum PreviousSnapshot(SnapshotStream&)
    {
        return IsValueSpecifiedEnum::NotSpecified;
    }
    virtual void Delete(UTF8String const& /*id*/, DeleteContext const&) {}
    virtual IsValueSpecifiedEnum ExcludedOccurrencePathCollection(OccurrencePathCollection&)
    {
        return IsValueSpecifiedEnum::NotSpecified;
    }
    virtual UTF8String SerializedJournalString() const { return {}; }
    virtual void ParseSerializedJournalString(UTF8String const&) {}

protected:
    /// Gets the objects of every kind whose `Consume` is not overridden.
    virtual bool ConsumeOther(IObject*) { return true; }
};

} // namespace QMX
