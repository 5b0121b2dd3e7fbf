#pragma once

#include "host/Geometry.h"
#include "sheet2d/SheetPainter.h"
#include "toolkit/PropertyTranslator.h"

namespace QMX {

class FailureReporter;
struct ConsumerContext;

/// Gives each occurrence of a sheet its entity and its rows, and has it painted under that entity's id.
class OccurrenceWriter {
public:
    /// Without a table, everything is drawn under the id 0.
    OccurrenceWriter(ConsumerContext const& context, SheetPage const& page, SheetColors const& colors,
                     rhz::geom_sink& graphics, pdb::PropertyTable* table, FailureReporter& failures);

    void WriteOccurrences(OccurrenceMap const& occurrences);

    /// Does nothing for a record without an object, or with one of a kind that is not drawn.
    void WriteGeometry(OccurrenceRecord const& record, pdb::Id entityId);

private:
    /// Registers the occurrence's entity, and writes its "Name" and "Layer". Answers 0 when it gets none.
    pdb::Id WriteEntity(OccurrenceRecord const& record);
    /// Its "Appearance", and its primitives.
    void WriteBody(IGeometry const& body, OccurrenceRecord const& record, pdb::Id entityId);
    /// Those of one piece of a merged curve.
    void WriteSegmentProperties(IdSet const& propertyIds, pdb::Id entityId);
    void WriteAnnotationCallout(IAnnotationCallout const& callout, OccurrenceRecord const& record,
                                pdb::Id entityId);
    void WriteGeometricSet(IGeometricSet const& set, OccurrenceRecord const& record, pdb::Id entityId);

    SheetStroke StrokeOf(IGeometry const& body, OccurrenceRecord const& record, pdb::Id entityId) const;

    ConsumerContext const& context_;
    UnitTypeEnum unit_;
    SheetColors const& colors_;
    pdb::PropertyTable* table_;
    PropertyTranslator translator_;
    SheetPainter painter_;
};

} // namespace QMX
