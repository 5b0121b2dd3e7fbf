// What objects of many kinds have. Each function answers the object that it was given.
#pragma once

#include "hostile/Draft.h"
#include "hostile/Extensions.h"

namespace fuzz {

// The last step for every object: Placed and Modelled both go through Measured and Styled and end
// here. The name is set each time, though it may be empty.
template <class Object>
Object& Described(Draft& draft, Object& object)
{
    object.Named(draft.in.Any<QMX::UTF8String>());
    if (draft.in.OneIn(2))
        object.WithProperties(draft.ids.SomeEarlier(4, {Kind::Property}));
    if (draft.in.OneIn(4))
        object.WithChangeKey(draft.in.OneIn(2) ? draft.in.Any<QMX::UTF8String>()
                                               : draft.ids.Ahead(Kind::Body));
    AttachCommonData(draft, object);
    return object;
}

template <class Object>
Object& Styled(Draft& draft, Object& object)
{
    // A loop, so an object may have several styles, or the same one twice. At one chance in three
    // for each further round, that makes half a style per object on average.
    while (draft.in.OneIn(3))
        object.WithStyle(draft.ids.Earlier(Kind::Style));
    while (draft.in.OneIn(4))
        object.WithMaterial(draft.ids.Earlier(Kind::Material));
    return Described(draft, object);
}

template <class Object>
Object& Measured(Choices& in, Object& object)
{
    // The two units are drawn apart, so an object may have a display unit without a unit of its
    // own.
    if (in.OneIn(2))
        object.InUnit(in.Any<QMX::UnitTypeEnum>());
    if (in.OneIn(4))
        object.DisplayedIn(in.Any<QMX::UnitTypeEnum>());
    return object;
}

template <class Object>
Object& Placed(Draft& draft, Object& object)
{
    if (draft.in.OneIn(2))
        object.Transformed(draft.in.Any<QMX::Matrix3d>());
    if (draft.in.OneIn(12))
        object.Hidden();
    return Styled(draft, Measured(draft.in, object));
}

/// For a part, an assembly or a file.
template <class Object>
Object& Modelled(Draft& draft, Object& object)
{
    if (draft.in.OneIn(4))
        object.WithFileProperties(AnyFileFacts(draft.in));
    while (draft.in.OneIn(3))
        object.WithCamera(draft.ids.Earlier(Kind::Camera));
    while (draft.in.OneIn(3))
        object.WithView(draft.ids.Earlier(Kind::View));
    // Comes before Styled, which ends in AttachCommonData, so a component's own data are attached
    // ahead of the common data.
    AttachComponentData(draft, object);
    return Styled(draft, Measured(draft.in, object));
}

} // namespace fuzz
