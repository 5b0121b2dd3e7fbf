/*
 * Runs a design through the consumer and reads back the manifest it leaves. ReadManifest can only
 * follow a finished Convert, because the manifest is written as the consumer is destroyed. A
 * recursive walk then flattens the manifest's tree into a list of messages and a list of nodes.
 */
#include "Conversion.h"

#include "Reading.h"
#include "qmx_kpx_consumer/KPXConsumer.h"
#include "source/Driver.h"

void Convert(source::Design& design, QMX::KPXConsumerOptions& options, std::filesystem::path const& folder,
             std::string const& sourcePath)
{
    QMX::KPXConsumer consumer(QMX::ToUTF16(folder.string()), u"", QMX::ToUTF16(sourcePath), &options);
    source::Stream(design, consumer); // BeginProcess, Consume for each object, EndProcess.
} // Here the consumer's destructor writes folder/bubble.json.

namespace {

std::string TextOf(cJSON const* object, char const* key)
{
    char const* const text = cJSON_GetStringValue(cJSON_GetObjectItemCaseSensitive(object, key));
    return text != nullptr ? text : "";
}

/// The messages and the nodes below a node.
void Collect(cJSON const* node, Outcome& outcome)
{
    cJSON const* item = nullptr;
    cJSON_ArrayForEach(item, cJSON_GetObjectItemCaseSensitive(node, "messages"))
    {
        std::string text = TextOf(item, "text");
        // The 3 is the length of "{0}", and only its first occurrence is replaced.
        if (std::size_t const place = text.find("{0}"); place != std::string::npos)
            text.replace(place, 3, TextOf(item, "argument"));
        outcome.messages.push_back({TextOf(item, "type"), TextOf(item, "id"), text});
    }
    cJSON_ArrayForEach(item, cJSON_GetObjectItemCaseSensitive(node, "children"))
    {
        std::string const type = TextOf(item, "type");
        // A node is listed before its descendants. The manifest's root adds its messages but is
        // not listed itself.
        outcome.nodes.push_back(type + " " + TextOf(item, type == "resource" ? "urn" : "name"));
        Collect(item, outcome);
    }
}

} // namespace

Outcome ReadManifest(std::filesystem::path const& folder)
{
    Outcome outcome;
    // Without a readable manifest the outcome stays empty, and its empty status does not pass for
    // success.
    if (Json const manifest = ReadJson(folder / "bubble.json")) {
        outcome.status = TextOf(manifest.get(), "status");
        Collect(manifest.get(), outcome);
    }
    return outcome;
}
