#pragma once

#include "factory/scene/ReceiverCom.h"

class BasePileCom;
class LineCom;
class MachineCom;
class Spline;
class Template;

/// Deals washed cases out to the lines over conveyors: to an idle line if there is one, else to the emptiest.
class PileMachineCom final : public ReceiverCom {
public:
    /// Takes the look and conveyors for the lines that are open. Cases on the conveyors are lost.
    void RefreshLvMeshs();
    /// Sends one case, whatever the number.
    void Receive(int num, Vec3 start) override;
    bool CanReceive() const override;

    QUELLAN_DERIVED_FIELDS(ReceiverCom, lv1Splines_, lv2Splines_, lv3Splines_, piles_, lines_, caseTemplate_, lvMeshs_,
                           enterPosList_);

private:
    void OnStart() override;

    MachineCom& FirstMachine(size_t line) const;
    std::vector<size_t> OpenLines() const;
    std::optional<size_t> ChooseLine() const;

    /// The conveyors for one, two and three open lines, in line order.
    std::vector<Ref<Spline>> lv1Splines_, lv2Splines_, lv3Splines_, currentSplines_;
    /// The first pile of each line.
    std::vector<Ref<BasePileCom>> piles_;
    std::vector<Ref<LineCom>> lines_;
    const Template* caseTemplate_ = nullptr;
    std::vector<Ref<SceneObject>> lvMeshs_, enterPosList_;
    /// The cases on the conveyors.
    std::vector<Ref<SceneObject>> tmpObjs_;
};
