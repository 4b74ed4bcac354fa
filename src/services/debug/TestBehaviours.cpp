/*
 * Drives test scenes from the keyboard and pointer. UITest opens panels by digit, RedPointTest
 * removes and recreates a panel of badges, and VibrationTest vibrates when the pointer is
 * released. The first two start the managers themselves in OnCreate.
 */
#include "services/debug/TestBehaviours.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "services/debug/ADPanel.h"
#include "services/system/VibrationUtils.h"
#include "services/system/panels/LoadingPanel.h"
#include "services/system/panels/QuitPanel.h"
#include "services/system/panels/SettingPanel.h"
#include "services/system/panels/TipPanel.h"

QUELLAN_COMPONENT(UITest);
QUELLAN_COMPONENT(RedPointTest);
QUELLAN_COMPONENT(RedPointTestCom);
QUELLAN_COMPONENT(VibrationTest);
QUELLAN_COMPONENT(TestTruck);

namespace {

// True if at least one of the given characters was typed, so "qQ" accepts both cases.
bool Typed(std::string_view anyOf) { return Input::TypedText().find_first_of(anyOf) != std::string::npos; }

}  // namespace

void UITest::OnCreate() {
    Mgr::Inst().Init([] { Log::Info("Mgr inited!"); });
}

void UITest::OnUpdate() {
    // The start may still be running when updates begin, and the panels below need its UI manager.
    if (!Mgr::inited) return;
    if (Typed("0")) Mgr::uiMgr->Add<QuitPanel>();
    if (Typed("1")) Mgr::uiMgr->Add<SettingPanel>();
    if (Typed("2")) Mgr::uiMgr->Add<LoadingPanel>();
    if (Typed("3")) TipPanel::Show("Test333333333333333333");
    if (Typed("4")) Mgr::uiMgr->Add<ADPanel>();
}

void RedPointTest::OnCreate() { Mgr::Inst().Init(Bind(this, &RedPointTest::RegisterPoints)); }

void RedPointTest::OnUpdate() {
    if (Typed("qQ") && testPnl) {
        // The parent is remembered before the panel goes, so that N can place the new copy in the
        // same spot.
        root_ = testPnl->Parent();
        testPnl->Destroy();
    } else if (Typed("nN") && !testPnl) {
        testPnl = testPnlTemplate->Instantiate(root_);
        // RegisterPoints handles only the points in allPoints, so the badges of a fresh copy are
        // registered here.
        for (const auto& badge : testPnl->GetComponentsInChildren<RedPointTestCom>()) badge->Regist();
    }
}

void RedPointTest::RegisterPoints() {
    for (const auto& point : allPoints) {
        // Cleared before registering, so each point starts without a mark.
        point->SetRed(eRedPointType::None);
        point->Regist();
    }
}

void RedPointTestCom::OnStart() { Find<Button>("")->onClick.Add(Bind(this, &RedPointTestCom::Toggle)); }

// Red turns off; any other state, None included, turns to red.
void RedPointTestCom::Toggle() { RedPointHandler::TriggerRed(path, CurrentType() != eRedPointType::Red); }

void VibrationTest::OnUpdate() {
    if (Input::PointerWentUp()) VibrationUtils::Vibrate();
}
