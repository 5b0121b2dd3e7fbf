/*
 * Builds a tree of typed nodes and writes it as nested JSON objects. The create methods all go
 * through Append, which leaves ownership with the parent and hands back a plain pointer for
 * further setup. Write emits the common members, lets the derived class add its own through
 * WriteOwnMembers, then recurses into the children.
 */
#include "folivant/DesignTreeNode.h"

#include "package/Package.h"
#include "package/core/UUID.h"
#include "package/io/CameraJson.h"
#include "package/io/JsonWriter.h"

namespace zantrell::nimbrel::folivant {

using package::JsonWriter;

// The type is kept as a bare pointer, so it must outlive the node; the derived classes pass string
// literals.
DesignTreeNode::DesignTreeNode(char const* type, UTF8String name)
    : type_(type), name_(std::move(name)), guid_(core::UUID::random().toString())
{}

template <class Node, class... Arguments>
Node* DesignTreeNode::Append(Arguments const&... arguments)
{
    // The pointer stays valid as children_ grows, because the vector moves the unique_ptrs and not
    // the nodes.
    return static_cast<Node*>(children_.emplace_back(std::make_unique<Node>(arguments...)).get());
}

DesignTreeFolderNode* DesignTreeNode::createFolderNode(UTF8String const& name)
{
    return Append<DesignTreeFolderNode>(name);
}

DesignTreeGeometry3dNode* DesignTreeNode::createGeometry3dNode(UTF8String const& name)
{
    return Append<DesignTreeGeometry3dNode>(name);
}

DesignTreeGeometry2dNode* DesignTreeNode::createGeometry2dNode(UTF8String const& name)
{
    return Append<DesignTreeGeometry2dNode>(name);
}

DesignTreeView3dNode* DesignTreeNode::createView3dNode(UTF8String const& name)
{
    return Append<DesignTreeView3dNode>(name);
}

DesignTreeResourceNode* DesignTreeNode::createResourceNode()
{
    return Append<DesignTreeResourceNode>();
}

void DesignTreeNode::addMessage(MessageType type, UTF8String const& text, UTF8String const& id,
                                UTF8String const& argument, UTF8String const& secondArgument)
{
    // Message holds id before text, the reverse of the parameters; both are strings, so a swap
    // here would still compile.
    messages_.push_back({type, id, text, argument, secondArgument});
}

void DesignTreeNode::Write(JsonWriter& json) const
{
    json.Member("type", type_).Member("guid", guid_).MemberIfSet("name", name_);
    json.MemberIfSet("role", role_).MemberIfSet("status", status_).MemberIfSet("progress", progress_);
    if (useAsDefault_)
        json.Member("useAsDefault", true);
    // Runs while this node's JSON object is still open, so overrides must add members to it and
    // not start an object of their own.
    WriteOwnMembers(json);
    json.ObjectsIfAny("messages", messages_, [&](Message const& message) {
        json.Member("type", message.type == MessageType::Error ? "error" : "warning");
        json.Member("id", message.id).Member("text", message.text);
        json.Member("argument", message.argument).MemberIfSet("secondArgument", message.secondArgument);
    });
    json.ObjectsIfAny("children", children_, [&](auto const& child) { child->Write(json); });
}

void DesignTreeGeometry3dNode::addHBNResources(package::Package const& package, UTF8String const& path)
{
    DesignTreeResourceNode* const document = createResourceNode();
    // No separator is added: a path of "out/" and a document named "a.gltf" give "out/a.gltf", so
    // the path must bring its own slash.
    document->setBubbleURN(path.str() + package.getDocumentName().str());
    document->setRole("graphics");
    document->setMIMEType("model/gltf+json");
    document->setStatus("success");
}

void DesignTreeGeometry3dNode::WriteOwnMembers(JsonWriter& json) const
{
    json.MemberIfSet("viewableId", viewableId_);
}

void DesignTreeView3dNode::setCamera(package::CameraDefinition const* camera)
{
    camera_ = camera != nullptr ? std::optional(*camera) : std::nullopt;
}

void DesignTreeView3dNode::WriteOwnMembers(JsonWriter& json) const
{
    if (camera_)
        package::WriteCamera(json.Key("camera"), *camera_);
}

void DesignTreeResourceNode::WriteOwnMembers(JsonWriter& json) const
{
    json.MemberIfSet("urn", urn_).MemberIfSet("mime", mimeType_);
}

} // namespace zantrell::nimbrel::folivant
