// The smallest honest host: it converts one sample design, and succeeds only if the manifest says so.

#include "Report.h"
#include "qmx_kpx_consumer/KPXConsumer.h"
#include "samples/Samples.h"
#include "source/Driver.h"

#include <filesystem>
#include <iostream>

namespace {

enum ExitStatus { kSuccess = 0, kFailure = 1, kWrongArguments = 2 };

// The consumer lives only within this function, so its destructor has run, and the manifest is
// written, before the caller reads the folder.
void Convert(samples::Sample const& sample, std::filesystem::path const& folder)
{
    source::Design design(sample.format);
    QMX::KPXConsumerOptions options;
    sample.describe(design, options);

    std::filesystem::create_directories(folder);
    // The design and the options are declared before the consumer, so they are destroyed after it
    // and its pointer to the options stays valid to the end.
    QMX::KPXConsumer consumer(QMX::ToUTF16(folder.string()), u"", QMX::ToUTF16(sample.sourcePath), &options);
    source::Stream(design, consumer);
    // The consumer's destructor writes the manifest.
}

ExitStatus ConvertAndReport(samples::Sample const& sample, std::filesystem::path const& folder)
{
    bool converted = false;
    try {
        Convert(sample, folder);
        converted = true;
    } catch (std::exception const& error) {
        std::cerr << "The conversion stopped. " << error.what() << '\n';
    }
    // The files are listed even when the conversion threw, so that partial output is still shown.
    PrintFiles(folder);
    // PrintOutcome stands first because && would otherwise skip its printing after a failed
    // conversion. A manifest that says "success" does not outweigh an exception.
    return PrintOutcome(folder / "bubble.json") && converted ? kSuccess : kFailure;
}

void PrintSampleNames(std::ostream& out, char const* indent)
{
    for (samples::Sample const& sample : samples::All())
        out << indent << sample.name << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string_view> const arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && arguments[0] == "--list") {
        PrintSampleNames(std::cout, "");
        return kSuccess;
    }

    // A wrong number of arguments and an unknown sample both give null here, and so both end in
    // the usage text.
    samples::Sample const* const sample = arguments.size() == 2 ? samples::Find(arguments[0]) : nullptr;
    if (sample != nullptr && !arguments[1].empty())
        return ConvertAndReport(*sample, arguments[1]);

    std::cerr << "usage: kpx-example SAMPLE FOLDER    converts a sample design into the folder\n"
                 "       kpx-example --list           prints the names of the samples:\n";
    PrintSampleNames(std::cerr, "           ");
    return kWrongArguments;
}
