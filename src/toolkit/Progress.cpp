#include "toolkit/Progress.h"

#include "folivant/DesignTreeNode.h"

#include <iostream>
#include <string>

namespace QMX::ExporterUtil {

void SendProgressMessage(std::vector<NodeProgress> const& progress)
{
    std::string entries;
    for (auto const& [node, percentage] : progress) {
        if (!node)
            continue;
        std::string const text = std::to_string(percentage);
        node->setProgress(text);
        if (!entries.empty())
            entries += ", ";
        entries += '"' + node->getGUID().str() + R"(" : ")" + text + '"';
    }
    // One write, so that lines from several threads do not mix.
    std::cout << "[[progress]]: { " + entries + " }\n" << std::flush;
}

} // namespace QMX::ExporterUtil
