// The hierarchy of a design in memory.
#pragma once

#include "host/Geometry.h"
#include "host/Structure.h"
#include "source/FileFacts.h"
#include "source/Object.h"

namespace source {

// Adds file properties, cameras and views to what the bases provide. `Self` is the final class
// itself, so a chain such as `WithCamera(...).Active()` keeps the concrete type instead of falling
// back to a base. The bases depend on template parameters, which is why their members are reached
// through `this->`; unqualified, `Set` or `Append` would not be found.
template <class Self, class Interface>
class Model : public WithChildren<Self, WithUnits<Self, StyledObject<Self, Interface>>> {
public:
    using WithChildren<Self, WithUnits<Self, StyledObject<Self, Interface>>>::WithChildren;

    Self& WithFileProperties(FileFacts facts)
    {
        return this->Set(fileProperties_, MakeFileProperties(std::move(facts)));
    }
    Self& WithCamera(UTF8String id) { return this->Append(cameraIds_, {std::move(id)}); }
    Self& WithView(UTF8String id) { return this->Append(viewIds_, {std::move(id)}); }

    // Each of these makes an assembly or a part the root of a DGN model.

    Self& AsDgnModel() { return this->With(QMX::DgnExtensionData::ModelInfo{.isRoot = true}); }

    // Marks the model as a root as well, so `AsDgnModel` need not be called too. Without arguments
    // the result is a two-dimensional sheet with no definition and an annotation scale of 1.
    Self& AsDgnSheet(std::optional<QMX::DgnExtensionData::SheetDefinition> definition = {},
                     double annotationScale = 1)
    {
        namespace dgn = QMX::DgnExtensionData;
        // Designated initializers have to follow the order in which `ModelInfo` declares its
        // fields.
        return this->With(dgn::ModelInfo{.modelType = dgn::ModelTypeEnum::Sheet,
                                         .dimensionType = dgn::DimensionTypeEnum::TwoD,
                                         .isRoot = true,
                                         .sheet = std::move(definition),
                                         .annotationScale = annotationScale});
    }

    /// Makes it the DGN model that opens first.
    Self& Active() { return this->With(QMX::DgnExtensionData::ActiveModel{.active = true}); }

    // Null until `WithFileProperties` has run. The model keeps ownership, so the pointer is valid
    // no longer than the model.
    QMX::IFileProperties const* FileProperties() const override { return fileProperties_.get(); }
    IdSet const& CameraIds() const override { return cameraIds_; }
    IdSet const& ViewIds() const override { return viewIds_; }

private:
    std::unique_ptr<QMX::IFileProperties> fileProperties_;
    IdSet cameraIds_;
    IdSet viewIds_;
};

class Part final : public Model<Part, QMX::IPart> {
public:
    using Model::Model;
};

class Assembly final : public Model<Assembly, QMX::IAssembly> {
public:
    using Model::Model;

    // The path and the flag become one new entry at the end. Nothing is merged: a second call with
    // the same path leaves two entries, in call order.
    Assembly& WithVisibilityOverride(IdSet path, bool visible)
    {
        visibilityOverrides_.push_back({std::move(path), visible});
        return *this;
    }

    Assembly& WithStyleOverride(IdSet path, IdSet styleIds)
    {
        // The kind is fixed to `Override` here, so a caller gives just the path and the styles.
        styleOverrides_.push_back({std::move(path), {QMX::NetStylesKind::Override, std::move(styleIds)}});
        return *this;
    }

    Assembly& WithConfiguration(UTF8String id) { return Append(configurationIds_, {std::move(id)}); }

    // A view into the vector, not a copy. A later `WithVisibilityOverride` may reallocate it, so
    // finish building the assembly before holding on to the span.
    std::span<QMX::VisibilityOverride const> VisibilityOverrides() const override
    {
        return visibilityOverrides_;
    }
    std::span<QMX::StyleOverride const> StyleOverrides() const override { return styleOverrides_; }
    IdSet const& ConfigurationIds() const override { return configurationIds_; }

private:
    std::vector<QMX::VisibilityOverride> visibilityOverrides_;
    std::vector<QMX::StyleOverride> styleOverrides_;
    IdSet configurationIds_;
};

class File final : public Model<File, QMX::IFile> {
public:
    using Model::Model;

    File& AsDocumentRoot() { return Set(isRoot_, true); }
    File& WithGroup(UTF8String id) { return Append(groupIds_, {std::move(id)}); }

    bool IsDocumentRoot() const override { return isRoot_; }
    IdSet const& GroupIds() const override { return groupIds_; }

private:
    IdSet groupIds_;
    // False by default, so a file is an ordinary one until `AsDocumentRoot` is called.
    // `KPXConsumerImpl::Handle` exports the two kinds by different paths.
    bool isRoot_ = false;
};

class Instance final : public PlacedObject<Instance, QMX::IInstance> {
public:
    // The child is referred to by id, not by pointer, so it may be created before or after the
    // instance. No method here changes it later.
    Instance(UTF8String id, UTF8String childId) : PlacedObject(std::move(id)), childId_(std::move(childId)) {}

    UTF8String const& ChildId() const override { return childId_; }

private:
    UTF8String childId_;
};

/// A placed object that is nothing but its children.
template <class Interface>
class Container final
    : public WithChildren<Container<Interface>, PlacedObject<Container<Interface>, Interface>> {
public:
    using WithChildren<Container, PlacedObject<Container, Interface>>::WithChildren;
};

using GeometricSet = Container<QMX::IGeometricSet>;
using ExtensionGeometry = Container<QMX::IExtensionGeometry>;
using Callout = Container<QMX::IAnnotationCallout>;
using CalloutElement = Container<QMX::IAnnotationCalloutElement>;

class Sketch final : public PlacedObject<Sketch, QMX::ISketch> {
public:
    Sketch(UTF8String id, IdSet curveIds) : PlacedObject(std::move(id)), curveIds_(std::move(curveIds)) {}

    IdSet const& CurveIds() const override { return curveIds_; }

private:
    IdSet curveIds_;
};

class Group final : public StyledObject<Group, QMX::IGroup> {
public:
    // The members given here are a start; `WithMember` adds to them.
    Group(UTF8String id, IdSet memberIds) : StyledObject(std::move(id)), memberIds_(std::move(memberIds)) {}

    Group& WithMember(UTF8String id) { return Append(memberIds_, {std::move(id)}); }
    /// Makes it a type object, such as an "IfcWallType".
    Group& AsIfcType(UTF8String type) { return WithDomainData(MakeIfcTypeObjectData(std::move(type))); }

    IdSet const& MemberIds() const override { return memberIds_; }

private:
    IdSet memberIds_;
};

// Derives from `Object` rather than `StyledObject`, so it holds its style ids itself.
class Layer final : public Object<Layer, QMX::ILayer> {
public:
    Layer(UTF8String id, std::int32_t index, IdSet memberIds)
        : Object(std::move(id)), index_(index), memberIds_(std::move(memberIds))
    {}

    Layer& WithMember(UTF8String id) { return Append(memberIds_, {std::move(id)}); }
    Layer& WithStyle(UTF8String id) { return Append(styleIds_, {std::move(id)}); }

    std::int32_t Index() const override { return index_; }
    IdSet const& MemberIds() const override { return memberIds_; }
    IdSet const& StyleIds() const override { return styleIds_; }

private:
    std::int32_t index_;
    IdSet memberIds_;
    IdSet styleIds_;
};

class Configuration final : public WithChildren<Configuration, Object<Configuration, QMX::IAssemblyConfig>> {
public:
    // `type` has no default: a caller without a type has to pass `std::nullopt`.
    Configuration(UTF8String id, std::optional<QMX::ConfigTypeEnum> type, IdSet children)
        : WithChildren(std::move(id), std::move(children)), type_(type)
    {}

    IsValueSpecifiedEnum Type(QMX::ConfigTypeEnum& type) const override { return QMX::Answer(type_, type); }

private:
    std::optional<QMX::ConfigTypeEnum> type_;
};

} // namespace source
