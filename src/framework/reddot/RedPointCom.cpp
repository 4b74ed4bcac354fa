#include "framework/reddot/RedPointCom.h"

#include "engine/scene/ComponentRegistry.h"

inline namespace CFramework {

QUELLAN_COMPONENT(RedPointCom);

void RedPointCom::Regist() { RedPointHandler::Regist(path, *this); }

void RedPointCom::Regist(std::string newPath) {
    path = std::move(newPath);
    Regist();
}

void RedPointCom::SetRed(eRedPointType type) {
    currentType_ = type;
    if (redPointGo) redPointGo->SetActive(type == eRedPointType::Red);
    if (newPointGo) newPointGo->SetActive(type == eRedPointType::New);
}

void RedPointCom::OnCreate() {
    SetRed(eRedPointType::None);
    Regist();
}

void RedPointCom::OnDestroy() {
    if (!RedPointHandler::HasNode(path)) return;
    // A panel that is reopened in the frame of its close has already given the node its successor.
    const IRedPointNodeReciever* shownBy = RedPointHandler::GetNode(path)->reciever;
    if (!shownBy || shownBy == this) RedPointHandler::UnRegister(path);
}

}  // namespace CFramework
