/*
 * Lists the ids that one object refers to. ReferencesOf lets the object call back a visitor, which
 * adds what is particular to its kind, and then adds what does not depend on the kind: styles,
 * materials and the id of a type object. The order of these steps is the order of the result, and
 * the stream planner walks the references in that order.
 */
#include "source/References.h"

#include "host/AECDomainData.h"
#include "host/MaterialData.h"
#include "host/Objects.h"

namespace source {
namespace {

using namespace QMX;

/// Gathers the references that are particular to an object's kind.
class ReferenceCollector final : public ObjectVisitor {
public:
    explicit ReferenceCollector(IdSet& ids) : ids_(ids) {}

    using ObjectVisitor::Visit;

    void Visit(IAnnotationCallout const& callout) override { ids_.Append(callout.ChildIds()); }
    void Visit(IAnnotationCalloutElement const& element) override { ids_.Append(element.ChildIds()); }
    void Visit(IExtensionGeometry const& geometry) override { ids_.Append(geometry.ChildIds()); }
    void Visit(IGeometricSet const& set) override { ids_.Append(set.ChildIds()); }
    void Visit(IInstance const& instance) override { Add(instance.ChildId()); }
    void Visit(ILayer const& layer) override { ids_.Append(layer.StyleIds()); }
    void Visit(IPart const& part) override { AddModel(part); }
    void Visit(ISketch const& sketch) override { ids_.Append(sketch.CurveIds()); }

    void Visit(IAssembly const& assembly) override
    {
        AddModel(assembly);
        ids_.Append(assembly.ConfigurationIds());
        for (StyleOverride const& entry : assembly.StyleOverrides())
            ids_.Append(entry.styles.styleIds);
    }

    void Visit(IConfig const& config) override
    {
        // Only an assembly configuration has children to give here; another kind of configuration
        // adds nothing.
        if (auto const* const withChildren = As<IAssemblyConfig>(&config))
            ids_.Append(withChildren->ChildIds());
    }

    void Visit(IFile const& file) override
    {
        AddModel(file);
        ids_.Append(file.GroupIds());
    }

    void Visit(IMaterial const& material) override
    {
        auto const* const set = As<IMaterialSetData>(material.MaterialData());
        // Data of another kind leaves the pointer null, which ends the loop before its first step.
        // A member without a material yields an empty optional, and Add skips it.
        for (std::size_t i = 0; set && i < set->MemberCount(); ++i)
            Add(Ask(*set->MemberAt(i), &IMaterialMemberData::MaterialId));
    }

    void Visit(IPolygonMesh const& mesh) override
    {
        for (IdSet const& styleIds : mesh.StyleSets())
            ids_.Append(styleIds);
    }

    void Visit(IRenderStyle const& style) override
    {
        Add(Ask(style, &IRenderStyle::DiffuseTextureId));
        Add(Ask(style, &IRenderStyle::BumpTextureId));
    }

    void Visit(IView const& view) override
    {
        ids_.Append(view.CameraIds());
        for (ViewOverride const& entry : view.Overrides())
            ids_.Append(entry.materialIds);
    }

private:
    // Takes the optional as Ask returns it, so callers need not test whether a texture or a
    // material was specified.
    void Add(std::optional<UTF8String> const& id)
    {
        if (id)
            ids_.AddWithoutUniquenessCheck(*id);
    }

    // Shared by parts, assemblies and files. Children go in before cameras and views, so they are
    // also walked first.
    void AddModel(IModel const& model)
    {
        ids_.Append(model.ChildIds());
        ids_.Append(model.CameraIds());
        ids_.Append(model.ViewIds());
    }

    IdSet& ids_;
};

} // namespace

IdSet ReferencesOf(IObject const& object)
{
    IdSet ids;
    ReferenceCollector collector(ids);
    object.AcceptVisitor(collector);

    if (auto const* const styled = As<IStyledObject>(&object)) {
        ids.Append(styled->Styles());
        ids.Append(styled->Materials());
    }
    // The type object's id comes last, and only when the domain data is of this kind and names
    // one.
    if (auto const* const data = As<IAECObjectData>(object.DomainData()))
        if (auto const typeId = Ask(*data, &IAECObjectData::TypeObjectId))
            ids.AddWithoutUniquenessCheck(*typeId);
    return ids;
}

} // namespace source
