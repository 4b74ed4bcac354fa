#pragma once

#include <memory>

#include "framework/ui/Panel.h"
#include "save/TransientRecords.h"

struct BuffInfo;

class ActivityItemCom final : public ViewCom {
public:
    Widget<Image> Background{this, ""};
    Widget<Image> Progress{this, "Progress"};
    Widget<Image> Light{this, "Light"};
    Widget<Image> Icon{this, "Icon"};
};

/// The button of a buff that is on offer, in a ring that runs down. It hides once the offer is over.
class ActivityItem final : public ListRow<ActivityItemCom, ActivityInfo> {
public:
    /// 0 or less once the offer is over.
    static float SecondsLeft(const ActivityInfo& offer);

    void UpdateView(int index, const ActivityInfo& offer) override;
    void OnClickItem() override;

private:
    BuffType type_ = BuffType::Default;
};

class BuffTimeItemCom final : public ViewCom {
public:
    Widget<Image> Icon{this, "Icon"};
    Widget<Text> Time{this, "Time"};
};

/// A running buff with its countdown. It hides once the buff has ended.
class BuffTimeItem final : public ListRow<BuffTimeItemCom, std::shared_ptr<BuffInfo>> {
public:
    void UpdateView(int index, const std::shared_ptr<BuffInfo>& buff) override;
};
