#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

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

/// A small file that unpacks into `head`, then `count` times `fill`, then `tail`.
inline void WriteGzipFile(std::string const& path, std::string_view head, std::size_t count, char fill,
                          std::string_view tail = "")
{
    gzFile const file = gzopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    auto const write = [&](std::string_view bytes) {
        EXPECT_EQ(gzwrite(file, bytes.data(), static_cast<unsigned>(bytes.size())), std::ssize(bytes))
            << path;
    };
    write(head);
    std::string const chunk(1 << 16, fill);
    for (std::size_t left = count; left > 0; left -= std::min(left, chunk.size()))
        write(std::string_view(chunk).substr(0, left));
    write(tail);
    EXPECT_EQ(gzclose(file), Z_OK) << path;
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
