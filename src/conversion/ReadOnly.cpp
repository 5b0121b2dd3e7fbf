/*
 * Lets code that holds only `const` options or visibility settings call getters that are not
 * declared `const`. Each function forwards to the getter of the same name on the same object,
 * without copying that object. A getter that starts to modify its object must no longer be called
 * from here.
 */
#include "conversion/ReadOnly.h"

namespace QMX::ReadOnly {
namespace {

/// Only for the getters below, none of which changes its object: calling one on an object that is `const`
/// is then defined.
template <class Object>
Object& Unconst(Object const& object)
{
    return const_cast<Object&>(object);
}

} // namespace

// The result is `const` again, so a reader cannot edit the settings through it. It points into the
// options and must not outlive them.
EditableGKMTessellationSettings const* TessellationSettings(KPXConsumerOptions const& options)
{
    return Unconst(options).TessellationSettings();
}

bool GenerateDefaultCamera(KPXConsumerOptions const& options)
{
    return Unconst(options).GenerateDefaultCamera();
}

bool ViewSTLAsZUp(KPXConsumerOptions const& options)
{
    return Unconst(options).ViewSTLAsZUp();
}

bool FaceStyleWithHigherPriorityOption(KPXConsumerOptions const& options)
{
    return Unconst(options).FaceStyleWithHigherPriorityOption();
}

UTF8String TextureFileInputPath(KPXConsumerOptions const& options)
{
    return Unconst(options).TextureFileInputPath();
}

bool ParseKorvelObjectIDs(KPXConsumerOptions const& options)
{
    return Unconst(options).ParseKorvelObjectIDs();
}

bool UseKPXExtendedAssociativeObjectsExtension(KPXConsumerOptions const& options)
{
    return Unconst(options).UseKPXExtendedAssociativeObjectsExtension();
}

// Takes the base type that `KPXConsumerOptions::AECElementVisibilitySettings` returns, so its
// result can be passed on once dereferenced.
AECElementVisibilityState SpacesVisibility(AECElementVisibilitySettings const& settings)
{
    return Unconst(settings).SpacesVisibility();
}

AECElementVisibilityState OpeningElementsVisibility(AECElementVisibilitySettings const& settings)
{
    return Unconst(settings).OpeningElementsVisibility();
}

} // namespace QMX::ReadOnly
