// What holds for a design as a whole, and for the files that it came from.

#include "hostile/Extensions.h"

namespace fuzz {
namespace {

using namespace QMX;

constexpr char16_t const* kIdentityNames[] = {u"schema_identifiers", u"IFC Loader", u"ContentGUID",
                                              u"VersionGUID", u"NumberOfSaves"};

// Two raw strings joined into one JSON text. Some colour channels are left out: the diffuse one
// has no "b", and the specular one has nothing else.
constexpr char kDecalStyle[] = R"({"DecalGlobalRenderStyle":{"diffuse":{"values":[{"r":1,"g":0.5,"a":1}]},)"
                               R"("specular":{"values":[{"b":0}]},"glossiness":{"values":[0.5]}}})";

CustomProperty AnyCustomProperty(Choices& in)
{
    // Name and content are drawn apart, so a known name may come with a number or with nothing.
    // All the contents in the list are drawn before one is picked.
    return {in.OneIn(2) ? in.OneFrom(kIdentityNames) : in.Any<UTF16String>(),
            in.OneOf<CustomProperty::Content>({UTF16String(u"IFC4"), in.Any<UTF16String>(), in.Any<int>(),
                                               in.Any<double>(), in.Any<bool>(), in.Any<std::tm>(),
                                               std::monostate()})};
}

void AddParameterNames(Draft& draft)
{
    Choices& in = draft.in;
    source::ParameterUtility& parameters = draft.design.Parameters();
    // One key serves all four name tables, so that they speak of the same parameter. The unit's
    // key is fixed and equals one in kUnits, so a measure can meet its display name. Each further
    // call writes that entry again, and the last name stays.
    auto const key = in.Any<UTF8String>();
    in.Fill(parameters.parameterNames[key], parameters.setNames[key], parameters.groupNames[key],
            parameters.displayNames[key], parameters.units["zantrell.unit.unit:meters-1"].displayName);
}

} // namespace

source::FileFacts AnyFileFacts(Choices& in)
{
    source::FileFacts facts{.custom = in.UpTo(5, [&] { return AnyCustomProperty(in); })};
    in.Fill(facts.title, facts.author, facts.organization, facts.description, facts.originalSystem,
            facts.partNumber, facts.revision, facts.preprocessor, facts.creationDate, facts.authorisation,
            facts.massUnit, facts.timeUnit);
    return facts;
}

void AddUniverse(Draft& draft)
{
    Choices& in = draft.in;
    in.StartSection();
    source::Universe& universe = draft.design.Universe();
    in.Fill(universe.defaultColor);
    universe.offersProperties = !in.Hostile();
    // Two times in three there is viewing data. It is made in place and filled through the
    // reference; otherwise the member stays empty.
    if (!in.OneIn(3)) {
        ViewingData& viewing = universe.viewing.emplace();
        in.Fill(viewing.up, viewing.front, viewing.north);
    }
    if (in.OneIn(4))
        universe.MarkMultiRoot();
    if (in.OneIn(2))
        universe.namedValues.push_back({"DecalGlobalRenderStyle", PerhapsSpoilt(in, kDecalStyle)});
    // The problem is added to the design while the stages go on, so a design may have both a
    // problem and contents.
    if (in.Hostile())
        draft.design.AddProblem(FileException(in.Any<FileErrorCodeEnum>(), in.Any<UTF16String>()));
    draft.Repeat(0, 4, AddParameterNames);
}

} // namespace fuzz
