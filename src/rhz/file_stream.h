// Streams over plain files.
#pragma once

#include "rhz/file.h"
#include "rhz/stream.h"

namespace rhz {

class file_os final : public output_stream {
public:
    explicit file_os(char const* path);

    std::size_t write(void const* data, std::size_t count) override;
    bool is_open() const override { return file_ != nullptr; }

    /// Waits until everything written so far is on the disk. False when it is not, or the file is not open.
    [[nodiscard]] bool sync();
    /// Answers whether the file was open and holds everything that was written to it.
    [[nodiscard]] bool close();

private:
    file_handle file_;
};

/// Reads a regular file, and refuses anything else with a message.
class file_is final : public input_stream {
public:
    explicit file_is(char const* path);

    std::size_t read(void* data, std::size_t count) override;
    bool is_open() const override { return file_ != nullptr; }

private:
    file_handle file_;
};

/// Writes a whole file and waits until it is on the disk, or answers false and leaves no part of it.
[[nodiscard]] bool write_file(char const* path, void const* data, std::size_t size);

} // namespace rhz
