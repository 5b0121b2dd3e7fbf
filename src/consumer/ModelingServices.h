#pragma once

namespace QMX {

class EditableModelingServiceSettings;
class KPXConsumerOptions;

/// Asks the host for a design that the exporters can write: tessellated, in one unit, split by material, and
/// streamed children first.
void ConfigureModelingServices(KPXConsumerOptions const& options, EditableModelingServiceSettings& services);

} // namespace QMX
