// What an update writes beyond what its list says, from a server that sends without end.

#include <algorithm>

#include <fmt/format.h>
#include <httplib.h>

#include "benchmarks/measure.h"
#include "tests/support/update_journey.h"

namespace {

struct UpdateDisk : UpdateJourney {
    /// Serves bytes without end, as a 206 when a range is asked, until the client hangs up.
    std::string serveEndless() {
        servers.web.serve("/endless/", [](const httplib::Request& in, httplib::Response& out) {
            if (!in.ranges.empty()) {
                out.status = 206;
                out.set_header("Content-Range", "bytes " + in.get_header_value("Range").substr(6) + "/*");
                const_cast<httplib::Request&>(in).ranges.clear();
            }
            out.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                static const std::string piece(64 << 10, 'x');
                return sink.write(piece.data(), piece.size());
            });
        });
        return servers.web.url("/endless/");
    }

    /// Megabytes written by an update of the list beyond the sizes that it gives.
    double writtenBeyond(const std::string& files, const std::string& archive, int64_t listed) {
        updates.offerResources(2, {});
        updates.publish(
            Server::kResourceList,
            fmt::format(R"(<Version VersionNo="2">{}<FileList>{}</FileList></Version>)", archive, files));
        const uint64_t before = bytesWritten();
        update();
        return static_cast<double>(
                   std::max<int64_t>(static_cast<int64_t>(bytesWritten() - before) - listed, 0)) /
               (1 << 20);
    }
};

TEST_F(UpdateDisk, update_disk_mb) {
    constexpr int64_t kSize = 1 << 20;
    const std::string endless = serveEndless();
    const std::string file = fmt::format(R"(<File URL="{}file" Path="a.dat" Size="{}"/>)", endless, kSize);
    const std::string listed = fmt::format(R"(<File Path="a.dat" Size="{}"/>)", kSize);
    const std::string archive =
        fmt::format(R"(<FullZip Value="{}all.zip"/><FullZipSize Value="{}"/>)", endless, 3 * kSize);
    // A file is tried three times, an archive once.
    const double most =
        std::max(writtenBeyond(file, "", 3 * kSize), writtenBeyond(listed, archive, 3 * kSize));
    report("update_disk_mb", most, 1);
}

}  // namespace
