/*
 * Holds the host's choices for a conversion in one struct behind `impl_`, with defaults that apply
 * until a setter is called. Setters store copies, so the caller's settings objects need not
 * outlive the call. Getters for settings lend pointers into the struct instead, and these must not
 * outlive the options. A null or empty argument clears some choices and is ignored by others, so
 * look at the setter before relying on either.
 */
#include "qmx_kpx_consumer/KPXConsumerOptions.h"

#include "host/StringUtil.h"
#include "host/System.h"
#include "toolkit/Paths.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace QMX {

struct KPXConsumerOptionsImpl {
    EditableGKMTessellationSettings tessellation;
    // An empty optional means that the host gave no such settings; the getter then answers null.
    std::optional<EditableFlattenSettings> flatten;
    std::optional<EditableUnitScaleSettings> unitScale;
    // Independent of the settings below: setting one never changes the other, so the flag can be
    // true while the settings are still null.
    bool wantFixLargeCoordinates = false;
    std::optional<EditableFixLargeCoordinatesSettings> fixLargeCoordinates;

    EditableAECElementVisibilitySettings elementVisibility;
    bool generateDefaultCamera = true;
    bool wantExportViewpoint = false;
    bool viewSTLAsZUp = false;
    bool faceStyleWithHigherPriorityOption = false;
    UTF8String textureFileInputPath;
    std::vector<UTF8String> materialLibraries;

    // Until the host replaces it, the schema carries the build id of the running host.
    DocumentObjectSchemaData schema{"qmx", Version::BuildId()};
    bool parseKorvelObjectIDs = false;
    bool useKPXExtendedAssociativeObjectsExtension = false;

    UTF8String sourceFileName;
    UTF8String rootFolderNodeGUID;
    bool wantWorkerProgressMessage = false;
};

namespace {

// The pointer leads into the optional itself, so it dangles once the optional is cleared or the
// options are destroyed.
template <class Settings>
Settings const* PointerTo(std::optional<Settings> const& held)
{
    return held ? &*held : nullptr;
}

// Null becomes an empty optional. The copy is complete before the caller assigns it, so a setter
// may be given the pointer that its own getter returned.
template <class Settings>
std::optional<Settings> CopyOf(Settings const* settings)
{
    return settings != nullptr ? std::optional(*settings) : std::nullopt;
}

} // namespace

KPXConsumerOptions::KPXConsumerOptions() : impl_(std::make_unique<KPXConsumerOptionsImpl>()) {}

KPXConsumerOptions::~KPXConsumerOptions() = default;

// Never null. There is no setter: the host edits the settings in place, and changes show at once
// to everyone who holds the pointer.
EditableGKMTessellationSettings* KPXConsumerOptions::TessellationSettings()
{
    return &impl_->tessellation;
}

// A constant answer, with no field behind it.
bool KPXConsumerOptions::WantGKMTessellation() const
{
    return true;
}

EditableFlattenSettings const* KPXConsumerOptions::FlattenSettings() const
{
    return PointerTo(impl_->flatten);
}

// Null clears earlier settings, and `FlattenSettings` then answers null again.
void KPXConsumerOptions::SetFlattenSettings(EditableFlattenSettings const* settings)
{
    impl_->flatten = CopyOf(settings);
}

EditableUnitScaleSettings const* KPXConsumerOptions::UnitScaleSettings() const
{
    return PointerTo(impl_->unitScale);
}

// Null clears, as it does for the flatten settings.
void KPXConsumerOptions::SetUnitScaleSettings(EditableUnitScaleSettings const* settings)
{
    impl_->unitScale = CopyOf(settings);
}

bool KPXConsumerOptions::WantFixLargeCoordinates() const
{
    return impl_->wantFixLargeCoordinates;
}

void KPXConsumerOptions::SetWantFixLargeCoordinates(bool want)
{
    impl_->wantFixLargeCoordinates = want;
}

EditableFixLargeCoordinatesSettings const* KPXConsumerOptions::FixLargeCoordinatesSettings() const
{
    return PointerTo(impl_->fixLargeCoordinates);
}

// Unlike the flatten and unit-scale setters, this one ignores null and keeps what was there. Once
// set, these settings can be replaced but not removed.
void KPXConsumerOptions::SetFixLargeCoordinatesSettings(EditableFixLargeCoordinatesSettings const* settings)
{
    if (settings != nullptr)
        impl_->fixLargeCoordinates = *settings;
}

// Never null: default settings are in place from the start.
AECElementVisibilitySettings const* KPXConsumerOptions::AECElementVisibilitySettings() const
{
    return &impl_->elementVisibility;
}

// Null leaves the current visibility settings unchanged.
void KPXConsumerOptions::SetAECElementVisibilitySettings(EditableAECElementVisibilitySettings const* settings)
{
    if (settings != nullptr)
        impl_->elementVisibility = *settings;
}

// Not `const`, so code with a `const` options object reaches it through `ReadOnly`, which casts
// the `const` away. This getter and the others like it must therefore stay free of changes to the
// object.
bool KPXConsumerOptions::GenerateDefaultCamera()
{
    return impl_->generateDefaultCamera;
}

void KPXConsumerOptions::SetGenerateDefaultCamera(bool generate)
{
    impl_->generateDefaultCamera = generate;
}

bool KPXConsumerOptions::WantExportViewpoint() const
{
    return impl_->wantExportViewpoint;
}

void KPXConsumerOptions::SetWantExportViewpoint(bool want)
{
    impl_->wantExportViewpoint = want;
}

bool KPXConsumerOptions::ViewSTLAsZUp()
{
    return impl_->viewSTLAsZUp;
}

void KPXConsumerOptions::SetViewSTLAsZUp(bool zUp)
{
    impl_->viewSTLAsZUp = zUp;
}

bool KPXConsumerOptions::FaceStyleWithHigherPriorityOption()
{
    return impl_->faceStyleWithHigherPriorityOption;
}

void KPXConsumerOptions::SetFaceStyleWithHigherPriorityOption(bool higher)
{
    impl_->faceStyleWithHigherPriorityOption = higher;
}

UTF8String KPXConsumerOptions::TextureFileInputPath()
{
    return impl_->textureFileInputPath;
}

// The separator is added here, so readers can append a file name directly.
void KPXConsumerOptions::SetTextureFileInputPath(UTF8String const& path)
{
    impl_->textureFileInputPath = ExporterUtil::EnsureTrailingSlash(path);
}

// Adds a folder only if it exists and is not listed yet. Nothing tells the caller that a path was
// dropped, except an unchanged `NumStandardMaterialLibraries`. Libraries keep the order in which
// they were added.
void KPXConsumerOptions::AddStandardMaterialLibrary(UTF8String const& path)
{
    // The separator comes first, so that the same folder given with and without one compares
    // equal.
    UTF8String const given = ExporterUtil::EnsureTrailingSlash(path);
    UTF8String const lowerCased = StringUtil::ToLower(given);
    // Both sides are lower-cased, because an entry may have been stored as given. After "C:/Lib/",
    // a call with "c:/LIB" adds nothing.
    auto const isSame = [&](UTF8String const& listed) { return StringUtil::ToLower(listed) == lowerCased; };
    if (std::ranges::any_of(impl_->materialLibraries, isSame))
        return;

    // The lower-case spelling is preferred. Where the file system distinguishes case, "/Data/Lib/"
    // may exist only as given, and then that spelling is stored.
    if (IOUtil::IsPathExisted(lowerCased))
        impl_->materialLibraries.push_back(lowerCased);
    else if (IOUtil::IsPathExisted(given))
        impl_->materialLibraries.push_back(given);
}

std::size_t KPXConsumerOptions::NumStandardMaterialLibraries() const
{
    return impl_->materialLibraries.size();
}

// With two libraries, 0 and 1 are valid and 2 throws; with none, every index throws.
UTF8String KPXConsumerOptions::StandardMaterialLibrary(std::size_t index) const
{
    if (index >= impl_->materialLibraries.size())
        throw std::out_of_range("invalid vector subscript");
    return impl_->materialLibraries[index];
}

DocumentObjectSchemaData const& KPXConsumerOptions::AsDocumentObject() const
{
    return impl_->schema;
}

void KPXConsumerOptions::SetAsDocumentObject(DocumentObjectSchemaData const& schema)
{
    impl_->schema = schema;
}

bool KPXConsumerOptions::ParseKorvelObjectIDs()
{
    return impl_->parseKorvelObjectIDs;
}

void KPXConsumerOptions::SetParseKorvelObjectIDs(bool parse)
{
    impl_->parseKorvelObjectIDs = parse;
}

bool KPXConsumerOptions::UseKPXExtendedAssociativeObjectsExtension()
{
    return impl_->useKPXExtendedAssociativeObjectsExtension;
}

void KPXConsumerOptions::SetUseKPXExtendedAssociativeObjectsExtension(bool use)
{
    impl_->useKPXExtendedAssociativeObjectsExtension = use;
}

UTF8String KPXConsumerOptions::SourceFileName() const
{
    return impl_->sourceFileName;
}

void KPXConsumerOptions::SetSourceFileName(UTF8String const& name)
{
    impl_->sourceFileName = name;
}

UTF8String KPXConsumerOptions::RootFolderNodeGUID() const
{
    return impl_->rootFolderNodeGUID;
}

// An empty id is ignored, so an earlier one survives. `SetSourceFileName`, in contrast, stores an
// empty name.
void KPXConsumerOptions::SetRootFolderNodeGUID(UTF8String const& guid)
{
    if (!guid.IsEmpty())
        impl_->rootFolderNodeGUID = guid;
}

bool KPXConsumerOptions::WantWorkerProgressMessage() const
{
    return impl_->wantWorkerProgressMessage;
}

void KPXConsumerOptions::SetWantWorkerProgressMessage(bool want)
{
    impl_->wantWorkerProgressMessage = want;
}

} // namespace QMX
