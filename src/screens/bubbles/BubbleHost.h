#pragma once

#include <map>

#include "framework/ui/ViewCom.h"
#include "screens/bubbles/BubbleInfo.h"

class BubbleCom;

/// The layer of the main screen that carries the bubbles over the scene. It answers `OnAddBubble`, `OnDestroyBubble`,
/// `CompleteBubble` and `DestoryAllBubble`; a request for an id that is already there is ignored.
class BubbleHost final : public ViewCom {
private:
    using Bubbles = std::map<int, Ref<BubbleCom>>;

    void OnBound() override;
    void OnLateUpdate() override;
    void OnReleased() override;

    void AddBubble(const Payload& payload);
    void DestroyBubble(const Payload& payload);
    void CompleteBubble(const Payload& payload);
    void DestoryAllBubble();
    Ref<SceneObject> OriginalOf(BubbleType type) const;

    Widget<> ProgressBubble{this, "../BubbleNode/ProgressBubble"};
    Widget<> UpGradeArrow{this, "../BubbleNode/UpGradeArrow"};
    Widget<> UpGradePlugin{this, "../BubbleNode/UpGradePlugin"};
    Widget<> RewardBubble{this, "../BubbleNode/RewardBubble"};
    Widget<> UnlockTip{this, "../BubbleNode/CanUnlockTip"};

    Bubbles shown_;
    /// Every change of money withdraws the upgrade arrows and asks for them again. Keeping them to the end of the frame
    /// spares the copying, and lets a finger that is on one finish its tap.
    Bubbles withdrawnArrows_;
};
