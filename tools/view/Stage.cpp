/*
 * Sets up objects, a sheet of labelled objects, or panels under a camera, and steps the engine's
 * loop over them. SetScene and SetSheet both go through Add, which turns a name into a holder with
 * its particles and animations started. The sheet then measures each object as the camera sees it,
 * to scale and move it into a cell. Run is what advances time, so it comes after a setter.
 */
#include "Stage.h"

#include "EnglishTexts.h"
#include "engine/core/Loop.h"
#include "engine/motion/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Particles.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldText.h"
#include "engine/render/shape/Shape.h"
#include "engine/scene/Template.h"
#include "framework/services/Mgr.h"

namespace {

constexpr Vec3 kGameAngle{50, 225, 0};
constexpr float kCameraDistance = 200;
constexpr float kSheetZoom = 20;
constexpr float kCellShare = 0.8f;
/// The room given to what has no model, such as an effect.
constexpr float kEffectSize = 10;

Ref<Camera> AddCamera(Vec3 at, float zoom) {
    const auto object = SceneObject::Create("ViewCamera");
    object->SetEulerAngles(kGameAngle);
    // Backing off along the view keeps `at` in the centre of the picture.
    object->SetPosition(at - object->Forward() * kCameraDistance);
    const auto camera = object->AddComponent<Camera>();
    camera->orthographicSize = zoom;
    return camera;
}

// A name that is no template is read as the text of a shape. Animations without the wanted clip
// are left alone.
Ref<SceneObject> Add(const std::string& name, const Stage::Options& options) {
    const Template* found = Template::TryGet(name);
    const auto holder = SceneObject::Create("Holder");
    if (found) {
        found->Instantiate(holder)->SetActive(true);
    } else {
        holder->AddComponent<Model>()->parts = &Shape::FromText(name);
    }
    holder->SetEulerAngles(kUp * options.turn);
    for (const auto& particles : holder->GetComponentsInChildren<Particles>()) particles->Play();
    for (const auto& animation : holder->GetComponentsInChildren<Animation>()) {
        if (animation->HasClip(options.clip)) animation->Play(options.clip);
    }
    return holder;
}

/// In the camera's axes, about the world's origin.
Extent SeenExtent(const SceneObject& object, const Camera& camera) {
    // The transpose of a rotation is its inverse, so this turns world axes into the camera's.
    const Mat4 toCamera(glm::transpose(camera.Axes()));
    Extent extent;
    for (const auto& model : object.GetComponentsInChildren<Model>()) {
        if (!model->parts) continue;
        const Mat4 matrix = toCamera * model->Owner().WorldMatrix();
        for (const Mesh::Cluster& cluster : model->parts->MeshAt(Detail::Fine).clusters) {
            for (const Mesh::Piece& piece : cluster.pieces) {
                for (const Solid::Vertex& vertex : piece.solid->vertices)
                    extent.Add(matrix * piece.matrix * Vec4(vertex.position, 1));
            }
        }
    }
    return extent.Empty() ? Extent{Vec3(-0.5f, -0.2f, 0) * kEffectSize, Vec3(0.5f, 0.8f, 0) * kEffectSize} : extent;
}

}  // namespace

void Stage::SetScene(const std::vector<std::string>& names, Vec3 at, const Options& options) {
    for (const std::string& name : names) Add(name, options);
    AddCamera(at, options.zoom);
}

void Stage::SetSheet(const std::vector<std::string>& names, const Options& options) {
    std::vector<Ref<SceneObject>> objects;
    for (const std::string& name : names) objects.push_back(Add(name, options));
    const auto camera = AddCamera({}, kSheetZoom);
    SceneObject::Create("Floor")->AddComponent<Model>()->parts = &Shape::FromText("rect 300 300 tile up -.15");
    // Slides a point of the view plane along the view direction down to y = 0. The camera is
    // orthographic, so the point stays at the same place in the picture.
    const auto groundAt = [&](Vec2 seen) {
        const Vec3 point = camera->Axes() * Vec3(seen, 0), forward = camera->Axes()[2];
        return point - forward * (point.y / forward.y);
    };

    const Vec2 view = Screen::Size() / Screen::Size().y * (2 * kSheetZoom);
    const int count = static_cast<int>(names.size());
    // Keeps cells roughly square: 10 names in a 16:9 view give ceil(sqrt(17.8)) = 5 columns and 2
    // rows. The minimum stops a single name from getting 2 columns.
    const int columns =
        std::min(count, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count) * view.x / view.y))));
    const Vec2 cell = view / Vec2(columns, (count + columns - 1) / columns);
    for (int i = 0; i < count; ++i) {
        // Rows count downwards but the camera's y points up, hence the flip.
        const Vec2 centre = ((Vec2(i % columns, i / columns) + 0.5f) * cell - view / 2.0f) * Vec2(1, -1);
        // Measured before the scale and position are set, since both are worked out from the
        // untouched size.
        const Extent extent = SeenExtent(*objects[i], *camera);
        const Vec2 fit = cell * kCellShare / Vec2(extent.Size());
        const float scale = std::min(fit.x, fit.y);
        objects[i]->SetLocalScale(scale);
        // Scaling about the holder's origin moves the middle of the extent too, so the scaled
        // offset is taken off.
        objects[i]->SetPosition(groundAt(centre - Vec2(extent.Centre()) * scale));

        const auto label = SceneObject::Create("Label")->AddComponent<WorldText>();
        // 0.45 of a cell below the centre, midway between the object's share, which ends at 0.4,
        // and the cell's edge at 0.5.
        label->Owner().SetPosition(groundAt(centre - Vec2(0, cell.y * (1 + kCellShare) / 4)));
        label->text = names[i];
        label->size = 0.7f;
        label->color = label->outlineColor;
        label->floating = true;
    }
}

void Stage::SetPanels(const std::vector<std::string>& names) {
    // Static because the manager pointer outlives this call.
    static EnglishTexts texts;
    Mgr::localizationMgr = &texts;
    AddCamera({}, kSheetZoom);
    const auto canvas = Template::Get("ScreenCanvas").Instantiate();
    for (const std::string& name : names) Template::Get(name).Instantiate(canvas)->SetActive(true);
}

void Stage::Run(float seconds) {
    constexpr float kFrame = 1.0f / 60;
    // Runs at least one frame, even for zero seconds; 0.04 seconds take 3 frames.
    do {
        Loop::Step(kFrame);
    } while ((seconds -= kFrame) > 0);
}
