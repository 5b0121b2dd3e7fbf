// Cameras and saved views.

#include "hostile/Traits.h"

namespace fuzz {
namespace {

// Adds cameras and then views to a draft, with values drawn from the draft's input. Cameras come
// first so that the earlier ids drawn for a view can include them.
void AddCamera(Draft& draft)
{
    source::CameraFacts facts;
    draft.in.Fill(facts.eye, facts.direction, facts.up, facts.perspective, facts.targetDistance,
                  facts.aspectRatio, facts.viewAngle, facts.orthographicHeight);
    Described(draft, Measured(draft.in, draft.design.AddCamera(draft.ids.New(Kind::Camera), facts)));
}

void AddView(Draft& draft)
{
    Ids& ids = draft.ids;
    source::View& view =
        Described(draft, draft.design.AddView(ids.New(Kind::View), ids.SomeEarlier(2, {Kind::Camera})));
    if (draft.in.OneIn(3))
        view.Active();
    // The draw comes before the first override, so a view may end up with none.
    while (!draft.in.OneIn(4))
        view.WithOverride({ids.SomeAhead(2, {Kind::Instance, Kind::Instance, Kind::Body}),
                           ids.SomeEarlier(2, {Kind::Style, Kind::Material}), draft.in.Any<bool>()});
}

} // namespace

void AddViews(Draft& draft)
{
    draft.Repeat(0, 2, AddCamera);
    draft.Repeat(0, 2, AddView);
}

} // namespace fuzz
