#include "package/store/PackFiles.h"

#include "package/store/GeometryRecord.h"

namespace zantrell::nimbrel::package {

namespace {

std::string PackName(std::size_t number)
{
    return "geometry-" + std::to_string(number) + ".bin";
}

} // namespace

void PackFiles::RemoveEarlierPacks()
{
    std::error_code error;
    std::size_t count = 0;
    while (std::filesystem::exists(folder_.PathOf(PackName(count)), error))
        ++count;
    // From the last, so that an interruption leaves no gap that would hide the rest from the next run.
    while (count > 0)
        RemoveFile(folder_.PathOf(PackName(--count)));
}

bool PackFiles::BeginGeometry()
{
    if (file_ && packs_.back().bytes >= fullSize_)
        Retire();
    if (!file_ && good_)
        BeginPack();
    return Good();
}

void PackFiles::Append(std::string_view bytes)
{
    if (!file_)
        return;
    file_->Write(bytes);
    file_->Write({"\0\0\0", Padded(bytes.size()) - bytes.size()});
    packs_.back().bytes += Padded(bytes.size());
}

bool PackFiles::Good()
{
    if (file_)
        good_ = folder_.Check(file_->Good(), packs_.back().name);
    return good_;
}

void PackFiles::Close()
{
    if (file_)
        Retire();
    FinishClosing();
}

// Asked once a pack, so that the geometries in between take no lock.
void PackFiles::BeginPack()
{
    std::optional<std::size_t> const failed = syncer_.FirstFailure();
    if (failed) {
        NoteFailed(*failed);
        return;
    }
    packs_.push_back({PackName(packs_.size())});
    file_.emplace(folder_.PathOf(packs_.back().name));
}

void PackFiles::Retire()
{
    syncer_.Hand(std::move(*file_), packs_.size() - 1);
    file_.reset();
}

void PackFiles::NoteFailed(std::size_t pack)
{
    folder_.Check(false, packs_[pack].name);
    good_ = false;
}

void PackFiles::FinishClosing()
{
    for (std::size_t const pack : syncer_.Finish())
        NoteFailed(pack);
}

} // namespace zantrell::nimbrel::package
