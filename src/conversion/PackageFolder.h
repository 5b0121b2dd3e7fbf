#pragma once

#include "host/Strings.h"

namespace QMX {

class KPXConsumerOptions;
struct ConsumerContext;

/// The numbered folder of one package. An exporter makes it before anything else.
class PackageFolder {
public:
    /// Takes the context's next package number and creates the folder, unless it exists. Throws
    /// `GeneralException` when the folder above it is missing or it cannot be created; its text names
    /// the folder and the reason that the system gives.
    explicit PackageFolder(ConsumerContext& context);

    /// The output folder with forward slashes, the sub-folder, the package number and "/".
    UTF16String const& OutputFolder() const { return path_; }
    /// The package number, which is the folder's name.
    UTF16String const& IndexText() const { return indexText_; }

    /// The path of a file in the folder.
    UTF16String PathOf(std::u16string_view fileName) const { return path_ + fileName; }

    /// Prints the new-folder line if the options ask for progress messages. Call it once the package is
    /// closed.
    void AnnounceFinished() const noexcept;

private:
    KPXConsumerOptions const* options_;
    UTF16String indexText_;
    UTF16String path_;
};

} // namespace QMX
