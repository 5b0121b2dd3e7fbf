#pragma once

#include <string_view>

namespace QMX::ExporterUtil {

/// Replaces the file. True only when all of the text was written and is on the disk; a file that is cut short
/// is removed.
[[nodiscard]] bool WriteTextFile(std::u16string_view path, std::string_view text);

} // namespace QMX::ExporterUtil
