#include "host/Consumer.h"

#include "host/Objects.h"

namespace QMX {

// clang-format off
bool IConsumer::Consume(ILight* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IMaterial* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IConfig* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IGenericObject* object) { return ConsumeOther(object); }
bool IConsumer::Consume(ICoordSys* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IView* object) { return ConsumeOther(object); }
bool IConsumer::Consume(ICamera* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IAnimation* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IAssemblyFeatureOverride* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IAnnotationCalloutElement* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IAnnotationCallout* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IExtensionGeometry* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IPointCloud* object) { return ConsumeOther(object); }
bool IConsumer::Consume(ILod* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IPolygonMesh* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IWorkPlane* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IWorkAxis* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IWorkPoint* object) { return ConsumeOther(object); }
bool IConsumer::Consume(ISketch* object) { return ConsumeOther(object); }
bool IConsumer::Consume(ICurve* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IPoint* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IGroup* object) { return ConsumeOther(object); }
bool IConsumer::Consume(ILayer* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IMaterialTexture* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IRenderStyle* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IFile* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IAssembly* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IInstance* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IPart* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IGeometricSet* object) { return ConsumeOther(object); }
bool IConsumer::Consume(IBrep* object) { return ConsumeOther(object); }
// clang-format on

} // namespace QMX
