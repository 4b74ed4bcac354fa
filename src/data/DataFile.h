/// Reads the static data file: one Protocol Buffers message (tools/tables/DataSources.proto).
#pragma once

#include <string_view>

#include "data/DataSources.h"

/// Throws when the bytes are not such a message.
DataSources DecodeDataSources(std::string_view bytes);
