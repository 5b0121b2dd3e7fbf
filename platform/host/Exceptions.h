/*
 * A cloneable exception hierarchy: the base holds a message and the role that reported it, and the
 * file exception adds a code and a name. Clone lets a holder that knows only the base keep a full
 * copy, as ExceptionEvent does.
 */
#pragma once

#include "host/ComponentRole.h"
#include "host/Strings.h"

#include <cstdint>
#include <exception>
#include <memory>

namespace QMX {

class Exception : public std::exception {
public:
    virtual std::unique_ptr<Exception> Clone() const = 0;

    ComponentRoleEnum Reporter() const { return reporter_; }
    void SetReporter(ComponentRoleEnum reporter) { reporter_ = reporter; }

    /// The message, which may be empty.
    UTF8String const& ErrorStringDump() const { return message_; }
    char const* what() const noexcept override { return message_.CStr(); }

protected:
    explicit Exception(UTF8String message) : message_(std::move(message)) {}

private:
    UTF8String message_;
    // Stays Unknown until SetReporter is called; a clone takes over the value held at that moment.
    ComponentRoleEnum reporter_ = ComponentRoleEnum::Unknown;
};

class GeneralException final : public Exception {
public:
    explicit GeneralException(UTF8String message = {}) : Exception(std::move(message)) {}

    std::unique_ptr<Exception> Clone() const override;
};

/// A host may also post codes beyond the last one named here.
enum class FileErrorCodeEnum : std::uint32_t {
    // The fixed underlying type can hold any 32-bit value, so a switch over these names also needs
    // a default branch.
    General = 0,
    NotFound = 1,
    NeedsUpdate = 2,
    UnsupportedVersion = 3,
    Corrupt = 4,
    Empty = 5,
    WriteFailed = 6,
    ComponentNotLoaded = 7,
    UnitLost = 8,
    InvalidExtension = 9,
    UnauthorizedType = 10,
    AssemblyFeatureLost = 11,
    UnsupportedEntity = 12,
    InvalidName = 13,
    UnsupportedSchema = 14,
    Cancelled = 15,
    Insecure = 16,
    AcceleratorNotFound = 17,
};

class FileException final : public Exception {
public:
    // The message is the same for every code, so a handler tells the cases apart by ErrorCode and
    // FileName, not by the text.
    explicit FileException(FileErrorCodeEnum code = FileErrorCodeEnum::General, UTF16String fileName = {})
        : Exception("File error"), code_(code), fileName_(std::move(fileName))
    {}

    std::unique_ptr<Exception> Clone() const override;

    FileErrorCodeEnum ErrorCode() const { return code_; }
    UTF16String const& FileName() const { return fileName_; }

private:
    FileErrorCodeEnum code_;
    UTF16String fileName_;
};

} // namespace QMX
