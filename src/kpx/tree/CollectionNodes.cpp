/*
 * Finds or makes the node under which an instance of a given type is placed. The caller owns the
 * map and passes the same one for all members of a spatial element, which is what makes them share
 * nodes. An instance without a type, like one that is not collected, gets its own parent back.
 */
#include "kpx/tree/CollectionNodes.h"

#include "host/AECSourceTypeUtils.h"
#include "host/StringUtil.h"
#include "toolkit/DomainData.h"

namespace QMX {
namespace {

bool IsCollected(std::string_view type)
{
    namespace IFC = AECSourceTypeUtils::IFC;
    return !type.empty() && (!IFC::IsSpatialElement(type) || IFC::IsSpace(type));
}

} // namespace

TreeNode* CollectionNodes::CreateCollectionNodes(KPXAECCollectionMap& collections, IInstance const& instance,
                                                 WalkPosition const& at)
{
    UTF8String const& type = ExporterUtil::SourceTypeOf(&instance);
    if (!IsCollected(type))
        return &at.parent;

    // The reference lets the new node fill its slot in the map. After a refusal the slot stays
    // null, so the next instance of that type tries again.
    TreeNode*& collection = collections[type];
    if (!collection)
        collection = Create(instance, type, at);
    return collection;
}

TreeNode* CollectionNodes::Create(IInstance const& firstMember, UTF8String const& type,
                                  WalkPosition const& at)
{
    // The first member's id keeps apart the folders of one type that belong to different spatial
    // elements.
    OpenNode const node =
        nodes_.OpenFolder(StringUtil::ToBase64(firstMember.Id()) + StringUtil::ToBase64(type), at);
    if (!node)
        return nullptr;

    if (node.OwnsEntity()) {
        entities_.WriteEntityNames(
            node.Entity(),
            {.displayName = ToUTF16(type), .kindWord = "collection", .parent = node.ParentEntity()});
        entities_.WriteNodeFlags(node.Entity(), NodeFlags::Collection);
    }
    return &node.Node();
}

} // namespace QMX
