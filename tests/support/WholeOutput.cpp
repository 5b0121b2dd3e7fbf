/*
 * Checks a finished output folder by reading back what its manifest names. Each check throws at
 * the first thing wrong, and `FindDamage` turns that exception into its answer. `CheckResource`
 * first checks the file by itself, then follows a scene document or a drawing to the further files
 * of its package.
 */
#include "support/WholeOutput.h"

#include "support/Drawing.h"
#include "support/Files.h"
#include "support/Manifest.h"
#include "support/PropertyReader.h"
#include "support/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::string_view_literals;

namespace {

void Require(bool condition, fs::path const& file, std::string const& complaint)
{
    if (!condition)
        throw std::runtime_error(file.string() + " " + complaint);
}

/// Strictly, as a viewer reads it: a text that is not UTF-8 makes the file unreadable.
void CheckJson(fs::path const& file, std::string const& text)
{
    Require(json::accept(text), file, "is not JSON");
}

void CheckDatabase(fs::path const& file)
{
    Require(Query(file, "pragma integrity_check").at(0).at(0) == "ok", file, "fails its integrity check");
    // Built only for its constructor, which throws when a row refers to something that does not
    // exist.
    PropertyReader const everyRowResolves(file);
}

void CheckDrawingStream(fs::path const& file)
{
    // The `sv` suffix keeps the length of two; as a plain C string this would end at its leading
    // zero, and every stream ends with an empty text.
    constexpr std::string_view kEndOfCanvas = "\x00\x3F"sv;
    std::string const stream = ReadGzipFile(file);
    Require(!Replay(stream).calls.empty() && stream.ends_with(kEndOfCanvas), file, "is not a whole drawing");
}

// Compares only the start and end of a PNG or JPEG; other formats pass.
void CheckImage(fs::path const& file)
{
    std::string const bytes = ReadFile(file);
    Require(!bytes.starts_with("\x89PNG") || bytes.ends_with("IEND\xAE\x42\x60\x82"), file, "is cut short");
    Require(!bytes.starts_with("\xFF\xD8") || bytes.ends_with("\xFF\xD9"), file, "is cut short");
}

/// Of a kind that lists no further files. The lengths of pack files are checked with their document.
void CheckFile(fs::path const& file)
{
    // System calls stop at a null character, so a path with one could pass for a shorter one that
    // exists.
    Require(file.native().find('\0') == std::string::npos && fs::is_regular_file(file), file, "is missing");
    fs::path const extension = file.extension();
    // The folder decides before the extension does. A file of a kind not named here only has to
    // exist.
    if (file.parent_path().filename() == "textures")
        CheckImage(file);
    else if (extension == ".json")
        CheckJson(file, ReadFile(file));
    else if (extension == ".gz")
        CheckJson(file, ReadGzipFile(file));
    else if (extension == ".db")
        CheckDatabase(file);
    else if (extension == ".rhz")
        CheckDrawingStream(file);
}

void CheckScenePackage(fs::path const& document)
{
    // Loading already throws for ranges that lie beyond a pack file.
    Scene const scene(document);
    std::ranges::for_each(scene.ListedFiles(), CheckFile);
    for (SceneNode const* node : scene.GeometryNodes()) {
        // With 4 positions the indices 0 to 3 are valid.
        auto const isVertex = [&](std::uint32_t index) { return index < node->geometry->positions.size(); };
        Require(std::ranges::all_of(node->geometry->indices, isVertex), document, "has a stray index");
        if (node->material != nullptr && !node->material->texture.empty())
            CheckFile(node->material->texture);
    }
}

void CheckDrawingPackage(fs::path const& folder)
{
    json const manifest = json::parse(ReadGzipFile(folder / "manifest.json.gz"));
    for (json const& asset : manifest.at("assets")) {
        fs::path const file = folder / asset.at("URI").get<std::string>();
        // Comes before the size, so that an absent file is reported as missing.
        CheckFile(file);
        Require(asset.at("size") == fs::file_size(file), file, "has not the size that is listed");
    }
}

void CheckResource(fs::path const& file)
{
    CheckFile(file);
    if (file.extension() == ".gltf")
        CheckScenePackage(file);
    else if (file.extension() == ".rhz")
        CheckDrawingPackage(file.parent_path());
}

} // namespace

// Gives the first damage found, or an empty text. The `try` spans the whole body, so a manifest
// that cannot be read is reported in the same way.
std::string FindDamage(fs::path const& outputFolder, std::string const& subFolder)
try {
    for (std::string const& urn : Manifest(outputFolder / subFolder).Urns())
        CheckResource(outputFolder / urn);
    return {};
} catch (std::exception const& damage) {
    return damage.what();
}

} // namespace support
