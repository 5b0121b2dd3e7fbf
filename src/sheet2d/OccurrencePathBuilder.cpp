#include "sheet2d/OccurrencePathBuilder.h"

#include "host/Objects.h"
#include "toolkit/DgnExtensionDataUtil.h"
#include "toolkit/OccurrencePathScope.h"

namespace QMX {
namespace {

using SheetPlacement::UnitConversion;

std::optional<std::int64_t> PriorityOf(IObject const& object)
{
    std::int64_t priority = 0;
    return DgnExtensionDataUtil::DisplayPriority(&object, priority) ? std::optional(priority) : std::nullopt;
}

std::int64_t SaturatedSum(std::int64_t a, std::int64_t b)
{
    using Limits = std::numeric_limits<std::int64_t>;
    return b > 0 ? std::min(a, Limits::max() - b) + b : std::max(a, Limits::min() - b) + b;
}

} // namespace

SheetContent CollectOccurrences(IObject const* root, UnitTypeEnum unit, ObjectRegistry const& registry,
                                FailureReporter& failures)
{
    SheetContent content;
    if (root != nullptr) {
        OccurrencePathBuilder builder(registry, unit, failures, content);
        root->AcceptVisitor(builder);
    }
    return content;
}

/// While it lives, the walk's path and transform are those of the object.
class OccurrencePathBuilder::Placed {
public:
    Placed(OccurrencePathBuilder& walk, IPlacedObject const& object, UnitConversion conversion)
        : path_(walk.path_, object.Id()), transforms_(walk.transformStack_)
    {
        transforms_.push_back(
            SheetPlacement::ComputeTransform(object, conversion, walk.unit_, transforms_.back()));
    }
    ~Placed() { transforms_.pop_back(); }
    Placed(Placed const&) = delete;
    Placed& operator=(Placed const&) = delete;

private:
    OccurrencePathScope path_;
    std::vector<Matrix3d>& transforms_;
};

OccurrencePathBuilder::OccurrencePathBuilder(ObjectRegistry const& registry, UnitTypeEnum unit,
                                             FailureReporter& failures, SheetContent& content)
    : registry_(registry), unit_(unit), occurrences_(content.occurrences),
      extent_(registry, unit, content.extent), nesting_(failures)
{}

void OccurrencePathBuilder::Visit(IAssembly const& assembly)
{
    VisitChildren(assembly, assembly.ChildIds());
}

void OccurrencePathBuilder::Visit(IFile const& file)
{
    VisitChildren(file, file.ChildIds());
}

void OccurrencePathBuilder::Visit(IPart const& part)
{
    if (!occurrences_.empty())
        basePriority_ = occurrences_.rbegin()->first;
    VisitChildren(part, part.ChildIds());
}

void OccurrencePathBuilder::Visit(IInstance const& instance)
{
    Placed const placed(*this, instance, UnitConversion::TranslationOnly);
    IObject const* const child = ExporterUtil::FindObject(registry_, instance.ChildId());

    // An instance and its component are one level of nesting, as in a scene.
    if (As<IInstance>(child))
        VisitChildren(instance, {instance.ChildId()});
    else if (child != nullptr)
        child->AcceptVisitor(*this);
}

void OccurrencePathBuilder::Visit(IGeometricSet const& set)
{
    Placed const placed(*this, set, UnitConversion::TranslationOnly);
    VisitChildren(set, set.ChildIds());
}

void OccurrencePathBuilder::Visit(IAnnotationCallout const& callout)
{
    if (!VisitChildren(callout, callout.ChildIds()))
        return;

    std::int64_t const raise = NoteSighting(callout);
    if (std::optional<std::int64_t> const priority = PriorityOf(callout)) {
        Record(callout, SaturatedSum(*priority, raise));
        extent_.ExtendExtent(callout, transformStack_.back());
    }
}

void OccurrencePathBuilder::Visit(IPointCloud const& cloud)
{
    RecordWholeOrSegments(cloud);
}

void OccurrencePathBuilder::Visit(IPolygonMesh const& mesh)
{
    RecordWholeOrSegments(mesh);
}

void OccurrencePathBuilder::Visit(ICurve const& curve)
{
    RecordWholeOrSegments(curve);
}

void OccurrencePathBuilder::Visit(IPoint const& point)
{
    RecordDrawable(point);
}

bool OccurrencePathBuilder::VisitChildren(IObject const& container, IdSet const& childIds)
{
    NestingGuard::Level const level(nesting_, container);
    if (!level)
        return false;

    for (UTF8String const& id : childIds) {
        if (IObject const* const child = ExporterUtil::FindObject(registry_, id))
            child->AcceptVisitor(*this);
    }
    return true;
}

void OccurrencePathBuilder::RecordWholeOrSegments(IGeometry const& body)
{
    if (auto const segments =
            ReadExtensionData<Segments>(body, ExtensionDataTypeIdDefinition::DGNCurveDITypeId()))
        RecordSegments(body, *segments);
    else
        RecordDrawable(body);
}

void OccurrencePathBuilder::RecordDrawable(IGeometry const& body)
{
    std::optional<std::int64_t> const priority = PriorityOf(body);
    if (!priority)
        return;

    Placed const placed(*this, body, UnitConversion::Whole);
    Record(body, *priority);
    extent_.ExtendExtent(body, transformStack_.back());
}

void OccurrencePathBuilder::RecordSegments(IGeometry const& body, Segments const& segments)
{
    std::int64_t const raise = NoteSighting(body);
    if (segments.SegmentCount() == 0)
        return;

    Placed const placed(*this, body, UnitConversion::Whole);
    std::uint32_t end = 0;
    for (std::size_t index = 0; index < segments.SegmentCount(); ++index) {
        std::uint32_t const first = end;
        std::int64_t priority = 0;
        segments.SegmentAt(index, end, priority);
        Record(body, SaturatedSum(priority, raise), ElementRange{first, end},
               segments.SegmentPropertiesAt(index));
    }
    extent_.ExtendExtent(body, transformStack_.back());
}

void OccurrencePathBuilder::Record(IObject const& object, std::int64_t priority,
                                   std::optional<ElementRange> elements, IdSet const& propertyIds)
{
    occurrences_[priority].push_back({&object, path_, transformStack_.back(), elements, propertyIds});
}

std::int64_t OccurrencePathBuilder::NoteSighting(IObject const& object)
{
    bool const isFirst = seenObjects_.insert(&object).second;
    return isFirst ? 0 : basePriority_;
}

} // namespace QMX
