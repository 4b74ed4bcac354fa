/*
 * Boots the services through `InitUpdate`, which `Init` hooks into the frame updates and which
 * works on one service at a time. `Finish` or `Fail` unhooks it again. Removal relies on an equal
 * `Bind` comparing equal to the one added.
 */
#include "framework/services/Mgr.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "framework/time/SupportBehavior.h"
#include "framework/utils/Extend.h"
#include "platform/Preferences.h"

Mgr& Mgr::Inst() {
    static Mgr locator;
    return locator;
}

void Mgr::Init(Action callback) {
    if (inited) return;
    onInitedCb_.push_back(std::move(callback));
    // Emptied as it is called, so a second `Init` during the boot only adds its callback and
    // creates no service twice.
    if (createServices) std::exchange(createServices, nullptr)(*this);
    SupportBehavior::AddUpdateAction(Bind(this, &Mgr::InitUpdate));
}

void Mgr::Dispose() {
    SupportBehavior::RemoveUpdateAction(Bind(this, &Mgr::InitUpdate));
    for (const auto& service : mgrList_) service->Dispose();
}

void Mgr::InitUpdate() {
    // Reached one update after the last service passes: three services that are ready at once take
    // four updates.
    if (current_ == mgrList_.size()) return Finish();

    IMgr& service = *mgrList_[current_];
    // True only on a service's first update. `started_` is raised before the call, so later
    // updates just poll.
    if (started_ == current_) {
        ++started_;
        try {
            service.Init();
        } catch (const platform::StoreUnavailable& failure) {
            // Played on, the game would start afresh over saves that are whole.
            Fail(failure.what());
        }
    }
    if (service.IsInited() || service.CanSkip()) {
        loadingSec_ = 0;
        ++current_;
        return;
    }
    loadingSec_ += Clock::DeltaTime();
    if (loadingSec_ >= MAX_TIMEOUT) {
        Fail(ReplaceAll(FullTypeName(typeid(service)), "::", ".") + " Init cost too much time!(5s)");
    }
}

void Mgr::Finish() {
    inited = true;
    SupportBehavior::RemoveUpdateAction(Bind(this, &Mgr::InitUpdate));
    // `inited` is already true here, so a callback that calls `Init` returns at once.
    for (const Action& callback : std::exchange(onInitedCb_, {})) callback();
}

void Mgr::Fail(const std::string& message) {
    Log::Error(message);
    SupportBehavior::RemoveUpdateAction(Bind(this, &Mgr::InitUpdate));
    onFailed(message);
    throw std::runtime_error(message);
}
