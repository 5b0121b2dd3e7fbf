// What all the objects of a design have in common.
//
// A source owns its objects and outlives the consumer, so every reference, pointer and span that a query
// answers stays valid for the whole conversion. A list that an object does not have is empty.
#pragma once

#include "host/Answers.h"
#include "host/IdSet.h"
#include "host/Kinds.h"
#include "host/ObjectVisitor.h"
#include "host/Transforms.h"
#include "host/Units.h"

#include <unordered_map>

namespace QMX {

/// Ordered so that each interface covers consecutive kinds.
enum class ObjectKind {
    PolygonMesh,
    Curve,
    Point,
    PointCloud,
    ExtensionGeometry,
    Brep,
    Instance,
    GeometricSet,
    Sketch,
    AnnotationCallout,
    AnnotationCalloutElement,
    Assembly,
    Part,
    File,
    Group,
    Material,
    RenderStyle,
    MaterialTexture,
    DecalMaterialTexture,
    Layer,
    Config,
    AssemblyConfig,
    Camera,
    View,
    Light,
    GenericObject,
    Animation,
    AssemblyFeatureOverride,
    Lod,
    CoordSys,
    WorkPlane,
    WorkAxis,
    WorkPoint,
};

/// The generation of the rules by which change keys are computed.
enum class SnapshotVersionEnum { Version7 = 7 };

namespace ExtensionDataTypeIds {

inline constexpr std::string_view kExtensionData_WantCommonRenderStyleFromMaterialX =
    "5D0B7C52-31E4-4B8A-9F67-A2C41E8D03B9";

} // namespace ExtensionDataTypeIds

/// One piece of an object's extension data. It borrows the text.
class ExtensionDataContent {
public:
    ExtensionDataContent() = default;
    ExtensionDataContent(std::string_view data, UnitTypeEnum lengthUnit)
        : data_(data), lengthUnit_(lengthUnit)
    {}

    std::string_view Data() const { return data_; }
    /// The unit into which lengths in the data are to be converted; `Unknown` when there is none.
    UnitTypeEnum LengthUnit() const { return lengthUnit_; }

private:
    std::string_view data_;
    UnitTypeEnum lengthUnit_ = UnitTypeEnum::Unknown;
};

/// What a field of engineering knows about an object; see "host/AECDomainData.h".
class IDomainData {
public:
    enum class DomainKind { Other, AEC, AECObject, AECTypeObject };

    virtual ~IDomainData() = default;
    virtual DomainKind Kind() const { return DomainKind::Other; }
};

class IObject {
public:
    virtual ~IObject() = default;

    virtual ObjectKind Kind() const = 0;
    virtual void AcceptVisitor(ObjectVisitor& visitor) const = 0;

    virtual UTF8String const& Id() const = 0;
    /// The display name.
    virtual UTF16String const& Name() const { return UTF16String::Empty(); }
    /// Ids that the universe's property provider resolves.
    virtual IdSet const& Properties() const { return IdSet::Empty(); }
    virtual IDomainData const* DomainData() const { return nullptr; }

    virtual IsValueSpecifiedEnum ExtensionDataByTypeId(std::string_view typeId,
                                                       ExtensionDataContent& content) const;
    /// A text that is the same for objects with the same content.
    virtual IsValueSpecifiedEnum ChangeKey(SnapshotVersionEnum version, UTF8String& key) const;
};

/// Borrowed objects by id.
using ObjectMap = std::unordered_map<UTF8String, IObject*, HashUtil::AStringHash, std::equal_to<>>;

class ITransformable {
public:
    virtual ~ITransformable() = default;

    /// From the object's coordinates to its parent's; null for none.
    virtual Matrix3d const* Transform() const { return nullptr; }
};

class IUnit {
public:
    virtual ~IUnit() = default;

    /// The unit of the object's coordinates.
    virtual IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const;
    /// The unit in which its author sees lengths.
    virtual IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const;
};

class IVisible {
public:
    virtual ~IVisible() = default;

    virtual bool IsVisible() const { return true; }
};

/// A placed object, a model, a group or a material.
class IStyledObject : public IObject {
public:
    static constexpr KindRange<ObjectKind> kKinds{ObjectKind::PolygonMesh, ObjectKind::Material};

    /// Ids of render styles, and after them of decal textures.
    virtual IdSet const& Styles() const { return IdSet::Empty(); }
    virtual IdSet const& Materials() const { return IdSet::Empty(); }
};

/// A geometry, an instance, a geometric set, a sketch, a callout or a callout's element.
/// These are the only objects with a transform or a visibility.
class IPlacedObject : public IStyledObject, public ITransformable, public IUnit, public IVisible {
public:
    static constexpr KindRange<ObjectKind> kKinds{ObjectKind::PolygonMesh,
                                                  ObjectKind::AnnotationCalloutElement};
};

/// Makes `Interface` the object of one kind. `LastKind` is that of its last sub-interface.
template <class Interface, class Base, ObjectKind OwnKind, ObjectKind LastKind = OwnKind>
class ObjectOfKind : public Base {
public:
    static constexpr KindRange<ObjectKind> kKinds{OwnKind, LastKind};

    ObjectKind Kind() const override { return OwnKind; }
    void AcceptVisitor(ObjectVisitor& visitor) const override
    {
        visitor.Visit(static_cast<Interface const&>(*this));
    }
};

} // namespace QMX
