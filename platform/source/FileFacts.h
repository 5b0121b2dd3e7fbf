/*
 * Describes what is known about a file and turns it into the interface that consumers query.
 */
#pragma once

#include "host/FileProperties.h"

#include <memory>
#include <vector>

namespace source {

// An empty optional means that the fact is not known, which differs from a text that is present
// but empty.
struct FileFacts {
    std::optional<QMX::UTF16String> title;
    std::optional<QMX::UTF16String> author;
    std::optional<QMX::UTF16String> organization;
    std::optional<QMX::UTF16String> description;
    std::optional<QMX::UTF16String> originalSystem;
    std::optional<QMX::UTF16String> partNumber;
    std::optional<QMX::UTF16String> revision;
    std::optional<QMX::UTF16String> preprocessor;
    std::optional<QMX::Time> creationDate;
    std::optional<QMX::UTF16String> authorisation;
    std::optional<QMX::UnitTypeEnum> massUnit;
    std::optional<QMX::UnitTypeEnum> timeUnit;
    // Order matters, since consumers read these by their position here.
    std::vector<QMX::CustomProperty> custom;
};

std::unique_ptr<QMX::IFileProperties> MakeFileProperties(FileFacts facts);

} // namespace source
