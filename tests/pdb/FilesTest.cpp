/*
 * Checks the error rules of the file writer and what reading a file by its UTF-8 name returns.
 */
#include "pdb/Utf8Files.h"
#include "pdb/Writer.h"

#include "support/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace pdb;

TEST(FileWriter, RefusesWhatItCannotWriteButNeverThrowsFromItsDestructor)
{
    support::TempFolder const folder;
    support::FileSizeLimit const limit(1);
    // Destroyed unclosed at the end of this statement with more text than the limit allows; an
    // exception from the destructor would end the program.
    FileWriter(folder / "abandoned").WriteString("too long");

    FileWriter writer(folder / "closed");
    EXPECT_THROW(writer.WriteString(nullptr), WriterException);
    writer.Close();
    EXPECT_THROW(writer.WriteString("x"), FileWriterException);
}

TEST(Utf8Files, ReadsAWholeFile)
{
    support::TempFolder const folder;
    std::string const path = folder / "T\xC3\xBCr";
    std::size_t size = 99;
    EXPECT_EQ(read_file_utf8(path.c_str(), 1, &size), nullptr);
    // A missing file leaves the size alone, whereas an empty one sets it to 0.
    EXPECT_EQ(size, 99);
    EXPECT_EQ(file_exists_utf8(path.c_str()), 0);

    support::WriteFile(path, "");
    EXPECT_EQ(read_file_utf8(path.c_str(), 1, &size), nullptr);
    EXPECT_EQ(size, 0);

    support::WriteFile(path, "abc");
    std::unique_ptr<char, decltype(&std::free)> const text(read_file_utf8(path.c_str(), 1, &size), std::free);
    EXPECT_STREQ(text.get(), "abc");
    // Three characters and the terminating zero; the caller frees the buffer.
    EXPECT_EQ(size, 4);
}
