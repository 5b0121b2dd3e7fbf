#include "kpx/tree/NodeWriter.h"

#include "extension_data/Origin.h"

namespace QMX {

OpenNode::OpenNode(NodeWriter& writer, std::optional<UTF8String> const& externalId,
                   NodePlacement const& placement, WalkPosition const& at)
    : at_(at), transform_(writer.units_.ToRootTransform(placement.matrix)),
      frame_(writer.bounds_, transform_.get()), path_(at.databasePath, placement.encodedId),
      node_(at.parent.createInnerNode(transform_.get())), level_(at.entityId.PushDatabaseId([&] {
          return node_ ? writer.entities_.RegisterEntity(at.databasePath, externalId) : 0;
      }))
{
    if (node_)
        node_->setDatabaseID(at.entityId.CurrentId());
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
    if (!data || !usedExternalIds_.insert(data->ExternalId()).second)
        return std::nullopt;
    return data->ExternalId();
}

} // namespace QMX
