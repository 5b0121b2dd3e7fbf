/*
 * Turns plain facts about building materials into the QMX material interfaces. A single layer
 * keeps its facts as they are, while layers, profiles and pieces that form a set become the
 * members of a SetData, which owns them and gives them out by index. LayerSetData adds a total
 * thickness and a unit to that. The Make functions are the way in, and they hide the classes
 * behind IMaterialData.
 */
#include "source/MaterialFacts.h"

namespace source {
namespace {

using QMX::IsValueSpecifiedEnum;
using QMX::UTF16String;
using QMX::UTF8String;

// Serves both as a material of its own, through MakeLayerData, and as a member of a layer set.
class LayerData final : public QMX::IMaterialLayerData {
public:
    explicit LayerData(MaterialLayerFacts facts) : facts_(std::move(facts)) {}

    UTF16String const& Name() const override { return facts_.name; }
    double Thickness() const override { return facts_.thickness; }
    // The unit comes straight from the facts; the thickness is not converted.
    QMX::UnitTypeEnum ThicknessUnit() const override { return facts_.unit; }
    IsValueSpecifiedEnum Description(UTF16String& text) const override
    {
        return QMX::Answer(facts_.description, text);
    }
    IsValueSpecifiedEnum MaterialId(UTF8String& id) const override
    {
        return QMX::Answer(facts_.materialId, id);
    }
    IsValueSpecifiedEnum OffsetDirection(QMX::Vector& direction) const override
    {
        return QMX::Answer(facts_.offsetDirection, direction);
    }
    IsValueSpecifiedEnum StartOffset(double& offset) const override
    {
        return QMX::Answer(facts_.startOffset, offset);
    }
    IsValueSpecifiedEnum EndOffset(double& offset) const override
    {
        return QMX::Answer(facts_.endOffset, offset);
    }
    IsValueSpecifiedEnum IsVentilated(bool& ventilated) const override
    {
        return QMX::Answer(facts_.ventilated, ventilated);
    }
    IsValueSpecifiedEnum Priority(std::size_t& priority) const override
    {
        return QMX::Answer(facts_.priority, priority);
    }
    IsValueSpecifiedEnum Category(UTF16String& category) const override
    {
        return QMX::Answer(facts_.category, category);
    }

private:
    MaterialLayerFacts facts_;
};

/// A profile or a piece, which says nothing but what it is made of.
class MemberData final : public QMX::IMaterialMemberData {
public:
    explicit MemberData(UTF8String materialId) : materialId_(std::move(materialId)) {}

    UTF16String const& Name() const override { return UTF16String::Empty(); }
    IsValueSpecifiedEnum Description(UTF16String&) const override
    {
        return IsValueSpecifiedEnum::NotSpecified;
    }
    IsValueSpecifiedEnum MaterialId(UTF8String& id) const override { return QMX::Answer(materialId_, id); }

private:
    // The constructor always fills this, even from an empty id. It is an optional so that
    // MaterialId can answer through QMX::Answer as the other classes do.
    std::optional<UTF8String> materialId_;
};

// The part that the sets share. Interface is the kind of set to implement, and Member is the class
// stored for each element; it must fit the pointer type that the interface's MemberAt returns.
template <class Interface, class Member>
class SetData : public Interface {
public:
    // Each member is built directly from one element of the range: LayerData from the facts of a
    // layer, MemberData from a material id. The facts are copied, so the caller's may go away
    // afterwards, and an empty range makes a set without members.
    template <class Facts, class Members>
    SetData(Facts const& facts, Members const& members)
        : name_(facts.name), description_(facts.description), members_(members.begin(), members.end())
    {}

    UTF16String const& Name() const override { return name_; }
    IsValueSpecifiedEnum Description(UTF16String& text) const override
    {
        return QMX::Answer(description_, text);
    }
    std::size_t MemberCount() const override { return members_.size(); }
    Member const* MemberAt(std::size_t index) const override
    {
        // Points into members_, which does not change after construction, so the pointer is good
        // for as long as the set lives. With 2 members, index 2 gives null.
        return index < members_.size() ? &members_[index] : nullptr;
    }

private:
    UTF16String name_;
    std::optional<UTF16String> description_;
    std::vector<Member> members_;
};

class LayerSetData final : public SetData<QMX::IMaterialLayerSetData, LayerData> {
public:
    explicit LayerSetData(LayerSetFacts const& facts)
        : SetData(facts, facts.layers), totalThickness_(facts.totalThickness), unit_(facts.unit)
    {}

    IsValueSpecifiedEnum TotalThickness(double& thickness) const override
    {
        // Answers the total that the facts state and never adds up the layers. Layers of 0.1 and
        // 0.2 without a stated total do not make it 0.3.
        return QMX::Answer(totalThickness_, thickness);
    }
    // Belongs to the total; each layer reports a unit of its own, which may differ.
    QMX::UnitTypeEnum ThicknessUnit() const override { return unit_; }

private:
    std::optional<double> totalThickness_;
    QMX::UnitTypeEnum unit_;
};

} // namespace

std::unique_ptr<QMX::IMaterialData> MakeLayerData(MaterialLayerFacts facts)
{
    return std::make_unique<LayerData>(std::move(facts));
}

std::unique_ptr<QMX::IMaterialData> MakeLayerSetData(LayerSetFacts const& facts)
{
    return std::make_unique<LayerSetData>(facts);
}

std::unique_ptr<QMX::IMaterialData> MakeProfileSetData(MaterialSetFacts const& facts)
{
    // Profiles and pieces need nothing beyond SetData, so the two functions differ only in the
    // interface that they implement.
    return std::make_unique<SetData<QMX::IMaterialProfileSetData, MemberData>>(facts, facts.materialIds);
}

std::unique_ptr<QMX::IMaterialData> MakePieceSetData(MaterialSetFacts const& facts)
{
    return std::make_unique<SetData<QMX::IMaterialPieceSetData, MemberData>>(facts, facts.materialIds);
}

} // namespace source
