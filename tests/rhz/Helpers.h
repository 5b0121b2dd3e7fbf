#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>

namespace rhz {

inline std::string Bytes(std::initializer_list<unsigned char> values)
{
    return {values.begin(), values.end()};
}

/// What `work` prints to standard error.
inline std::string MessagesOf(std::function<void()> const& work)
{
    testing::internal::CaptureStderr();
    work();
    return testing::internal::GetCapturedStderr();
}

using Names = std::set<std::string>;

inline Names FilesIn(std::filesystem::path const& folder)
{
    Names names;
    for (auto const& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

/// A file at this path opens, and every write to it fails as on a full disk.
inline void MakeFull(std::string const& path)
{
    std::filesystem::create_symlink("/dev/full", path);
}

} // namespace rhz
