/*
 * Appends time-stamped JSON lines to a file and moves it aside once it has reached its capacity.
 */
#include "platform/desktop/EventLog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"

void platform::EventLog::Append(nlohmann::json entry) const {
    std::error_code failure;
    std::filesystem::create_directories(file_.parent_path(), failure);
    const std::uintmax_t size = std::filesystem::file_size(file_, failure);
    // A missing file sets the error and skips the move. The size is checked before writing, so the
    // last line may pass the capacity.
    if (!failure && size >= capacity_) std::filesystem::rename(file_, file_.string() + ".old", failure);

    entry["time"] = Clock::Now().ToString();
    constexpr int kOneLine = -1;
    // Invalid UTF-8 is replaced, where the default handler would throw.
    std::ofstream(file_, std::ios::app) << entry.dump(kOneLine, ' ', false, nlohmann::json::error_handler_t::replace)
                                        << '\n';
}
