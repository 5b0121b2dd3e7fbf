// Whole files into and out of gzip.
#pragma once

#include "rhz/types.h"

#include <string>

namespace rhz {

/// The name that `gzipFile` gives to the compressed form of a file.
std::string compressed_name(char const* name);

/// Compresses folder + name into name.gz beside it, removes the original, and answers the new name.
/// `folder` ends in "/". `usize`, unless it is null, gets the size of the original.
/// On any failure the original stays, no partial file is left, `usize` is 0 and the answer is empty.
[[nodiscard]] std::string gzipFile(char const* folder, char const* name, u64* usize);

class reader_log;

/// As much of a gzip file's content as can be read; empty when it does not open, and after a message when it
/// is not a regular file or unpacks into more than `most` bytes. `refused`, unless it is null, tells whether
/// it was not a regular file, of which the message has said all there is to say.
std::string read_gzip_file(char const* path, std::size_t most, reader_log& messages, bool* refused = nullptr);

} // namespace rhz
