#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "platform/GameService.h"

/// What `CloudManager` needs of a cloud service.
class BaseCloudServiceHandler : public Object {
public:
    virtual void Init() {}
    virtual void Stop() {}
    virtual void Load(Callback<bool> /*done*/) {}
    virtual void Save(Callback<bool> /*done*/) {}

    bool IsInited() const { return state_ == State::SignedIn; }
    bool IsLogined() const { return state_ == State::SignedIn; }
    bool IsInitFailed() const { return state_ == State::Failed; }

protected:
    enum class State { SignedOut, SigningIn, SignedIn, Failed };
    State state_ = State::SignedOut;
};

/// Signs in to the game service, and reads and writes the cloud copy there.
///
/// A load or save that has begun always ends with its callback, even if the handler is dropped.
class GameServiceHandler final : public BaseCloudServiceHandler {
public:
    void Init() override;
    void Load(Callback<bool> done) override;
    void Save(Callback<bool> done) override;

private:
    void ProcessAuthentication(platform::ServiceStatus status);
};
