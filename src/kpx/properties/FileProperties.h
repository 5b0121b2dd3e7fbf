// What a document says about itself, for the property table and for the manifest.
#pragma once

#include "host/FileProperties.h"
#include "pdb/Id.h"

#include <map>

namespace pdb {
class PropertyTable;
}

namespace QMX {

/// The category "File Properties": the fixed fields that are given, then the custom properties.
void WriteFilePropertyRows(pdb::PropertyTable* table, pdb::Id entity, IFileProperties const& properties);

/// The custom properties as the manifest shows them. Of two with one name the first stays.
std::map<UTF16String, UTF16String> CustomPropertyTexts(IFileProperties const& properties);

} // namespace QMX
