// Converts a design through the shared library, as a host does:
//
//     support::Conversion conversion;
//     conversion.options.SetWantExportViewpoint(true);
//     conversion.Run(design);
//     EXPECT_EQ(conversion.ReadManifest().status, "success");
//     support::Scene const scene(conversion.PackageFolder());
#pragma once

#include "qmx_kpx_consumer/KPXConsumerOptions.h"
#include "source/Driver.h"
#include "support/Files.h"
#include "support/Manifest.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// What the host's event manager was given, up to and during the consumer's destruction.
struct PostedEvents {
    std::vector<QMX::ExceptionEvent> exceptions;
    /// Those of the exceptions that are about files.
    std::vector<QMX::FileException> fileExceptions;
    std::vector<QMX::UTF8String> warnings;
};

class Conversion {
    TempFolder temporary_;

public:
    QMX::KPXConsumerOptions options;
    source::RunOptions host;
    std::string sourcePath = "/designs/model.src";
    /// A temporary folder that goes with the conversion. `Run` creates neither another one nor a sub-folder.
    std::filesystem::path outputFolder = temporary_.Path();
    std::string subFolder;

    /// Constructs a consumer, streams the design into it and destroys it. An exception that leaves `Consume`
    /// goes on to the caller; the events and the files can be read all the same. A further run writes into
    /// the same folder.
    void Run(source::Design& design);
    /// For benchmarks, which leave the making of the design's driver out of their time.
    void Run(source::Design& design, source::Driver const& driver);

    /// The folder of the manifest.
    std::filesystem::path Folder() const { return outputFolder / subFolder; }
    std::filesystem::path PackageFolder(int number = 1) const { return Folder() / std::to_string(number); }

    bool HasManifest() const { return exists(Folder() / "bubble.json"); }
    /// Throws when there is none. The answer lives until the next run.
    Manifest const& ReadManifest() const;

    PostedEvents const& Events() const { return events_; }

private:
    PostedEvents events_;
    mutable std::optional<Manifest> manifest_;
};

} // namespace support
