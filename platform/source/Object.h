// What the in-memory objects share. Every setter answers the object, so that a description is one chain.
#pragma once

#include "extension_data/Dgn.h"
#include "host/AECDomainData.h"

#include <memory>
#include <utility>
#include <vector>

namespace source {

using QMX::IdSet;
using QMX::IsValueSpecifiedEnum;
using QMX::Position;
using QMX::UnitTypeEnum;
using QMX::UTF16String;
using QMX::UTF8String;
using QMX::Vector;

/// The extension data of one object.
class Extensions {
public:
    /// Replaces earlier data of that type.
    void Attach(std::string_view typeId, UTF8String text, UnitTypeEnum lengthUnit = UnitTypeEnum::Unknown);

protected:
    IsValueSpecifiedEnum FindExtension(std::string_view typeId, QMX::ExtensionDataContent& content) const;

private:
    struct Entry {
        UTF8String typeId;
        UTF8String text;
        UnitTypeEnum lengthUnit;
    };

    std::vector<Entry> entries_;
};

/// What an IFC object says besides its type.
struct IfcFacts {
    std::optional<UTF8String> typeObjectId;
    std::shared_ptr<QMX::OwnerHistoryData const> ownerHistory;
};

/// A project, a building, a storey and a grid get their role from the type's name.
std::unique_ptr<QMX::IAECObjectData> MakeIfcObjectData(UTF8String type, IfcFacts facts);
std::unique_ptr<QMX::IAECTypeObjectData> MakeIfcTypeObjectData(UTF8String type);

template <class Self, class Interface>
class Object : public Interface, public Extensions {
public:
    explicit Object(UTF8String id) : id_(std::move(id)) {}

    /// An object stands for its id wherever one is asked for.
    operator UTF8String const&() const { return id_; }

    Self& Named(std::string_view name) { return Set(name_, QMX::ToUTF16(name)); }
    Self& WithChangeKey(UTF8String key) { return Set(changeKey_, std::move(key)); }
    Self& WithProperty(UTF8String id) { return Append(properties_, {std::move(id)}); }
    Self& WithProperties(IdSet const& ids) { return Append(properties_, ids); }

    Self& AsIfc(UTF8String type, IfcFacts facts = {})
    {
        return WithDomainData(MakeIfcObjectData(std::move(type), std::move(facts)));
    }
    Self& WithDomainData(std::unique_ptr<QMX::IDomainData> data) { return Set(domainData_, std::move(data)); }

    /// Attaches what a reader of "extension_data/" holds.
    template <class Reader>
    Self& With(Reader const& data, UnitTypeEnum lengthUnit = UnitTypeEnum::Unknown)
    {
        Attach(Reader::kTypeId, data.ToString(), lengthUnit);
        return This();
    }

    /// Attaches any text. The default serves for data that counts by being there.
    Self& WithExtension(std::string_view typeId, UTF8String text = "{}")
    {
        Attach(typeId, std::move(text));
        return This();
    }

    UTF8String const& Id() const override { return id_; }
    UTF16String const& Name() const override { return name_; }
    IdSet const& Properties() const override { return properties_; }
    QMX::IDomainData const* DomainData() const override { return domainData_.get(); }

    IsValueSpecifiedEnum ExtensionDataByTypeId(std::string_view typeId,
                                               QMX::ExtensionDataContent& content) const override
    {
        return FindExtension(typeId, content);
    }

    IsValueSpecifiedEnum ChangeKey(QMX::SnapshotVersionEnum, UTF8String& key) const override
    {
        return QMX::Answer(changeKey_, key);
    }

protected:
    Self& This() { return static_cast<Self&>(*this); }

    template <class Field, class Value>
    Self& Set(Field& field, Value&& value)
    {
        field = std::forward<Value>(value);
        return This();
    }

    Self& Append(IdSet& list, IdSet const& ids)
    {
        list.Append(ids);
        return This();
    }

private:
    UTF8String id_;
    UTF16String name_;
    IdSet properties_;
    std::optional<UTF8String> changeKey_;
    std::unique_ptr<QMX::IDomainData> domainData_;
};

template <class Self, class Interface>
class StyledObject : public Object<Self, Interface> {
public:
    using Object<Self, Interface>::Object;

    /// Each call appends an id.
    Self& WithStyle(UTF8String id) { return this->Append(styles_, {std::move(id)}); }
    Self& WithMaterial(UTF8String id) { return this->Append(materials_, {std::move(id)}); }

    IdSet const& Styles() const override { return styles_; }
    IdSet const& Materials() const override { return materials_; }

private:
    IdSet styles_;
    IdSet materials_;
};

/// Adds units to `Base`, which is an `Object` or a `StyledObject`.
template <class Self, class Base>
class WithUnits : public Base {
public:
    using Base::Base;

    /// The unit of the coordinates, which is also the display unit unless `DisplayedIn` names another.
    Self& InUnit(UnitTypeEnum unit) { return this->Set(unit_, unit); }
    Self& DisplayedIn(UnitTypeEnum unit) { return this->Set(displayUnit_, unit); }

    IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const override { return QMX::Answer(unit_, unit); }
    IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const override
    {
        return QMX::Answer(displayUnit_ ? displayUnit_ : unit_, unit);
    }

private:
    std::optional<UnitTypeEnum> unit_;
    std::optional<UnitTypeEnum> displayUnit_;
};

template <class Self, class Interface>
class PlacedObject : public WithUnits<Self, StyledObject<Self, Interface>> {
public:
    using WithUnits<Self, StyledObject<Self, Interface>>::WithUnits;

    /// These four act in the order of the calls.
    Self& Moved(Vector const& offset) { return Transformed(QMX::Transf::TranslateTransf(offset)); }
    Self& Rotated(double radians, Vector const& axis = {0, 0, 1})
    {
        return Transformed(QMX::Transf::RotateTransf(radians, axis));
    }
    Self& Scaled(double x, double y, double z) { return Transformed(QMX::Transf::ScaleTransf(x, y, z)); }
    Self& Transformed(QMX::Matrix3d const& matrix)
    {
        return this->Set(
            transform_,
            std::make_unique<QMX::Matrix3d>(
                transform_ ? QMX::TransformUtil::ConcatenateTransforms(*transform_, matrix) : matrix));
    }

    Self& Hidden() { return this->Set(visible_, false); }

    /// Marks it as drawn on a sheet, over everything of a lower priority.
    Self& WithPriority(std::int64_t priority)
    {
        return this->With(
            QMX::DgnExtensionData::GeometryInfo{.treatedAs2d = true, .displayPriority = priority});
    }

    QMX::Matrix3d const* Transform() const override { return transform_.get(); }
    bool IsVisible() const override { return visible_; }

private:
    std::unique_ptr<QMX::Matrix3d> transform_;
    bool visible_ = true;
};

/// Adds a list of children to `Base`.
template <class Self, class Base>
class WithChildren : public Base {
public:
    WithChildren(UTF8String id, IdSet children) : Base(std::move(id)), children_(std::move(children)) {}

    Self& WithChild(UTF8String id) { return this->Append(children_, {std::move(id)}); }

    IdSet const& ChildIds() const override { return children_; }

private:
    IdSet children_;
};

/// An object of a kind that has no queries, such as `Opaque<QMX::ILight>`.
template <class Interface>
class Opaque final : public Object<Opaque<Interface>, Interface> {
public:
    using Object<Opaque, Interface>::Object;
};

} // namespace source
