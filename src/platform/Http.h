#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Service.h"

namespace platform {

struct HttpRequest {
    using Fields = std::vector<std::pair<std::string, std::string>>;

    std::string url;
    Fields headers = {};
    /// With a form the request is a POST, without one a GET.
    std::optional<Fields> form = {};
    /// 0 waits for ever.
    float timeoutSeconds = 0;
};

/// A request under way. It moves only while it is polled, and destroying it aborts it.
class HttpTransfer {
public:
    static constexpr int kOk = 200;
    static constexpr int kPartialContent = 206;
    static constexpr int kRangeNotSatisfiable = 416;

    virtual ~HttpTransfer() = default;

    /// Does whatever can be done without waiting, and gives the bytes of the body that arrived meanwhile.
    virtual std::string Poll() = 0;
    virtual bool IsDone() const = 0;
    /// Empty unless the transfer broke or the server answered with an error status.
    virtual std::string Error() const = 0;
    /// Final once the first byte of the body has arrived or the transfer is done.
    virtual int Status() const = 0;
    virtual std::optional<std::int64_t> AnnouncedLength() const = 0;
};

/// An HTTP client that follows redirects and checks certificates.
class Http : public Service {
public:
    virtual std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) = 0;
};

/// Percent-encodes a value for use inside a URL or a form.
std::string EscapeUrlValue(std::string_view value);

}  // namespace platform
