// The kinds of object that a consumer is handed but has no queries for.
#pragma once

#include "host/Object.h"

namespace QMX {

// Passing the class itself as the first argument lets AcceptVisitor reach its own Visit overload.
// Id stays pure virtual, so a source must derive from it to make objects.
class IAnimation : public ObjectOfKind<IAnimation, IObject, ObjectKind::Animation> {};
class IAssemblyFeatureOverride
    : public ObjectOfKind<IAssemblyFeatureOverride, IObject, ObjectKind::AssemblyFeatureOverride> {};
// With IObject as the base there are no styles, materials, transform or visibility to query.
class ICoordSys : public ObjectOfKind<ICoordSys, IObject, ObjectKind::CoordSys> {};
class IGenericObject : public ObjectOfKind<IGenericObject, IObject, ObjectKind::GenericObject> {};
class ILight : public ObjectOfKind<ILight, IObject, ObjectKind::Light> {};
class ILod : public ObjectOfKind<ILod, IObject, ObjectKind::Lod> {};
class IWorkAxis : public ObjectOfKind<IWorkAxis, IObject, ObjectKind::WorkAxis> {};
class IWorkPlane : public ObjectOfKind<IWorkPlane, IObject, ObjectKind::WorkPlane> {};
class IWorkPoint : public ObjectOfKind<IWorkPoint, IObject, ObjectKind::WorkPoint> {};

} // namespace QMX
