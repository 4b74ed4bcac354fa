#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "framework/services/IMgr.h"

class BaseCloudServiceHandler;

/// The service that keeps a copy of the player's progress on the game service.
///
/// A load or a save that succeeds closes the `OldUserQuestion`.
class CloudManager final : public IMgr {
public:
    /// Signs in afresh, each time it is called.
    void Init() override;
    /// The sign-in has ended, well or not.
    bool IsInited() const override;
    bool CanSkip() const override { return true; }

    bool IsLogined() const;
    void Stop();

    /// While signed out it does nothing, and never calls `done`.
    void Save(Callback<bool> done);
    /// Replaces the live records with the copy. `done` is called whatever happens.
    void Load(Callback<> done);

private:
    std::shared_ptr<BaseCloudServiceHandler> service_;
};
