/*
 * Checks that the plain, gzip and buffered streams move bytes unchanged, and that gzipFile
 * replaces a file by its compressed form. Content goes out through one class and comes back
 * through another or through a helper, and is compared with bytes that can be generated again at
 * will. The failure tests use missing paths, damaged data, a bound on the content and a limit on
 * file size, and check the returned values together with the printed messages. A writer has to be
 * closed or destroyed before its file is read back.
 */
#include "Helpers.h"
#include "rhz/buffered_stream.h"
#include "rhz/file_stream.h"
#include "rhz/gzip_file.h"
#include "rhz/gzip_stream.h"
#include "rhz/reader_log.h"
#include "support/Drawing.h"
#include "support/Files.h"

#include <algorithm>
#include <random>

namespace rhz {
namespace {

using testing::HasSubstr;

std::string Incompressible(std::size_t size)
{
    // The generator starts from its default seed on each call, so equal sizes give equal bytes and
    // a test can compare with a second call. Random bytes hardly shrink, so the file size limits
    // below are really reached.
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, [random = std::mt19937()]() mutable { return static_cast<char>(random()); });
    return bytes;
}

// Cuts the result to what the stream delivered, so a short read shows as a shorter text and a
// failed one as an empty text.
std::string Read(input_stream& stream, std::size_t count)
{
    std::string bytes(count, '\0');
    bytes.resize(stream.read(bytes.data(), count));
    return bytes;
}

TEST(Streams, GzipKeepsWritesOfEverySizeInOrder)
{
    support::TempFolder const folder;
    std::string const path = folder / "a.gz";
    std::string const bytes = Incompressible(1 + 0 + 16383 + 7 + 100'000 + 3);
    {
        // The inner block ends the stream's life, which completes the file before it is read back.
        gzip_os out(path.c_str());
        // The stream's own count of bytes taken serves as the offset of the next write, so a wrong
        // count would show up as wrong content. The sizes include an empty write, and the first
        // three add up to 16,384.
        for (std::size_t const count : {1, 0, 16383, 7, 100'000, 3})
            EXPECT_EQ(out.write(bytes.data() + out.uncompressed_size(), count), count);
    }
    EXPECT_TRUE(support::ReadGzipFile(path) == bytes);
    reader_log messages(0, 1024, reader_message::package_messages_left_out);
    // The bound equals the size of the content, which must still be accepted.
    EXPECT_TRUE(read_gzip_file(path.c_str(), bytes.size(), messages) == bytes);

    gzip_is in(path.c_str());
    EXPECT_TRUE(Read(in, 200'000) == bytes);
}

TEST(Streams, PlainFileIsReadAsItWasWritten)
{
    support::TempFolder const folder;
    // The writer is a temporary and is gone at the end of this statement, so the file is closed
    // before the next line opens it.
    EXPECT_EQ(file_os((folder / "a").c_str()).write("abc", 3), 3U);
    file_is in((folder / "a").c_str());
    EXPECT_EQ(Read(in, 10), "abc");
}

TEST(Streams, ThoseThatDidNotOpenMoveNothing)
{
    support::TempFolder const folder;
    std::string const path = folder / "missing/a";
    std::string const messages = MessagesOf([&] {
        file_os fileOut(path.c_str());
        gzip_os gzipOut(path.c_str());
        file_is fileIn(path.c_str());
        gzip_is gzipIn(path.c_str());
        EXPECT_FALSE(fileOut.is_open() || gzipOut.is_open() || fileIn.is_open() || gzipIn.is_open());
        EXPECT_FALSE(buffered_is(&fileIn, 16).is_open());
        EXPECT_EQ(fileOut.write("a", 1) + gzipOut.write("a", 1), 0U);
        reader_log log(0, 1024, reader_message::package_messages_left_out);
        EXPECT_EQ(Read(fileIn, 1) + Read(gzipIn, 1) + read_gzip_file(path.c_str(), 1, log), "");
        EXPECT_FALSE(fileOut.close() || gzipOut.close());
    });
    // Only the two gzip streams print here, and only on opening; the comparison is exact, so
    // nothing else may reach the output.
    EXPECT_EQ(messages, "ERROR: gzip create file failedERROR: gzip open file failed");
}

TEST(Streams, GzipRemembersAFailedWriteAlsoWhenTheDiskHasRoomAgain)
{
    support::TempFolder const folder;
    std::string const bytes = Incompressible(200'000);
    gzip_os out((folder / "a.gz").c_str());
    std::string const messages = MessagesOf([&] {
        // The limit lasts only for this call. The later close has room to write and must still
        // answer false, because of the write that failed before.
        support::FileSizeLimit const limit(1000);
        out.write(bytes.data(), bytes.size());
    });
    EXPECT_EQ(messages, "ERROR: gzip gzwrite error");
    EXPECT_FALSE(out.close());
}

TEST(Streams, GzipFailsContentBeyondItsBound)
{
    // Both within the first block that it compresses and beyond it.
    struct Case {
        u64 bound;
        std::size_t written;
        bool whole;
    };
    std::string const bytes = Incompressible(40'000);
    support::TempFolder const folder;
    std::string const path = folder / "a.gz";
    for (Case const c :
         {Case{100, 100, true}, {100, 101, false}, {20'000, 20'000, true}, {20'000, 20'001, false}}) {
        SCOPED_TRACE(c.written);
        gzip_os out(path.c_str(), c.bound);
        std::string const messages = MessagesOf([&] {
            // Pieces of seven bytes make the bound fall inside a write: with 101 bytes the last
            // piece goes from 98 to 101 and crosses the bound of 100.
            for (std::size_t done = 0; done < c.written; done += 7)
                out.write(bytes.data() + done, std::min<std::size_t>(7, c.written - done));
            // Closing belongs inside the capture, since what it prints counts as well.
            EXPECT_EQ(out.close(), c.whole);
        });
        if (c.whole) {
            EXPECT_EQ(messages, "");
            EXPECT_TRUE(support::ReadGzipFile(path) == bytes.substr(0, c.written));
        } else {
            EXPECT_EQ(messages, "ERROR: RHZ file cut short, as it would unpack into more than " +
                                    std::to_string(c.bound) + " bytes: " + path + "\n");
        }
    }
}

TEST(Streams, DamagedGzipIsReported)
{
    support::TempFolder const folder;
    support::WriteFile(folder / "a.gz", Bytes({0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 3, 0xFF, 0xFF}));
    gzip_is in((folder / "a.gz").c_str());
    EXPECT_EQ(MessagesOf([&] { EXPECT_EQ(Read(in, 10), ""); }), "ERROR: gzip read failed.");
}

TEST(Streams, BufferServesSmallAndLargeReadsAndSingleBytesInOrder)
{
    std::string const bytes = Incompressible(40);
    // With 40 bytes of content, 64 holds everything at once, 16 needs refilling, and 0 leaves no
    // room to buffer at all.
    for (std::size_t const capacity : {0, 1, 16, 64}) {
        support::MemoryInput inner(bytes);
        buffered_is in(&inner, capacity);
        std::size_t at = 0;
        for (std::size_t const count : {3, 10, 5, 30, 1}) {
            EXPECT_EQ(Read(in, count), bytes.substr(at, count)) << capacity;
            // The read of 30 starts at 21, where 19 bytes are left, so the position stops at 40.
            // From there on reads give an empty text and get gives -1.
            at = std::min(at + count, bytes.size());
            // The cast to unsigned char keeps a byte of 0xFF at 255, apart from the -1 that marks
            // the end.
            int const next = at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : -1;
            EXPECT_EQ(in.get(), next) << capacity << " at " << at;
        }
    }
}

TEST(GzipFile, ReplacesAFileByItsCompressedForm)
{
    for (std::size_t const size : {0, 200'000}) {
        support::TempFolder const folder;
        support::WriteFile(folder / "𠮷.json", Incompressible(size));

        // Starts at 1 so that the empty file shows whether the size was really stored.
        u64 usize = 1;
        EXPECT_EQ(gzipFile((folder / "").c_str(), "𠮷.json", &usize), "𠮷.json.gz");
        EXPECT_EQ(usize, size);
        EXPECT_EQ(FilesIn(folder.Path()), Names{"𠮷.json.gz"});
        EXPECT_TRUE(support::ReadGzipFile(folder / "𠮷.json.gz") == Incompressible(size));
    }
}

TEST(GzipFile, FullDiskKeepsTheSourceAndLeavesNoPart)
{
    // The small file fails only on closing, when its compressed bytes are written out; the large
    // one already fails while it is being written.
    for (auto const& [size, message] : {std::pair{2000, "failed gzclose"}, {200'000, "gzip error: "}}) {
        support::TempFolder const folder;
        support::WriteFile(folder / "a", Incompressible(size));

        // Set only after the source has been written, because the source itself is larger than the
        // limit.
        support::FileSizeLimit const limit(1000);
        EXPECT_THAT(MessagesOf([&] { EXPECT_EQ(gzipFile((folder / "").c_str(), "a", nullptr), ""); }),
                    HasSubstr(message));
        EXPECT_EQ(FilesIn(folder.Path()), Names{"a"});
    }
}

TEST(GzipFile, SourceThatCannotBeReadCreatesNothing)
{
    support::TempFolder const folder;
    std::filesystem::create_directory(folder / "folder");
    auto const messagesFor = [&](char const* name) {
        return MessagesOf([&] { EXPECT_EQ(gzipFile((folder / "").c_str(), name, nullptr), ""); });
    };

    EXPECT_EQ(messagesFor("a"), "gzipFile() failed to open or create file " + folder / "a");
    // A folder, unlike the missing file above, gets past the opening and fails when it is read,
    // which is why the message differs.
    EXPECT_THAT(messagesFor("folder"), HasSubstr("gzip error: "));
    EXPECT_EQ(FilesIn(folder.Path()), Names{"folder"});
}

} // namespace
} // namespace rhz
