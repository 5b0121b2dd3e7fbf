// The nodes of the manifest. A node is owned by its parent, and so lives as long as the document.
#pragma once

#include "package/CameraDefinition.h"
#include "package/core/UTF8String.h"

#include <memory>
#include <optional>
#include <vector>

namespace zantrell::nimbrel::package {
class JsonWriter;
class Package;
} // namespace zantrell::nimbrel::package

namespace zantrell::nimbrel::folivant {

using core::string::UTF8String;

class DesignTreeFolderNode;
class DesignTreeGeometry2dNode;
class DesignTreeGeometry3dNode;
class DesignTreeResourceNode;
class DesignTreeView3dNode;

enum class MessageType { Warning = 1, Error = 2 };

class DesignTreeNode {
public:
    virtual ~DesignTreeNode() = default;
    DesignTreeNode(DesignTreeNode const&) = delete;
    DesignTreeNode& operator=(DesignTreeNode const&) = delete;

    /// These append a child.
    DesignTreeFolderNode* createFolderNode(UTF8String const& name);
    DesignTreeGeometry3dNode* createGeometry3dNode(UTF8String const& name);
    DesignTreeGeometry2dNode* createGeometry2dNode(UTF8String const& name);
    DesignTreeView3dNode* createView3dNode(UTF8String const& name);
    DesignTreeResourceNode* createResourceNode();

    /// A new node has a fresh GUID.
    void setGUID(UTF8String const& guid) { guid_ = guid; }
    UTF8String const& getGUID() const { return guid_; }

    void setRole(UTF8String const& role) { role_ = role; }
    void setStatus(UTF8String const& status) { status_ = status; }
    void setUseAsDefault(bool useAsDefault) { useAsDefault_ = useAsDefault; }
    void setProgress(UTF8String const& progress) { progress_ = progress; }

    /// The text is stored as it is; a viewer puts the arguments in place of its "{0}" and "{1}".
    void addMessage(MessageType type, UTF8String const& text, UTF8String const& id,
                    UTF8String const& argument, UTF8String const& secondArgument);

protected:
    DesignTreeNode(char const* type, UTF8String name);

    /// Writes the node and everything below it.
    void Write(package::JsonWriter& json) const;

private:
    struct Message {
        MessageType type;
        UTF8String id, text, argument, secondArgument;
    };

    virtual void WriteOwnMembers(package::JsonWriter&) const {}

    template <class Node, class... Arguments>
    Node* Append(Arguments const&... arguments);

    char const* type_;
    UTF8String name_;
    UTF8String guid_;
    UTF8String role_;
    UTF8String status_;
    UTF8String progress_;
    bool useAsDefault_ = false;
    std::vector<Message> messages_;
    std::vector<std::unique_ptr<DesignTreeNode>> children_;
};

class DesignTreeFolderNode final : public DesignTreeNode {
public:
    explicit DesignTreeFolderNode(UTF8String const& name) : DesignTreeNode("folder", name) {}
};

class DesignTreeGeometry2dNode final : public DesignTreeNode {
public:
    explicit DesignTreeGeometry2dNode(UTF8String const& name) : DesignTreeNode("geometry2d", name) {}
};

class DesignTreeGeometry3dNode final : public DesignTreeNode {
public:
    explicit DesignTreeGeometry3dNode(UTF8String const& name) : DesignTreeNode("geometry3d", name) {}

    void setViewableID(UTF8String const& id) { viewableId_ = id; }

    /// Appends a resource for the package's document, whose URN is `path` followed by the document's name.
    /// Keeps no pointer to the package.
    void addHBNResources(package::Package const& package, UTF8String const& path);

private:
    void WriteOwnMembers(package::JsonWriter& json) const override;

    UTF8String viewableId_;
};

class DesignTreeView3dNode final : public DesignTreeNode {
public:
    explicit DesignTreeView3dNode(UTF8String const& name) : DesignTreeNode("view3d", name) {}

    /// The camera is copied; null stands for none.
    void setCamera(package::CameraDefinition const* camera);

private:
    void WriteOwnMembers(package::JsonWriter& json) const override;

    std::optional<package::CameraDefinition> camera_;
};

class DesignTreeResourceNode final : public DesignTreeNode {
public:
    DesignTreeResourceNode() : DesignTreeNode("resource", {}) {}

    void setBubbleURN(UTF8String const& urn) { urn_ = urn; }
    void setMIMEType(UTF8String const& type) { mimeType_ = type; }

private:
    void WriteOwnMembers(package::JsonWriter& json) const override;

    UTF8String urn_;
    UTF8String mimeType_;
};

} // namespace zantrell::nimbrel::folivant
