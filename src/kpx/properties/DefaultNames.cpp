/*
 * Makes up names for objects that lack one. An object with building data is named by its source
 * type, with its own name behind it; any other unnamed object is sent through a visitor that picks
 * a word for its kind. The placeholder with "_name_undefined" is separate and works from a word
 * that the caller supplies.
 */
#include "kpx/properties/DefaultNames.h"

#include "toolkit/DomainData.h"

namespace QMX {
namespace {

// Holds the word of the last overload that ran, and stays empty if none of these did. The using
// declaration keeps the base's overloads visible, which the overrides would otherwise hide.
class HierarchicalObjectDefaultNamer final : public ObjectVisitor {
public:
    using ObjectVisitor::Visit;

    void Visit(IAnnotationCalloutElement const&) override { word_ = u"annotation callout element"; }
    void Visit(IAnnotationCallout const&) override { word_ = u"annotation callout"; }
    void Visit(IExtensionGeometry const&) override { word_ = u"extension geometry"; }
    void Visit(IPointCloud const&) override { word_ = u"point cloud"; }
    void Visit(IPolygonMesh const&) override { word_ = u"mesh"; }
    void Visit(ICoordSys const&) override { word_ = u"Coordinate system"; }
    void Visit(IWorkPlane const&) override { word_ = u"work plane"; }
    void Visit(IWorkAxis const&) override { word_ = u"work axis"; }
    void Visit(IWorkPoint const&) override { word_ = u"work point"; }
    void Visit(ISketch const&) override { word_ = u"sketch"; }
    void Visit(ICurve const&) override { word_ = u"curve"; }
    void Visit(IPoint const&) override { word_ = u"point"; }
    void Visit(IInstance const&) override { word_ = u"instance"; }
    void Visit(IAssembly const&) override { word_ = u"assembly"; }
    void Visit(IFile const&) override { word_ = u"file"; }
    void Visit(IPart const&) override { word_ = u"part"; }
    void Visit(IGeometricSet const&) override { word_ = u"geometric set"; }

    // The words are literals, so the view stays valid after the visitor is gone.
    std::u16string_view Word() const { return word_; }

private:
    std::u16string_view word_;
};

} // namespace

UTF8String UndefinedName(std::string_view kindWord)
{
    return UTF8String(kindWord) + "_name_undefined";
}

UTF16String GetDefaultObjectName(IObject const* object, UTF16String const& name)
{
    // Comes before the test for a name because the type is added to named objects too: type
    // "IfcWall" and name "North" give "IfcWall::North", and an empty name gives "IfcWall".
    if (IAECDomainData const* const data = ExporterUtil::AECDataOf(object)) {
        UTF16String type = ToUTF16(data->SourceType());
        return name.IsEmpty() ? type : std::move(type) + u"::" + name;
    }
    // Past this point the name is empty and there is an object to visit.
    if (!name.IsEmpty() || !object)
        return name;

    HierarchicalObjectDefaultNamer namer;
    object->AcceptVisitor(namer);
    return namer.Word();
}

} // namespace QMX
