#pragma once

#include "framework/ui/Panel.h"
#include "player/PropTypes.h"
#include "save/TransientRecords.h"

// The rows that many lists of props share. Each has a template of its own name in content/ui/rows.yaml.

class PropItemCom final : public ViewCom {
public:
    Widget<Image> IconImg{this, "Icon"};
    Widget<Text> NumTxt{this, "Num"};
};

/// A prop with its amount in full.
class PropItem final : public ListRow<PropItemCom, PropPtr> {
public:
    void UpdateView(int index, const PropPtr& prop) override;
};

class PropItem2Com final : public ViewCom {
public:
    Widget<Image> IconImg{this, "Icon"};
    Widget<Text> ItemNumTxt{this, "Num"};

    /// Colours an amount by whether a bonus has raised it.
    bool AutoSetColor = true;
    QUELLAN_FIELDS(AutoSetColor);
};

/// A prop with its amount in short: "x1.2K".
class PropItem2 final : public ListRow<PropItem2Com, PropPtr> {
public:
    void UpdateView(int index, const PropPtr& prop) override;
};

/// A price, red while the player cannot pay it. An amount of 0 or less is kept secret.
class CostPropItem final : public ListRow<PropItem2Com, PropPtr> {
public:
    void UpdateView(int index, const PropPtr& prop) override;
};

class CurrencyNodeCom final : public ViewCom {
public:
    Widget<> BgImg{this, "Bg"};
    Widget<Text> NameTxt{this, "Name"};
    Widget<Image> IconImg{this, "Icon"};
    Widget<Text> ValueTxt{this, "Value"};
};

/// A bonus on one of the five currencies, on striped ground.
class CurrencyNode final : public ListRow<CurrencyNodeCom, AdditionInfo> {
public:
    void UpdateView(int index, const AdditionInfo& info) override;
};

class DescItemCom final : public ViewCom {
public:
    Widget<Image> IconImg{this, "Icon"};
    Widget<Text> DescTxt{this, "Desc"};
};

/// A line of description, with or without an icon.
class DescItem final : public ListRow<DescItemCom, DescInfo> {
public:
    void UpdateView(int index, const DescInfo& info) override;
};
