/*
 * Loads the static tables and a side file in two separate steps, so that a failure in one does not
 * stop the other. Each step picks a file, reads its bytes and hands them to a parser that fills a
 * member; any standard exception on the way ends in the log.
 */
#include "data/StaticProtoDataManager.h"

#include <fmt/format.h>

#include "data/DataFile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "framework/save/RecordJsonImpl.h"

namespace {

template <class Parse>
void Read(const char* name, Parse parse) {
    // Existence alone decides: when the copy in the data folder turns out to be damaged, the
    // shipped one is not tried.
    const auto file = (std::filesystem::exists(Paths::Data() / name) ? Paths::Data() : Paths::Assets()) / name;
    try {
        const auto bytes = ReadFile(file);
        if (!bytes) throw std::runtime_error("it cannot be read");
        parse(*bytes);
    } catch (const std::exception& error) {
        Log::Info(fmt::format("{} was not loaded: {}", file.string(), error.what()));
    }
}

/// A file cut off between two rows is still a valid message; only the missing tables show it.
DataSources Whole(DataSources data) {
    // Throwing here comes before the assignment in Init, so an incomplete set never reaches data_.
    if (data.m_ChapterData.empty() || data.m_MachineData.empty() || data.m_ManagerData.empty() ||
        data.m_ItemData.empty() || data.m_WorkShopItemData.empty())
        throw std::runtime_error("tables are missing");
    return data;
}

}  // namespace

void StaticProtoDataManager::Init() {
    Read("Protos/DataSources.bytes", [this](const std::string& bytes) { data_ = Whole(DecodeDataSources(bytes)); });
    Read("Emf/emfile.json", [this](const std::string& text) { emfData_ = FromJson<EmfData>(text); });
}
