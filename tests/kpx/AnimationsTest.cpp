/*
 * Checks how animation data attached to a root file ends up in animations.json in the package
 * folder, with each target path that can be found replaced by the number of its entity. Describe
 * fills the design and has to run before Convert; ExpectEntityIds then looks the entity up in the
 * result and compares the whole text. The other tests cover a flattened design, which gets no such
 * file, and two ways for the writing to fail.
 */
#include "SceneFixture.h"

#include "extension_data/Scene.h"
#include "host/StringUtil.h"

namespace {

using namespace QMX;
using AnimationExtensionData::KorvelAnimation;
using testing::Contains;
using testing::Not;

// Writes the ids as a JSON array of Base64 texts, so "arm" alone gives ["YXJt"]. Without ids the
// value stays null and the text is "null", not "[]".
std::string PathText(IdSet const& ids)
{
    nlohmann::json path;
    for (UTF8String const& id : ids)
        path.push_back(StringUtil::ToBase64(id).Str());
    return path.dump();
}

class Animations : public support::SceneFixture {
protected:
    /// Animates an instance of that id, twice, and something unknown.
    void Describe(UTF8String const& instanceId)
    {
        design.AddInstance(instanceId, design.AddPart("block", {design.AddBox("box")})).Named("Arm");
        std::string const path = PathText({"file", instanceId});
        design.AddRootFile("file", {instanceId})
            .With(KorvelAnimation{"[" + path + "," + unknown + "," + path + "]", {"", unknown, path}});
    }

    void ExpectEntityIds() const
    {
        std::string const entity = std::to_string(Entity("Arm"));
        EXPECT_EQ(support::ReadFile(file), "[" + entity + "," + unknown + "," + entity + "]");
    }

    // No object has this id, so the path must come out unchanged between the two entity numbers.
    std::string const unknown = PathText({"file", "unknown"});
    std::filesystem::path const file = conversion.PackageFolder() / "animations.json";
};

TEST_F(Animations, NameTheirTargetsByEntityAndAreListedAsAnAsset)
{
    Describe("arm");
    Convert();
    ExpectEntityIds();
    EXPECT_THAT(ReadScene().ListedFiles(), Contains(file));
    EXPECT_EQ(ReadScene().Extras()["assets"][0]["type"], "Zantrell.Nimbrel.Animations");
}

TEST_F(Animations, FindTargetsWhoseIdsWereReduced)
{
    options.SetParseKorvelObjectIDs(true);
    Describe(R"({"entity": 1, "segment": 2, "asset": 3, "extra": 4, "revision": 5})");
    Convert();
    ExpectEntityIds();
}

TEST_F(Animations, AreLeftOutOfAFlattenedDesign)
{
    EditableFlattenSettings const flatten;
    options.SetFlattenSettings(&flatten);
    Describe("arm");
    Convert();
    EXPECT_FALSE(exists(file));
}

TEST_F(Animations, FailTheConversionWhenTheirFileCannotBeOpened)
{
    create_directories(file);
    Describe("arm");
    Convert("failed");

    ASSERT_THAT(FileErrors(), testing::ElementsAre(FileErrorCodeEnum::WriteFailed));
    EXPECT_EQ(ToUTF8(conversion.Events().fileExceptions[0].FileName()), file.string());
    EXPECT_THAT(ReadScene().ListedFiles(), Not(Contains(file)));
}

TEST_F(Animations, FailTheConversionWhenTheirFileIsCutShort)
{
    constexpr std::size_t kLimit = 100'000;
    // One byte more than the limit: the file can be opened but not completed, and no partial file
    // may stay behind.
    design.AddRootFile("file", {design.AddBox("box")}).With(KorvelAnimation{std::string(kLimit + 1, ' ')});
    support::FileSizeLimit const limit(kLimit);
    Convert("failed");
    EXPECT_FALSE(exists(file));
}

} // namespace
