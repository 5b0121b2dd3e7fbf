#pragma once

#include "host/ConcurrentVector.h"
#include "host/Events.h"
#include "toolkit/DgnExtensionDataUtil.h"

#include <map>
#include <memory>
#include <unordered_map>

namespace zantrell::nimbrel::folivant {
class DesignTreeGeometry3dNode;
class DesignTreeNode;
class Folivant;
} // namespace zantrell::nimbrel::folivant

namespace zantrell::nimbrel::package {
class CameraDefinition;
class Package;
} // namespace zantrell::nimbrel::package

namespace QMX {

class KPXConsumerOptions;

/// Builds the manifest "bubble.json" while the exporters run, and collects the conversion's exceptions as its
/// messages. `OnExceptionEvent` may be called from any thread, everything else from one at a time.
class BubbleFileWriter final : public ITranslationEventListener {
public:
    using ScenePackage = zantrell::nimbrel::package::Package;

    struct Scene {
        /// The name of the package's folder, which holds the two files.
        UTF16String folder;
        /// Empty for the scene of a whole document.
        UTF16String modelName;
        UTF16String propertyDbFile;
        /// Empty when there is none.
        UTF16String aecModelDataFile;
        ViewableFolderKind kind = ViewableFolderKind::None;
        bool useAsDefault = false;
        UTF16String viewableId;
    };

    struct Sheet {
        /// The name of the package's folder, which holds the two files.
        UTF16String folder;
        UTF16String name;
        UTF16String propertyDbFile;
        ViewableFolderKind kind = ViewableFolderKind::None;
        UTF16String graphicsFile;
        bool useAsDefault = false;
    };

    /// Removes an earlier manifest. The output folder is empty or ends in a separator. The options are
    /// borrowed, and may be null.
    BubbleFileWriter(UTF16String const& outputFolder, UTF16String const& subFolder,
                     UTF16String const& sourcePath, KPXConsumerOptions const* options);
    /// Writes the manifest, or else one line on standard error.
    ~BubbleFileWriter() override;
    BubbleFileWriter(BubbleFileWriter const&) = delete;
    BubbleFileWriter& operator=(BubbleFileWriter const&) = delete;

    /// Gives way to a later writer: this one still takes every call, but will write nothing.
    void Abandon() { abandoned_ = true; }

    /// A package is read only during this call; afterwards its address is the key of its scene.
    /// Here and below, a null key adds nothing.
    void AddScene(ScenePackage const* key, Scene const& scene);
    /// Adds nothing when the package has no scene.
    void AddView(ScenePackage const* key, UTF8String const& name,
                 zantrell::nimbrel::package::CameraDefinition const* camera);
    /// The key is the drawing package. A sheet of no folder kind is not listed.
    void AddSheet(void const* key, Sheet const& sheet);

    /// Only those of an IFC document are listed.
    void AddDocumentProperties(std::map<UTF16String, UTF16String> const& properties);

    std::uint32_t EventMask() const override { return kAllEventsMask; }
    void OnExceptionEvent(ExceptionEvent const* event) override;
    void OnTranslationProgressEvent(TranslationProgressEvent const* event) override;

private:
    using Node = zantrell::nimbrel::folivant::DesignTreeNode;

    /// Makes the folder on first use; null for a kind without one.
    Node* ViewableFolder(ViewableFolderKind kind);
    /// Answers whether the file was written.
    bool Finish() noexcept;

    KPXConsumerOptions const* options_;
    UTF16String subFolder_;
    UTF8String path_;
    bool abandoned_ = false;
    ConcurrentVector<std::shared_ptr<ExceptionEvent const>> exceptions_;

    /// Made by the constructor's body, and never null afterwards.
    std::unique_ptr<zantrell::nimbrel::folivant::Folivant> document_;
    /// Made with the document; null when the design tree refused it. Also takes the messages and the
    /// progress.
    Node* scenesFolder_ = nullptr;
    Node* modelsFolder_ = nullptr;
    Node* sheetsFolder_ = nullptr;
    std::unordered_map<void const*, zantrell::nimbrel::folivant::DesignTreeGeometry3dNode*> scenes_;
};

} // namespace QMX
