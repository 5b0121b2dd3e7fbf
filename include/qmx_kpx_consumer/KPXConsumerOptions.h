#pragma once

#include "host/Consumer.h"
#include "host/Settings.h"
#include "qmx_kpx_consumer/AECElementVisibilitySettings.h"
#include "qmx_kpx_consumer/Export.h"

#include <cstddef>
#include <memory>

namespace QMX {

struct KPXConsumerOptionsImpl;

/// The choices for one conversion. Flags are off and texts empty unless a comment says otherwise.
/// A setter that is given a settings object stores a copy of it.
///
/// Some getters are declared without `const`, as hosts are built against them so. None of them changes the
/// options.
class QMX_KPX_EXPORT KPXConsumerOptions : public BaseOptions {
public:
    KPXConsumerOptions();
    ~KPXConsumerOptions() override;
    KPXConsumerOptions(KPXConsumerOptions const&) = delete;
    KPXConsumerOptions& operator=(KPXConsumerOptions const&) = delete;

    // What the host does to the design first. A consumer reads these when it is constructed.

    /// Never null. A negative tolerance leaves the choice to the host.
    EditableGKMTessellationSettings* TessellationSettings();
    /// Always true.
    bool WantGKMTessellation() const;

    /// Null until set; setting null removes them.
    EditableFlattenSettings const* FlattenSettings() const;
    void SetFlattenSettings(EditableFlattenSettings const* settings);

    /// Null until set; setting null removes them.
    EditableUnitScaleSettings const* UnitScaleSettings() const;
    void SetUnitScaleSettings(EditableUnitScaleSettings const* settings);

    bool WantFixLargeCoordinates() const;
    void SetWantFixLargeCoordinates(bool want);

    /// Null until set; setting null changes nothing.
    EditableFixLargeCoordinatesSettings const* FixLargeCoordinatesSettings() const;
    void SetFixLargeCoordinatesSettings(EditableFixLargeCoordinatesSettings const* settings);

    // The scene.

    /// Never null; setting null changes nothing.
    QMX::AECElementVisibilitySettings const* AECElementVisibilitySettings() const;
    void SetAECElementVisibilitySettings(EditableAECElementVisibilitySettings const* settings);

    /// On by default.
    bool GenerateDefaultCamera();
    void SetGenerateDefaultCamera(bool generate);

    /// Whether saved views are written, and with them the geometry that the design hides.
    bool WantExportViewpoint() const;
    void SetWantExportViewpoint(bool want);

    bool ViewSTLAsZUp();
    void SetViewSTLAsZUp(bool zUp);

    /// Whether the style of a face outranks one that its body is given from above.
    bool FaceStyleWithHigherPriorityOption();
    void SetFaceStyleWithHigherPriorityOption(bool higher);

    /// Where textures are looked for. It gets a trailing "/".
    UTF8String TextureFileInputPath();
    void SetTextureFileInputPath(UTF8String const& path);

    /// Lists a folder that exists and, case aside, is not listed yet. It gets a trailing "/", and is
    /// lower-cased unless only the given spelling exists.
    void AddStandardMaterialLibrary(UTF8String const& path);
    std::size_t NumStandardMaterialLibraries() const;
    /// Throws `std::out_of_range` for an index past the end.
    UTF8String StandardMaterialLibrary(std::size_t index) const;

    // The property database.

    /// By default the schema "qmx", with the host's build id as its version.
    DocumentObjectSchemaData const& AsDocumentObject() const;
    void SetAsDocumentObject(DocumentObjectSchemaData const& schema);

    /// Whether an object id that is a JSON object is reduced to the four members that identify it.
    bool ParseKorvelObjectIDs();
    void SetParseKorvelObjectIDs(bool parse);

    bool UseKPXExtendedAssociativeObjectsExtension();
    void SetUseKPXExtendedAssociativeObjectsExtension(bool use);

    // The manifest and standard output.

    /// The document's name, and the viewable id of an IFC scene.
    UTF8String SourceFileName() const;
    void SetSourceFileName(UTF8String const& name);

    /// The GUID of the "Scenes" folder in place of a fresh one. Setting an empty one changes nothing.
    UTF8String RootFolderNodeGUID() const;
    void SetRootFolderNodeGUID(UTF8String const& guid);

    /// Whether progress and finished package folders are announced on standard output.
    bool WantWorkerProgressMessage() const;
    void SetWantWorkerProgressMessage(bool want);

private:
    std::unique_ptr<KPXConsumerOptionsImpl> impl_;
};

} // namespace QMX
