// How a building material is put together from others.
#pragma once

#include "host/Answers.h"
#include "host/Kinds.h"
#include "host/Units.h"
#include "host/Vectors.h"

namespace QMX {

// The order carries meaning, because As tests a KindRange: Layer and Member must stay adjacent,
// and so must the sets. A new set placed before PieceSet falls within the range of
// IMaterialSetData, while one added after it does not.
enum class MaterialDataKind { Layer, Member, LayerSet, ProfileSet, PieceSet };

// As compares Kind with the kKinds of the target and then casts statically, so a class must derive
// from the interface that its kind stands for.
class IMaterialData {
public:
    virtual ~IMaterialData() = default;

    virtual MaterialDataKind Kind() const = 0;
    virtual UTF16String const& Name() const = 0;
    virtual IsValueSpecifiedEnum Description(UTF16String& description) const = 0;
};

/// A layer, a profile or a piece.
class IMaterialMemberData : public IMaterialData {
public:
    static constexpr KindRange<MaterialDataKind> kKinds{MaterialDataKind::Layer, MaterialDataKind::Member};
    // Not final, because a layer overrides it with its own kind; other members keep this one.
    MaterialDataKind Kind() const override { return MaterialDataKind::Member; }

    /// The id of the `IMaterial` that it is made of.
    virtual IsValueSpecifiedEnum MaterialId(UTF8String& id) const = 0;
};

class IMaterialLayerData : public IMaterialMemberData {
public:
    // Hides the wider range of the base. Without it, As for this type would use the inherited
    // range, accept a plain Member and cast it to a layer that it is not.
    static constexpr KindRange<MaterialDataKind> kKinds{MaterialDataKind::Layer};
    MaterialDataKind Kind() const final { return kKinds.first; }

    virtual double Thickness() const = 0;
    virtual UnitTypeEnum ThicknessUnit() const = 0;
    virtual IsValueSpecifiedEnum OffsetDirection(Vector& direction) const = 0;
    virtual IsValueSpecifiedEnum StartOffset(double& offset) const = 0;
    virtual IsValueSpecifiedEnum EndOffset(double& offset) const = 0;
    virtual IsValueSpecifiedEnum IsVentilated(bool& ventilated) const = 0;
    virtual IsValueSpecifiedEnum Priority(std::size_t& priority) const = 0;
    virtual IsValueSpecifiedEnum Category(UTF16String& category) const = 0;
};

/// A set of layers, profiles or pieces.
class IMaterialSetData : public IMaterialData {
public:
    // Takes in ProfileSet, which lies between the two ends.
    static constexpr KindRange<MaterialDataKind> kKinds{MaterialDataKind::LayerSet,
                                                        MaterialDataKind::PieceSet};

    virtual std::size_t MemberCount() const = 0;
    /// Null past the end.
    virtual IMaterialMemberData const* MemberAt(std::size_t index) const = 0;
};

class IMaterialLayerSetData : public IMaterialSetData {
public:
    static constexpr KindRange<MaterialDataKind> kKinds{MaterialDataKind::LayerSet};
    MaterialDataKind Kind() const final { return kKinds.first; }

    // Narrows the return type, so callers that know the set get layers without a cast. This
    // compiles only while IMaterialLayerData is complete here and derives from
    // IMaterialMemberData.
    IMaterialLayerData const* MemberAt(std::size_t index) const override = 0;
    virtual IsValueSpecifiedEnum TotalThickness(double& thickness) const = 0;
    virtual UnitTypeEnum ThicknessUnit() const = 0;
};

class IMaterialProfileSetData : public IMaterialSetData {
public:
    static constexpr KindRange<MaterialDataKind> kKinds{MaterialDataKind::ProfileSet};
    MaterialDataKind Kind() const final { return kKinds.first; }
};

class IMaterialPieceSetData : public IMaterialSetData {
public:
    static constexpr KindRange<MaterialDataKind> kKinds{MaterialDataKind::PieceSet};
    MaterialDataKind Kind() const final { return kKinds.first; }
};

} // namespace QMX
