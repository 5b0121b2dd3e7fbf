// What a DGN source says about an object. Missing data is an answer, not an error; a null object has none.
#pragma once

#include "extension_data/Dgn.h"

namespace QMX {

/// The folder of the manifest that a viewable goes into.
enum class ViewableFolderKind { None = 0, Models = 1, Sheets = 2 };

namespace DgnExtensionDataUtil {

/// An object without DGN data is 3D.
bool IsTreatedAs3D(IObject const* object);

bool IsRootModel(IObject const* object);
bool IsActiveModel(IObject const* object);

/// False only for null. An object that is no model leaves `kind` alone.
bool ViewableFolderKindOf(IObject const* object, ViewableFolderKind& kind);

/// A definition without an area is filled in, but answers false and leaves the scale alone.
bool SheetDefinitionOf(IObject const* object, DgnExtensionData::SheetDefinition& definition,
                       double& annotationScale);

/// An object without geometry information runs the assertion hook and leaves `priority` alone.
bool DisplayPriority(IObject const* object, std::int64_t& priority);

/// Metres, or `Unknown` after the assertion hook.
UnitTypeEnum CheckMeterUnit(UnitTypeEnum unit);

} // namespace DgnExtensionDataUtil
} // namespace QMX
