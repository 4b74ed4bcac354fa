#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "engine/ui/UiEvents.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/CacheManager.h"
#include "framework/net/LoadManager.h"
#include "framework/ui/Panel.h"
#include "framework/ui/UIManager.h"
#include "support/Frames.h"
#include "support/LogSpy.h"

/// A panel manager over the real UI root, in which every panel is an empty sheet with one button, "Btn".
class UiTest : public testing::Test {
protected:
    UiTest() {
        Template::AddFile("children: {Btn: {use: BlankButton}}", "testsheet.yaml");
        Mgr::uiMgr = &ui;
        ui.Init();
        RunFrames();
    }

    /// Builds the widgets that `yaml` describes under the UI root.
    Ref<SceneObject> Build(const std::string& yaml) {
        // The counter gives each description a template name of its own, so a second Build does
        // not meet the first one's template.
        const std::string name = "built" + std::to_string(++built_);
        Template::AddFile(yaml, name + ".yaml");
        return ui.Add(name);
    }

    // The event goes straight to the widget with default values; no pointer position is involved.
    static void Send(const Ref<SceneObject>& widget, void (PointerHandler::*event)(const PointerEvent&)) {
        UiEvents::Send(*widget, event, {});
    }

private:
    struct Sheets final : ICacheManager {
        const Template* GetResource(std::string_view name) const override {
            // Names that do not end in "panel" give null, as for a resource that is not loaded.
            return name.ends_with("panel") ? &Template::Get("testsheet") : nullptr;
        }
        bool IsInited() const override { return true; }
        void PreLoadAssetBundle(const AssetList&) override {}
        void UnLoadResource(std::string_view) override {}
        bool IsLoadingAsset() const override { return false; }
        float GetLoadingProgress() const override { return 1; }
    };

    // The members below are built in this order: assets needs loads_, and ui needs both assets and
    // sheets_. This is why the protected ones come last.
    int built_ = 0;
    LoadManager loads_;
    Sheets sheets_;

protected:
    AssetManager assets{loads_};
    UIManager ui{assets, sheets_};
};
