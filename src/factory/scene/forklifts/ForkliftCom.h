#pragma once

#include "factory/scene/BaseCarCom.h"
#include "factory/scene/TimeByState.h"
#include "framework/events/EvtDispatcher.h"

class AnimCom;
class BasePileCom;
class EmojiCom;
class ForkliftModel;
class Template;

/// What a forklift is about: `Parked` when it found nothing to take, `Carrying` when it drives with cases on its forks.
QUELLAN_ENUM(ForkliftTask, Parked, Driving, Carrying, WaitingForCases, WaitingForRoom, Taking, Giving);

/// Shuttles cases from the fullest of its take piles to the emptiest of its give piles. It is also the base of the
/// forklifts that serve the warehouse.
class ForkliftCom : public BaseCarCom {
public:
    static constexpr const char* TAKE_ANIM_EVT = "Take";
    static constexpr const char* GIVE_ANIM_EVT = "Give";

    virtual void Init(std::shared_ptr<ForkliftModel> forkliftModel);
    int GetId() const;
    /// Shows or hides it; a forklift that is shown sets out a moment later.
    void SetUnlock(bool unlocked) override;
    bool IsUnlocked() const override;
    /// Ends its work without destroying its object.
    void DoDestroy();

    virtual void GoToTake();
    virtual void GoToGive();

    /// Differs a little from call to call, so that forklifts do not drive in step.
    float GetNormalSpeed() const override;
    int GetCapacity() const;

    int GetCurrentCaseNum() const { return caseNum_; }
    /// Shows `num` cases on the forks, or as many as there are slots.
    virtual void Take(int num);
    /// Takes `num` cases off the forks, one after another.
    virtual void Give(int num);
    /// One more case lands on the forks.
    void LoadCase(Vec3 from);
    Vec3 ForksPosition() const { return casePosList_.at(0)->Position(); }

    void PlayTakeAnim();
    void PlayGiveAnim();

    /// Drives straight to its parking place and faces the way it stood at first.
    void Park(Action onParked = nullptr);

    void OnReachPoint(int index) override { onReachPointCb(index); }
    void OnClick() override;

    /// The order forklift has none.
    std::shared_ptr<ForkliftModel> model;
    Ref<AnimCom> anim;
    Ref<EmojiCom> Emoji;
    /// Route i leads to pile i.
    std::vector<Ref<Spline>> takeSplines, giveSplines;
    std::vector<Ref<BasePileCom>> takePiles, givePiles;
    /// Belongs to the current state.
    Callback<int> onReachPointCb;
    /// Where its time goes, for tools.
    TimeByState<ForkliftTask> tasks;
    Vec3 startPos{0};

    QUELLAN_DERIVED_FIELDS(BaseCarCom, anim, Emoji, takeSplines, giveSplines, takePiles, givePiles, casePosList_,
                           caseTemplate_);

protected:
    void OnLoaded() override;
    void OnDestroy() override { DoDestroy(); }

    /// Shows `num` cases of one look.
    void ShowCases(const Template* look, int num);
    /// Calls `giveOne` after taking each case off.
    void GiveInTurn(int num, float secondsApart, Action giveOne);
    /// Listens until DoDestroy.
    void Listen(Events event, Callback<const Payload&> listener);

private:
    Routine Unload(int num, float secondsApart, Action giveOne);
    void OnForkliftUnlock(const Payload& payload);
    void OnContact(SceneObject& other);
    void InspectGuide() const;

    /// The slots on the forks, in loading order.
    std::vector<Ref<SceneObject>> casePosList_;
    const Template* caseTemplate_ = nullptr;
    /// Made when first needed and from then on only shown and hidden, until the look changes.
    std::vector<Ref<SceneObject>> cases_;
    const Template* caseLook_ = nullptr;
    int caseNum_ = 0;
    Quat startRot_;
    std::vector<std::pair<Events, Callback<const Payload&>>> listeners_;
};
