/*
 * Opens inner nodes of the tree and ties each to an entity for as long as the returned OpenNode
 * lives. The openers differ in how they encode the id, whether they pass a matrix and whether an
 * external id may apply; they meet in CreateInnerNodeWithExternalId, which builds the uncopyable
 * OpenNode directly in the caller's storage. Its constructor places the node first and opens the
 * entity level second.
 */
#include "kpx/tree/NodeWriter.h"

#include "extension_data/Origin.h"

namespace QMX {

OpenNode::Placed::Placed(NodeWriter& writer, NodePlacement const& placement, WalkPosition const& at)
    : transform(writer.units_.ToRootTransform(placement.matrix)), frame(writer.bounds_, transform.get()),
      path(at.databasePath, placement.encodedId), node(at.parent.createInnerNode(transform.get()))
{}

OpenNode::OpenNode(NodeWriter& writer, std::optional<UTF8String> const& externalId,
                   NodePlacement const& placement, WalkPosition const& at)
    : at_(at), placed_(writer, placement, at), level_(OpenLevel(writer, externalId, placed_, at))
{
    // Reads the id only after `level_` is open; any earlier, the current id would still be that of
    // the enclosing node.
    if (placed_.node)
        placed_.node->setDatabaseID(at.entityId.CurrentId());
}

KPXEntityId::Level OpenNode::OpenLevel(NodeWriter& writer, std::optional<UTF8String> const& externalId,
                                       Placed const& placed, WalkPosition const& at)
{
    // A refused node yields 0, the value that stands for no entity.
    return at.entityId.PushDatabaseId(
        [&] { return placed.node ? writer.entities_.RegisterEntity(at.databasePath, externalId) : 0; });
}

OpenNode NodeWriter::Open(IPlacedObject const& object, WalkPosition const& at)
{
    return CreateInnerNode(object, {ids_.TranslateId(object.Id()), object.Transform()}, at);
}

OpenNode NodeWriter::OpenUnplaced(IObject const& object, WalkPosition const& at)
{
    return CreateInnerNode(object, {ids_.Encode(object.Id())}, at);
}

OpenNode NodeWriter::OpenFolder(std::string_view id, WalkPosition const& at)
{
    return CreateInnerNodeWithExternalId(std::nullopt, {ids_.Encode(id)}, at);
}

OpenNode NodeWriter::CreateInnerNode(IObject const& object, NodePlacement const& placement,
                                     WalkPosition const& at)
{
    return CreateInnerNodeWithExternalId(TakeExternalId(object), placement, at);
}

OpenNode NodeWriter::CreateInnerNodeWithExternalId(std::optional<UTF8String> const& externalId,
                                                   NodePlacement const& placement, WalkPosition const& at)
{
    return {*this, externalId, placement, at};
}

std::optional<UTF8String> NodeWriter::TakeExternalId(IObject const& object)
{
    auto const data = ReadExtensionData<WPNExtensionData::WPNExternalIdExtensionData>(object);
    if (!data)
        return std::nullopt;
    // If two nodes carry "A", the first gets "A" and the second gets none, so its database path
    // names it. The set lasts as long as the writer.
    bool const isFirstUse = usedExternalIds_.insert(data->ExternalId()).second;
    return isFirstUse ? std::optional(data->ExternalId()) : std::nullopt;
}

} // namespace QMX
