/*
 * Moves one object each frame along an arc set up by PlayPath, until the given seconds have passed
 * and the callback runs.
 */
#include "factory/scene/RadarPathCom.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(RadarPathCom);

void RadarPathCom::PlayPath(const Ref<SceneObject>& object, float seconds, Action callback) {
    sec_ = seconds;
    startSec_ = Clock::Time();
    targetGo_ = object;
    endCb_ = std::move(callback);
    radar_.emplace(startPos ? startPos->Position() : startPosition, endPos ? endPos->Position() : endPosition, seconds);
}

void RadarPathCom::SetG(float g) {
    if (radar_) radar_->G = g;
}

void RadarPathCom::EndCallback() {
    // Cleared before the callback, so that a flight started from within it keeps its target.
    targetGo_ = nullptr;
    endCb_();
}

void RadarPathCom::OnUpdate() {
    if (!targetGo_) return;
    const auto elapsed = static_cast<float>(Clock::Time() - startSec_);
    targetGo_->SetPosition(radar_->GetPointAt(elapsed));
    if (elapsed >= sec_) EndCallback();
}
