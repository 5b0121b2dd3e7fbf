// The objects that give a design its hierarchy. They name one another by id, and nothing has checked
// those ids: they may repeat, dangle or form cycles.
#pragma once

#include "host/NetAttributes.h"
#include "host/Object.h"

#include <span>

namespace QMX {

class IFileProperties;

/// What an assembly, a part and a file have in common.
class IModel : public IStyledObject, public IUnit {
public:
    static constexpr KindRange<ObjectKind> kKinds{ObjectKind::Assembly, ObjectKind::File};

    virtual IdSet const& ChildIds() const = 0;
    virtual IFileProperties const* FileProperties() const { return nullptr; }
    virtual IdSet const& CameraIds() const { return IdSet::Empty(); }
    virtual IdSet const& ViewIds() const { return IdSet::Empty(); }

    bool HasViews() const { return !ViewIds().IsEmpty(); }
};

/// The paths of both kinds of override start below the assembly that has them.
struct VisibilityOverride {
    IdSet path;
    bool visible = true;
};

struct StyleOverride {
    IdSet path;
    NetStylesInfo styles;
};

class IAssembly : public ObjectOfKind<IAssembly, IModel, ObjectKind::Assembly> {
public:
    virtual std::span<VisibilityOverride const> VisibilityOverrides() const { return {}; }
    virtual std::span<StyleOverride const> StyleOverrides() const { return {}; }
    /// Ids of its further representations, each an `IAssemblyConfig`.
    virtual IdSet const& ConfigurationIds() const { return IdSet::Empty(); }
    /// The id under which layers list the assembly as a member.
    virtual UTF8String const& LayerKey() const { return Id(); }
};

class IPart : public ObjectOfKind<IPart, IModel, ObjectKind::Part> {};

class IFile : public ObjectOfKind<IFile, IModel, ObjectKind::File> {
public:
    /// False for a file that the document refers to.
    virtual bool IsDocumentRoot() const = 0;
    virtual IdSet const& GroupIds() const { return IdSet::Empty(); }
};

/// One placement of an assembly, a part or a file.
class IInstance : public ObjectOfKind<IInstance, IPlacedObject, ObjectKind::Instance> {
public:
    virtual UTF8String const& ChildId() const = 0;
};

class IGeometricSet : public ObjectOfKind<IGeometricSet, IPlacedObject, ObjectKind::GeometricSet> {
public:
    virtual IdSet const& ChildIds() const = 0;
};

class ISketch : public ObjectOfKind<ISketch, IPlacedObject, ObjectKind::Sketch> {
public:
    virtual IdSet const& CurveIds() const = 0;
};

class IAnnotationCallout
    : public ObjectOfKind<IAnnotationCallout, IPlacedObject, ObjectKind::AnnotationCallout> {
public:
    /// Ids of its elements.
    virtual IdSet const& ChildIds() const = 0;
};

class IAnnotationCalloutElement
    : public ObjectOfKind<IAnnotationCalloutElement, IPlacedObject, ObjectKind::AnnotationCalloutElement> {
public:
    /// Ids of its bodies.
    virtual IdSet const& ChildIds() const = 0;
};

/// Objects that belong together, outside the hierarchy. An IFC type object is a group too.
class IGroup : public ObjectOfKind<IGroup, IStyledObject, ObjectKind::Group> {
public:
    virtual IdSet const& MemberIds() const = 0;
};

class ILayer : public ObjectOfKind<ILayer, IObject, ObjectKind::Layer> {
public:
    virtual std::int32_t Index() const = 0;
    virtual IdSet const& MemberIds() const = 0;
    /// The styles that the layer lends to its members.
    virtual IdSet const& StyleIds() const { return IdSet::Empty(); }
};

enum class ConfigTypeEnum { Default = 0, Axis = 4, FootPrint = 5 };

class IConfig : public ObjectOfKind<IConfig, IObject, ObjectKind::Config, ObjectKind::AssemblyConfig> {
public:
    virtual IsValueSpecifiedEnum Type(ConfigTypeEnum& type) const = 0;
};

class IAssemblyConfig : public ObjectOfKind<IAssemblyConfig, IConfig, ObjectKind::AssemblyConfig> {
public:
    virtual IdSet const& ChildIds() const = 0;
};

} // namespace QMX
