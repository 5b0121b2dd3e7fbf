// The roots: a document, or the models and sheets of a DGN source.

#include "hostile/Traits.h"

namespace fuzz {
namespace {

using QMX::IdSet;
using QMX::UTF8String;

/// Answers an instance that nests a component about as deep as a walk may go.
UTF8String AddDeepChain(Draft& draft)
{
    UTF8String component = draft.ids.Earlier(Kind::Component);
    // The count goes down, so with 127 the innermost assembly is "deep127" and the outermost
    // "deep1". Each level holds an instance of the component made just before it, which has to
    // exist first.
    for (std::size_t level = draft.in.OneOf({127, 255, 260}); level > 0; --level) {
        UTF8String const name = "deep" + std::to_string(level);
        component =
            draft.design.AddAssembly(name, {draft.design.AddInstance(name + "/instance", component)}).Id();
    }
    return draft.design.AddInstance("deep", component);
}

IdSet AnyContents(Draft& draft)
{
    IdSet children = draft.ids.SomeEarlier(3, {Kind::Instance});
    children.Append(draft.ids.SomeEarlier(4, {Kind::Component, Kind::Container, Kind::Body, Kind::Curve}));
    // Needs two unlikely draws together, since one chain adds up to 260 assemblies to the design.
    if (draft.in.Hostile() && draft.in.OneIn(20))
        children.AddWithoutUniquenessCheck(AddDeepChain(draft));
    return children;
}

void AddDocument(Draft& draft)
{
    IdSet children = AnyContents(draft);
    // In IFC, five times in six a building replaces the contents drawn above. The sixth case falls
    // through to the next test, so about one IFC document in 18 keeps its contents loose.
    if (draft.isIfc && !draft.in.OneIn(6))
        children = {AddBuilding(draft)};
    else if (!draft.in.OneIn(3))
        children = {Modelled(draft, draft.design.AddAssembly(draft.ids.New(Kind::Component), children))};

    source::File& file = Modelled(draft, draft.design.AddRootFile(draft.ids.New(Kind::Other), children));
    AttachDocumentData(draft, file);
    // Groups are drawn from those that an earlier stage made; AddRoots runs last for this reason.
    for (UTF8String const& group : draft.ids.SomeEarlier(4, {Kind::Group}))
        file.WithGroup(group);
    if (draft.isIfc)
        file.AsIfc("IfcFile");
}

void AddDgnModel(Draft& draft)
{
    IdSet const children = AnyContents(draft);
    UTF8String const id = draft.ids.New(Kind::Other);
    if (draft.in.OneIn(3))
        AttachDgnRootData(draft.in, Modelled(draft, draft.design.AddPart(id, children)));
    else
        AttachDgnRootData(draft.in, Modelled(draft, draft.design.AddAssembly(id, children)));
}

} // namespace

void AddRoots(Draft& draft)
{
    draft.in.StartSection();
    bool const isDgn = draft.in.OneIn(draft.isIfc ? 10 : 2);
    if (isDgn)
        draft.Repeat(1, 3, AddDgnModel);
    // With a sound draw this adds a document exactly when there are no DGN models, so the roots
    // are of one sort. With a hostile draw it is reversed: a document joins the models, or there
    // is neither.
    if (isDgn == draft.in.Hostile())
        draft.Repeat(1, 1, AddDocument);
    // Drawn afresh, so it may add a second document, or the one root of a design that has none so
    // far.
    if (draft.in.Hostile())
        draft.Repeat(1, 1, draft.in.OneOf({AddDocument, AddDgnModel}));
}

} // namespace fuzz
