#pragma once

#include "engine/scene/Component.h"

class Animation;
class EmojiCom;

/// What the figures of all managers share: one look out of several, and gesturing where they stand.
class ManagerFigure : public Component {
public:
    /// Plays a gesture, now and then with an emoji, stands for a few seconds and starts over.
    void PlayRandomAnim();

    /// The manager whose look it shows.
    std::string Name;
    Ref<EmojiCom> emojiCom;

    QUELLAN_FIELDS(emojiCom);

protected:
    /// Shows only the look of that name. With none of that name, the figure shows and plays nothing.
    void ShowLook(const std::vector<Ref<SceneObject>>& looks, const std::string& name);
    void Play(std::string_view clip);
    /// Gives its length in seconds.
    float PlayGesture();
    void PlayEmoji();

private:
    void PlayIdleAnim();
    virtual bool KeepsGesturing() const { return true; }

    Ref<Animation> anim_;
};
