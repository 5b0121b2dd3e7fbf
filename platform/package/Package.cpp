/*
 * Collects a scene through writer streams that share one State, and turns it into a glTF document
 * when the package closes. The constructor derives the names and sets up the streams. After that,
 * openForWrite prepares the document's file, callers fill the contents through the streams and
 * addAssetEntry, and close checks the listed files and writes the document. Failures are recorded
 * in the folder, where close and getFailedFileName look for them.
 */
#include "package/Package.h"

#include "package/gltf/Document.h"
#include "package/io/JsonFile.h"
#include "package/store/Contents.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace zantrell::nimbrel::package {

namespace fs = std::filesystem;

namespace {

/// File systems allow a name this many bytes.
constexpr std::size_t kLongestFileName = 255;
constexpr std::string_view kDocumentExtension = ".gltf";

/// The longest start of a well-formed text that has at most `bytes` bytes, so that no character is cut.
std::string_view StartOf(std::string_view text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    // `text[bytes]` is the first byte to be left out, and it must not continue a character. With
    // the bytes 61 C3 A9 and a limit of 2, A9 is such a byte, so the limit drops to 1 and "a" is
    // left.
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
        --bytes;
    return text.substr(0, bytes);
}

std::string DocumentNameFor(fs::path const& path)
{
    // Made well-formed before it is shortened, because StartOf relies on that and a replacement
    // can make the name longer. The path "out/car.prt" gives "car.prt.gltf"; "out/" has no file
    // name and gives "scene.gltf".
    std::string name = core::string::WellFormed(path.has_filename() ? path.filename().string() : "scene");
    // The system would end the name there, and what is left could be that of another file of the package.
    std::ranges::replace(name, '\0', '_');
    // A source's name may have all the bytes that a name can have, and leave none for the extension.
    std::string document(StartOf(name, kLongestFileName - kDocumentExtension.size()));
    return document += kDocumentExtension;
}

bool IsWhole(AssetEntry const& asset, fs::path const& path)
{
    std::error_code error;
    std::uintmax_t const size = fs::file_size(path, error);
    // An entry of size 0 is not compared: it is enough that the file's size can be read. With an
    // entry of 120, a file of 119 bytes fails.
    return !error && (asset.size == 0 || asset.size == size);
}

} // namespace

struct Package::State {
    explicit State(UTF8String const& path)
        : fileName(path), documentName(DocumentNameFor(path.str())),
          folder(fs::path(path.str()).parent_path())
    {}

    UTF8String fileName;
    std::string documentName;
    PackageFolder folder;
    bool wasOpened = false;
    // The index in `contents.assets` for each asset id, right only while records are neither
    // removed nor reordered.
    std::unordered_map<std::string, std::size_t> assetPlaces;

    // Members are initialised in the order of their declaration, so the folder must stay above the
    // contents, and the contents above the streams that are built on them.
    Contents contents{folder};
    GeometryWriterStream geometry{contents.geometry};
    MaterialWriterStream materials{contents.materials};
    InstanceTreeWriterStream instanceTree{contents.nodes};
    CameraDefinitionWriterStream cameras{contents.cameras};
    ViewpointWriterStream viewpoints{contents.viewpoints};
    ViewpointTreeWriterStream viewpointTree{contents.viewpointTree};
    OverrideSetWriterStream overrideSets{contents.overrideSets};

    void Open(bool overwrite)
    {
        fs::path const document = folder.PathOf(documentName);
        std::error_code error;
        bool isPrepared = false;
        if (overwrite || !fs::exists(document, error))
            isPrepared = PrepareJsonFile(document);
        bool const isOpen = folder.Check(isPrepared, documentName);
        folder.SetOpen(isOpen);
        // Comes after the check, so that a refused opening leaves the earlier pack files in place.
        if (isOpen)
            contents.geometry.Packs().RemoveEarlierPacks();
    }

    /// The document goes last: writing it brings the names of the package's files to the disk.
    void Finish()
    {
        contents.geometry.Packs().Close();
        for (AssetRecord const& asset : contents.assets) {
            std::string const& file = asset.entry.file.str();
            // A bad file is recorded but does not end the loop, and the document is still written.
            folder.Check(IsWhole(asset.entry, folder.PathOf(file)), file);
        }
        contents.materials.SyncTextureFolder();
        auto const writeMembers = [this](JsonWriter& json) { gltf::WriteDocument(json, contents); };
        bool const isWritten = WriteJsonFile(folder.PathOf(documentName), writeMembers);
        folder.Check(isWritten, documentName);
        folder.SetOpen(false);
    }
};

Package::Package(UTF8String const& fileName, ReadFileMap const* /*readFiles*/)
    : state_(std::make_unique<State>(fileName))
{}

Package::~Package() = default;

bool Package::openForWrite(bool overwrite, CompressionLevel /*level*/)
{
    // The flag is set even when the opening fails, so a later call does not try again but reports
    // the folder's present state.
    if (!std::exchange(state_->wasOpened, true))
        state_->Open(overwrite);
    return state_->folder.IsOpen();
}

bool Package::close()
{
    if (state_->folder.IsOpen())
        state_->Finish();
    // Finish returns nothing, so the recorded file name is what carries its failures into the
    // answer, on this call and on later ones.
    return state_->folder.Check(state_->wasOpened, state_->documentName) && getFailedFileName().empty();
}

UTF8String const& Package::getFailedFileName() const
{
    return state_->folder.FailedFile();
}

UTF8String const& Package::getFileName() const
{
    return state_->fileName;
}

UTF8String Package::getDocumentName() const
{
    return state_->documentName;
}

GeometryWriterStream& Package::getGeometryWriterStream()
{
    return state_->geometry;
}

MaterialWriterStream& Package::getMaterialWriterStream()
{
    return state_->materials;
}

InstanceTreeWriterStream& Package::getInstanceTreeWriterStream()
{
    return state_->instanceTree;
}

CameraDefinitionWriterStream& Package::getCameraDefinitionWriterStream()
{
    return state_->cameras;
}

ViewpointWriterStream& Package::getViewpointWriterStream()
{
    return state_->viewpoints;
}

ViewpointTreeWriterStream& Package::getViewpointTreeWriterStream()
{
    return state_->viewpointTree;
}

OverrideSetWriterStream& Package::getOverrideSetWriterStream()
{
    return state_->overrideSets;
}

Metadata& Package::getMetadata()
{
    return state_->contents.metadata;
}

void Package::addAssetEntry(AssetEntry const& entry, bool shared)
{
    std::vector<AssetRecord>& assets = state_->contents.assets;
    // The size before the append is the place of a new record. For the ids A, B, A the places are
    // 0, 1 and 0 again, so two records remain and the first holds the latest entry and shared
    // flag.
    auto const [place, isNew] = state_->assetPlaces.try_emplace(entry.id.str(), assets.size());
    if (isNew)
        assets.push_back({entry, shared});
    else
        assets[place->second] = {entry, shared};
}

} // namespace zantrell::nimbrel::package
