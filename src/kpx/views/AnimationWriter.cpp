/*
 * Exports the animation text that a file carries in its extension data as an asset of the package.
 * WithEntityIds swaps occurrence paths for the ids of their entities, which it looks up in the
 * property table; the result is then made well-formed, written to the package folder and listed.
 * When the options ask for object ids to be parsed, PathReducer first turns each path into the
 * external id to look up.
 */
#include "kpx/views/AnimationWriter.h"

#include "conversion/FailureReporter.h"
#include "conversion/PackageFolder.h"
#include "conversion/ReadOnly.h"
#include "extension_data/Scene.h"
#include "host/StringUtil.h"
#include "kpx/views/PathReplacer.h"
#include "package/Package.h"
#include "pdb/PropertyTable.h"
#include "qmx_kpx_consumer/KPXConsumerOptions.h"
#include "toolkit/ExternalIds.h"
#include "toolkit/ObjectIds.h"
#include "toolkit/TextFile.h"
#include "utf8/WellFormed.h"

namespace QMX {
namespace {

constexpr char kFileName[] = "animations.json";
constexpr char kResourceType[] = "Zantrell.Nimbrel.Animations";

/// An animation names objects by their whole ids, while the database may hold them reduced.
class PathReducer {
public:
    explicit PathReducer(EventManager const* eventManager) : eventManager_(eventManager) {}

    /// The external id of the path with its ids reduced, or else the path itself.
    UTF8String ExternalIdOf(UTF8String const& path)
    {
        IdSet ids;
        ExporterUtil::ParseIdList(path, ids);
        IdSet reduced;
        for (UTF8String const& id : ids) {
            if (!id.IsEmpty())
                reduced.AddWithUniquenessCheck(Reduced(id));
        }
        UTF8String externalId;
        return ExporterUtil::ExternalIdOf(reduced, eventManager_, externalId) ? externalId : path;
    }

private:
    UTF8String const& Reduced(UTF8String const& base64Id)
    {
        // Paths tend to share their leading ids, so each distinct id is decoded and encoded once.
        // On a miss, try_emplace adds an empty entry, which is filled before it is returned.
        auto const [entry, isNew] = cache_.try_emplace(base64Id);
        if (isNew)
            entry->second = ExporterUtil::EncodeObjectId(StringUtil::FromBase64(base64Id), true);
        return entry->second;
    }

    EventManager const* eventManager_;
    IdMap<UTF8String> cache_;
};

} // namespace

bool AnimationWriter::ExportAnimations(IObject const& file)
{
    // A flattened design and a file without animation data both answer false without a report;
    // only a failed write is reported.
    if (options_.FlattenSettings())
        return false;
    auto const animation = ReadExtensionData<AnimationExtensionData::KorvelAnimation>(file);
    if (!animation)
        return false;

    UTF16String const path = folder_.PathOf(ToUTF16(kFileName));
    std::string const text = utf8::WellFormed(WithEntityIds(animation->Data(), animation->PathSet()).Str());
    if (!ExporterUtil::WriteTextFile(path, text)) {
        failures_.ReportWriteFailure(path.View());
        return false;
    }
    // Listed only after the write has succeeded, so the package does not name a file that could
    // not be written.
    package_.addAssetEntry({kFileName, kFileName, kResourceType, 0, 0, ""}, false);
    return true;
}

UTF8String AnimationWriter::WithEntityIds(UTF8String const& text, IdSet const& paths) const
{
    // Without a table there are no entities to look up, and the text goes out with its paths as
    // they are.
    if (!table_)
        return text;

    PathReducer reducer(eventManager_);
    PathReplacer replacer(text);
    for (UTF8String const& path : paths) {
        if (path.IsEmpty())
            continue;
        UTF8String const externalId =
            ReadOnly::ParseKorvelObjectIDs(options_) ? reducer.ExternalIdOf(path) : path;
        // An id of 0 means that no entity was found, and the path then stays in the text. For
        // entity 42, the path is replaced by "42". The borrowed string points into `externalId`,
        // which must outlive the lookup.
        if (pdb::Id const entity = table_->FindObject(sdb::Value::BorrowedString(externalId.CStr()), 0))
            replacer.Replace(path, std::to_string(entity));
    }
    return std::move(replacer).Finish();
}

} // namespace QMX
