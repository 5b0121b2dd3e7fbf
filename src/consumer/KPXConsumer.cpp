/*
 * Forwards the host's calls to a KPXConsumerImpl, which holds all the state. The constructor
 * prepares the output location and the service settings, BeginProcess stores what the host
 * provides, the Consume overloads take the design's objects one by one, and EndProcess lets the
 * exporter go. Results and exceptions pass through unchanged.
 */
#include "qmx_kpx_consumer/KPXConsumer.h"

#include "consumer/KPXConsumerImpl.h"
#include "host/Objects.h"

namespace QMX {

// The options are borrowed, so they must outlive this object. Null options make the implementation
// throw GeneralException, and then no consumer comes into being.
KPXConsumer::KPXConsumer(UTF16String const& outputFolder, UTF16String const& subFolder,
                         UTF16String const& sourcePath, KPXConsumerOptions* options)
    : impl_(std::make_unique<KPXConsumerImpl>(outputFolder, subFolder, sourcePath, options))
{}

// Defaulted here because the unique pointer can delete KPXConsumerImpl only where that type is
// complete.
KPXConsumer::~KPXConsumer() = default;

// Each call starts a new manifest and silences the one before. The implementation owns the
// listener, so the caller must not delete it.
ITranslationEventListener* KPXConsumer::TranslationEventListener()
{
    return impl_->TranslationEventListener();
}

// Points into the implementation's context, so the address holds only while this consumer lives.
ModelingServiceSettings const* KPXConsumer::CustomizedServices() const
{
    return &impl_->Context().modelingServiceSettings;
}

IsValueSpecifiedEnum KPXConsumer::SupportedExtensions(IdSet& ids)
{
    return impl_->SupportedExtensions(ids);
}

void KPXConsumer::BeginProcess(EventManager const* eventManager, IUniverse const* universe,
                               IParameterUtility const* parameterUtility)
{
    impl_->BeginProcess(eventManager, universe, parameterUtility);
}

// The manifest is not written here but when its writer is destroyed along with the implementation.
void KPXConsumer::EndProcess()
{
    impl_->EndProcess();
}

// The static type of the argument selects the instantiation of the implementation's Consume
// template, which answers true for a null material.
bool KPXConsumer::Consume(IMaterial* material)
{
    return impl_->Consume(material);
}

bool KPXConsumer::Consume(IConfig* config)
{
    return impl_->Consume(config);
}

bool KPXConsumer::Consume(IView* view)
{
    return impl_->Consume(view);
}

bool KPXConsumer::Consume(ICamera* camera)
{
    return impl_->Consume(camera);
}

bool KPXConsumer::Consume(IAnnotationCalloutElement* element)
{
    return impl_->Consume(element);
}

bool KPXConsumer::Consume(IAnnotationCallout* callout)
{
    return impl_->Consume(callout);
}

bool KPXConsumer::Consume(IExtensionGeometry* geometry)
{
    return impl_->Consume(geometry);
}

bool KPXConsumer::Consume(IPointCloud* cloud)
{
    return impl_->Consume(cloud);
}

bool KPXConsumer::Consume(IPolygonMesh* mesh)
{
    return impl_->Consume(mesh);
}

bool KPXConsumer::Consume(ISketch* sketch)
{
    return impl_->Consume(sketch);
}

bool KPXConsumer::Consume(ICurve* curve)
{
    return impl_->Consume(curve);
}

bool KPXConsumer::Consume(IPoint* point)
{
    return impl_->Consume(point);
}

bool KPXConsumer::Consume(IGroup* group)
{
    return impl_->Consume(group);
}

// A null layer gives false, since the template's answer for null depends on whether the type is an
// ILayer.
bool KPXConsumer::Consume(ILayer* layer)
{
    return impl_->Consume(layer);
}

bool KPXConsumer::Consume(IMaterialTexture* texture)
{
    return impl_->Consume(texture);
}

bool KPXConsumer::Consume(IRenderStyle* style)
{
    return impl_->Consume(style);
}

bool KPXConsumer::Consume(IFile* file)
{
    return impl_->Consume(file);
}

bool KPXConsumer::Consume(IAssembly* assembly)
{
    return impl_->Consume(assembly);
}

bool KPXConsumer::Consume(IInstance* instance)
{
    return impl_->Consume(instance);
}

bool KPXConsumer::Consume(IPart* part)
{
    return impl_->Consume(part);
}

bool KPXConsumer::Consume(IGeometricSet* set)
{
    return impl_->Consume(set);
}

} // namespace QMX
