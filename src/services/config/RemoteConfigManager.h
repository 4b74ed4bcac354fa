#pragma once

#include "framework/services/IMgr.h"
#include "services/config/RemoteConfigServiceHandler.h"
#include "services/config/RemoteKey.h"

class IRemoteConfigManager : public IMgr {
public:
    // An unknown key logs an error and reads as "0". A text that is not a number of the asked kind throws.
    virtual std::string GetStringValue(std::string_view key) const = 0;
    virtual std::int64_t GetLongValue(std::string_view key) const = 0;
    virtual double GetDoubleValue(std::string_view key) const = 0;
    virtual bool GetBoolValue(std::string_view key) const = 0;
    virtual bool IsFetched() const = 0;
};

/// Values that tune the game from outside: built-in defaults until the one fetch of this run has ended, which raises
/// `OnRCFetched` whether it succeeded or not.
class RemoteConfigManager final : public IRemoteConfigManager {
public:
    void Init() override;
    bool IsInited() const override { return true; }
    bool CanSkip() const override { return true; }

    std::string GetStringValue(std::string_view key) const override;
    std::int64_t GetLongValue(std::string_view key) const override;
    double GetDoubleValue(std::string_view key) const override;
    float GetFloatValue(std::string_view key) const;
    bool GetBoolValue(std::string_view key) const override;
    bool IsFetched() const override { return isFetch_; }

private:
    void OnFetched();
    std::string Read(std::string_view key, std::string_view kind) const;

    RemoteConfigServiceHandler rcHandler_;
    platform::RemoteValues defaults_;
    bool isFetch_ = false;
};
