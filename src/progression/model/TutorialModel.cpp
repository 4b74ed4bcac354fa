/*
 * Wraps the saved tutorial record. Init() must come first, as GetTutorial() sees to, because the
 * flag lives in that record and not in the model; setting it saves at once.
 */
#include "progression/model/TutorialModel.h"

#include "framework/services/Mgr.h"
#include "save/GameSaveManager.h"
#include "save/TutorialInfo.h"

std::shared_ptr<TutorialModel> TutorialModel::GetTutorial(std::shared_ptr<TutorialInfo> info) {
    auto model = std::make_shared<TutorialModel>();
    model->Init(std::move(info));
    return model;
}

bool TutorialModel::HasFinishNewIslandTutorial() const { return info_->hasFinishNewTutorial; }

void TutorialModel::SetFinishNewIslandTutorial(bool finished) {
    info_->hasFinishNewTutorial = finished;
    Save();
}

void TutorialModel::Save() const { Mgr::saveMgr->Save(info_); }
