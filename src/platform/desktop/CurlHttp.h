#pragma once

#include "platform/Http.h"

namespace platform {

/// HTTP and HTTPS over libcurl's non-blocking interface.
class CurlHttp final : public Http {
public:
    std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) override;
};

}  // namespace platform
