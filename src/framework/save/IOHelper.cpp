/*
 * Thin wrappers over `std::filesystem`, whose errors reach the caller as exceptions.
 */
#include "framework/save/IOHelper.h"

namespace fs = std::filesystem;

bool IOHelper::IsDirectoryExists(const fs::path& path) { return fs::is_directory(path); }

void IOHelper::CreateDirectory(const fs::path& path) { fs::create_directories(path); }
