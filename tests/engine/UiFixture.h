#pragma once

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"
#include "support/Frames.h"

/// A canvas on a 720 x 1280 screen, and a hand to work it with.
class UiFixture : public testing::Test, public Object {
protected:
    /// `children` is the YAML of the canvas's children.
    void Show(const std::string& children) {
        Screen::SetPixelSize(720, 1280);
        Template::AddFile("use: ScreenCanvas\nchildren: {" + children + "}", "sample.yaml");
        root = Template::Get("sample").Instantiate();
        RunFrames();
    }

    template <class T = SceneObject>
    Ref<T> Find(std::string_view path) const {
        return root->Find<T>(path);
    }

    /// Left, bottom, width and height on the screen, to the nearest pixel.
    std::array<int, 4> Box(std::string_view path) const {
        const Rect box = UiSpace::ScreenRect(*Find(path));
        const glm::ivec4 whole(glm::round(Vec4(box.Min(), box.Size())));
        return {whole.x, whole.y, whole.z, whole.w};
    }
    Vec2 Middle(std::string_view path) const { return UiSpace::ScreenRect(*Find(path)).Center(); }

    static void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Input::PressPointer(from);
        for (int frame = 0; frame <= frames; ++frame) {
            Input::MovePointer(Lerp(from, to, static_cast<float>(frame) / frames));
            RunFrames();
        }
        Input::ReleasePointer(to);
        RunFrames();
    }
    static void Tap(Vec2 at) { Drag(at, at, 1); }

    Ref<SceneObject> root;
};
