#pragma once

#include "engine/motion/Animator.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Image.h"

/// A chest that a panel can open and shut, in one of several looks, animated or as a flat picture.
class BoxModelCom final : public Component {
public:
    /// One for each look.
    std::vector<Ref<Animator>> Animators;
    std::vector<const Sprite*> BoxSprites;
    /// Both optional.
    Ref<Image> BoxImgage;
    Ref<TweenAnimation> OpenTween;
    QUELLAN_FIELDS(Animators, BoxSprites, BoxImgage, OpenTween);

    void SetChest(bool is2D, int index);
    void SetImageStage(bool isShow, int index);
    /// Plays the opening tween first, unless the chest is open already.
    void OpenChest(int index, Action cb, bool isFirst);
    void CloseChest(int index, const Action& cb);
    void Open(int index);
    /// Chooses the look; another one starts shut.
    void UpdateAnimator(int index);

private:
    void OnCreate() override { SetChest(false, -1); }
    bool Activate(int index);
    void Bounce();

    bool isOpen_ = false;
    Ref<Animator> animator_;
    int curIndex_ = -1;
};
