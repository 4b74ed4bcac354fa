#pragma once

#include <optional>

#include "data/DataSources.h"
#include "framework/services/IMgr.h"

inline namespace CFramework {

/// The optional side file `Emf/emfile.json`.
struct EmfData {
    std::string status;
    std::string message;

    QUELLAN_FIELDS(status, message);
};

class IProtoManager : public IMgr {
public:
    // Null until read.
    virtual const EmfData* GetEmfData() const = 0;
    virtual const DataSources* GetData() const = 0;
};

/// The service that reads the static data file at boot.
///
/// A file in the data folder is taken over the shipped one. When it cannot be read the service
/// never becomes ready, so the boot stops before any save is built on half a table set.
class StaticProtoDataManager final : public IProtoManager {
public:
    void Init() override;
    bool IsInited() const override { return data_.has_value(); }
    bool CanSkip() const override { return false; }
    void Dispose() override { data_.reset(); }

    const EmfData* GetEmfData() const override { return emfData_.get(); }
    const DataSources* GetData() const override { return data_ ? &*data_ : nullptr; }
    float GetProgress() const { return IsInited() ? 1 : 0; }

private:
    std::optional<DataSources> data_;
    std::shared_ptr<EmfData> emfData_;
};

}  // namespace CFramework
