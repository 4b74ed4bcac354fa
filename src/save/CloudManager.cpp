/*
 * Fronts one sign-in handler at a time: Init puts a new one in place, Stop drops it, and Load and
 * Save pass on to it only while it is signed in.
 */
#include "save/CloudManager.h"

#include "engine/core/Log.h"
#include "save/GameServiceHandler.h"

void CloudManager::Init() {
    service_ = std::make_shared<GameServiceHandler>();
    service_->Init();
}

// False before Init and after Stop, when there is no handler.
bool CloudManager::IsInited() const { return service_ && (service_->IsInited() || service_->IsInitFailed()); }

bool CloudManager::IsLogined() const { return service_ && service_->IsLogined(); }

void CloudManager::Stop() {
    if (service_) service_->Stop();
    service_.reset();
}

void CloudManager::Save(Callback<bool> done) {
    Log::Info("Save:1");
    if (!IsLogined()) return;
    Log::Info("Save:2");
    Log::Info("Save:3");
    service_->Save(std::move(done));
}

void CloudManager::Load(Callback<> done) {
    if (!IsLogined()) return done();
    service_->Load(Closure(this, [done](bool) { done(); }));
}
