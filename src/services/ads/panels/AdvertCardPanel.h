#pragma once

#include <functional>

#include "engine/ui/Slider.h"
#include "framework/ui/Panel.h"
#include "platform/AdNetwork.h"

class AdvertCardPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "CloseBtn"};
    Widget<Slider> Progress{this, "Footer/Progress"};
    Widget<Text> Countdown{this, "Footer/Countdown"};
    Widget<> Warning{this, "Footer/Warning"};
};

/// The advert that the desktop shows in place of a real one. It runs on real time, because the game clock stands still.
class AdvertCardPanel final : public UIPanel<AdvertCardPanelCom> {
public:
    /// `closed` hears whether the card was left on screen to its end.
    static void Present(platform::AdFormat format, std::function<void(bool watched)> closed);

    AdvertCardPanel();
    void Init() override;
    void Close() override;

private:
    Routine CountDown(bool rewarded);

    std::function<void(bool)> closed_;
    bool watched_ = false;
};
