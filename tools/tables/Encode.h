/// Writes the static data file and the description of its format.
#pragma once

#include "data/DataSources.h"

namespace tables {

/// One Protocol Buffers message.
std::string Encode(const DataSources& data);

/// The text of the `.proto` file that describes it.
std::string Schema();

}  // namespace tables
