#pragma once

namespace QMX {

class IRenderStyle;
struct ConsumerContext;

/// Keeps a style's name, material and property ids in the context. Of two styles with one id, the later gives
/// the name and the earlier the rest. The style's textures must have been registered.
void RecordRenderStyle(IRenderStyle const& style, ConsumerContext& context);

} // namespace QMX
