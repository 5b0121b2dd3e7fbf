// The rows of a material set, of its usage and of a layer, each under a category named after it.
// Without a table nothing is written.
#pragma once

#include "extension_data/Materials.h"
#include "pdb/Id.h"

namespace pdb {
class PropertyTable;
}

namespace QMX {

class IMaterial;
class IMaterialLayerData;

void WriteMaterialLayerSetUsage(pdb::PropertyTable* table, pdb::Id entity,
                                MaterialSetUsageExtensionData::MaterialLayerSetUsage const& usage);
void WriteMaterialProfileSetUsage(pdb::PropertyTable* table, pdb::Id entity,
                                  MaterialSetUsageExtensionData::MaterialProfileSetUsage const& usage);

/// Nothing for a material that is not such a set.
void WriteMaterialLayerSet(pdb::PropertyTable* table, pdb::Id entity, IMaterial const& material);
void WriteMaterialProfileSet(pdb::PropertyTable* table, pdb::Id entity, IMaterial const& material);

/// Nothing for null.
void WriteMaterialLayer(pdb::PropertyTable* table, pdb::Id entity, IMaterialLayerData const* layer);

} // namespace QMX
