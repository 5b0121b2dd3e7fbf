// The library's own way to read the options and the visibility settings, which it holds as `const`. Hosts are
// built against the getters below without `const`, so the exported classes cannot offer them as `const` too
// without making each of these names an overload set.
#pragma once

#include "qmx_kpx_consumer/KPXConsumerOptions.h"

namespace QMX::ReadOnly {

/// Each answers what the exported getter of the same name answers.
EditableGKMTessellationSettings const* TessellationSettings(KPXConsumerOptions const& options);
bool GenerateDefaultCamera(KPXConsumerOptions const& options);
bool ViewSTLAsZUp(KPXConsumerOptions const& options);
bool FaceStyleWithHigherPriorityOption(KPXConsumerOptions const& options);
UTF8String TextureFileInputPath(KPXConsumerOptions const& options);
bool ParseKorvelObjectIDs(KPXConsumerOptions const& options);
bool UseKPXExtendedAssociativeObjectsExtension(KPXConsumerOptions const& options);

AECElementVisibilityState SpacesVisibility(AECElementVisibilitySettings const& settings);
AECElementVisibilityState OpeningElementsVisibility(AECElementVisibilitySettings const& settings);

} // namespace QMX::ReadOnly
