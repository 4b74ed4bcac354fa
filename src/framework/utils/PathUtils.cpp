#include "framework/utils/PathUtils.h"

#include <fmt/format.h>

#include "engine/core/Paths.h"
#include "framework/utils/Extend.h"

inline namespace CFramework {
namespace PathUtils {

std::string_view WithoutExtension(std::string_view name) { return name.substr(0, name.rfind('.')); }

std::string GetResourceResourcePath(eAssetType type, std::string_view name) {
    return fmt::format("{}/{}", EnumName(type), WithoutExtension(name));
}

std::string GetResourceLocalPath(eAssetType type, std::string_view name) {
    return GetResourceLocalPath(fmt::format("{}/{}", EnumName(type), name));
}

std::string GetResourceLocalPath(std::string_view name) {
    return std::string(Trim(fmt::format("{}/{}", Paths::Data().string(), name)));
}

}  // namespace PathUtils
}  // namespace CFramework
