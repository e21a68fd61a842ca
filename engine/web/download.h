#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct DownloadLimits {
    /// For the whole download, so that a trickle cannot prolong it.
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
    std::size_t maxBytes = std::size_t{64} * 1024;
};

/// Fetches a small file from an https address, following it through https redirects, with certificates and
/// host names verified against the system's authorities, or against those in the file that `SSL_CERT_FILE`
/// names. It starts when made, never holds up a frame, and is abandoned when destroyed, at once.
class Download {
public:
    explicit Download(std::string_view url, DownloadLimits limits = {});
    ~Download();

    bool IsDone() const;
    /// Why it failed; empty if it succeeded or is not done.
    std::string Error() const;
    /// The whole file; empty if it failed or is not done.
    std::string Body() const;

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
};

}  // namespace engine
