// drawing-stream: the time to write 500,000 ten-point polylines, each with its own database id, into a
// package, over the time that one gzwrite of the same bytes takes at the same level. At most 1.3.

#include "rhz/rhz_package.h"
#include "support/Files.h"
#include "support/Measure.h"

#include <zlib.h>

#include <array>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kPolylines = 500'000;
constexpr int kSamples = 5;

using Polyline = std::array<rhz::point, 10>;

/// Each starts anywhere on the page and wanders on in short steps.
std::vector<Polyline> MakePolylines()
{
    std::mt19937 random(1);
    std::uniform_int_distribution<std::int32_t> onPage(0, 1 << 20);
    std::uniform_int_distribution<std::int32_t> step(-2000, 2000);

    std::vector<Polyline> polylines(kPolylines);
    for (Polyline& polyline : polylines) {
        rhz::point at{onPage(random), onPage(random)};
        for (rhz::point& point : polyline)
            point = at = {at.x + step(random), at.y + step(random)};
    }
    return polylines;
}

void WritePackage(std::string const& folder, std::vector<Polyline> const& polylines)
{
    rhz::rhz_package package;
    if (!package.open_for_write(folder.c_str()))
        throw std::runtime_error("cannot open the package");

    rhz::geom_sink& sink = *package.primary_graphics();
    sink.header(2, 16);
    sink.begin_canvas(0xFFFFFFFF);
    rhz::u32 id = 0;
    for (Polyline const& polyline : polylines) {
        sink.set_db_id(++id, 0);
        sink.polyline(polyline.data(), polyline.size());
    }
    sink.end_object();
    if (!package.close())
        throw std::runtime_error("cannot write the package");
}

void CompressAtOnce(std::string const& path, std::string const& bytes)
{
    gzFile file = gzopen(path.c_str(), "wb6");
    int const written = gzwrite(file, bytes.data(), bytes.size());
    if (gzclose(file) != Z_OK || written != std::ssize(bytes))
        throw std::runtime_error("cannot write " + path);
}

} // namespace

int main()
{
    std::vector<Polyline> const polylines = MakePolylines();
    bench::Report("drawing-stream", bench::Median(kSamples, [&] {
                      support::TempFolder const folder;
                      double const package = bench::Seconds([&] { WritePackage(folder / "", polylines); });
                      std::string const bytes = support::ReadGzipFile(folder / rhz::kPrimaryGraphicsFile);
                      return package / bench::Seconds([&] { CompressAtOnce(folder / "at-once.gz", bytes); });
                  }));
}
